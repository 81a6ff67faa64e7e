import { afterEach, describe, expect, it } from "vitest";
import { workspaceStorageKey } from "./constants";
import { createInitialWorkspace } from "./initialWorkspace";
import { createNovel } from "./newNovel";

afterEach(() => localStorage.clear());

describe("createInitialWorkspace", () => {
  it("holds the sample novel with its first chapter active", () => {
    const workspace = createInitialWorkspace();
    const [sample] = workspace.novels;
    expect(sample.title).toBe("雾港来信");
    expect(workspace.activeNovelId).toBe(sample.id);
    expect(workspace.activeChapterId).toBe(sample.chapters[0].id);
    expect(sample.chapters[0].title).toBe("潮声里的旧信");
    expect(workspace).toMatchObject({
      activeProviderId: "deepseek",
      activeAgentSkillId: "agent-longform-planner",
      activeStyleId: "cinematic",
      generationTasks: [],
      agentSessions: [],
      preferences: {
        theme: "system",
        autoBackupMinutes: 5,
        maxAutoBackups: 10,
        onboardingComplete: false,
      },
    });
    expect(Object.keys(workspace.preferences)).toHaveLength(4);
  });

  it("builds the sample book with its fixed values", () => {
    const [sample] = createInitialWorkspace().novels;
    expect(sample).toMatchObject({ genre: "悬疑 · 都市幻想", targetWords: 280000 });
    expect(sample.volumes.map((volume) => [volume.title, volume.order])).toEqual([
      ["卷一 · 归潮", 1],
    ]);
    expect(
      sample.chapters.map((chapter) => [
        chapter.number,
        chapter.title,
        chapter.status,
        chapter.targetWords,
      ]),
    ).toEqual([
      [1, "潮声里的旧信", "writing", 2200],
      [2, "退潮后的路", "draft", 2200],
      [3, "守塔人", "draft", 2200],
    ]);
    expect(sample.chapters[0].content.match(/<p>/g)).toHaveLength(3);
    expect(
      sample.characters.map((character) => [
        character.name,
        character.role,
        character.age,
        character.identity,
        character.color,
      ]),
    ).toEqual([
      ["沈砚", "主角", "29", "调查记者", "#C9684C"],
      ["林晚汐", "主角", "28", "海洋气象研究员", "#477D78"],
      ["周泊远", "配角", "57", "退休灯塔守望员", "#8B7355"],
    ]);
    const name = (id: string) => sample.characters.find((character) => character.id === id)?.name;
    expect(
      sample.relationships.map((relation) => [
        name(relation.sourceCharacterId),
        name(relation.targetCharacterId),
        relation.label,
        relation.closeness,
      ]),
    ).toEqual([
      ["沈砚", "林晚汐", "童年挚友 · 尚有隔阂", 62],
      ["沈砚", "周泊远", "调查者与知情人", 18],
      ["林晚汐", "周泊远", "研究合作", 45],
    ]);
    expect(
      sample.plotLines.map((plot) => [plot.name, plot.type, plot.progress, plot.clues.length]),
    ).toEqual([
      ["母亲失踪与灯塔火灾", "主线", 18, 2],
      ["回声区与异常潮汐", "支线", 12, 1],
      ["沈砚与林晚汐的信任", "感情线", 22, 0],
    ]);
    expect(
      sample.timeline.map((event) => [
        event.title,
        event.date,
        event.chapterId === sample.chapters[0].id,
      ]),
    ).toEqual([
      ["旧灯塔发生火灾", "故事前 20 年", false],
      ["沈砚抵达雾港", "第 1 天 · 22:40", true],
      ["异常大潮预警", "第 2 天 · 清晨", false],
    ]);
    expect(sample.foreshadows.map((foreshadow) => [foreshadow.title, foreshadow.status])).toEqual([
      ["退潮后出现的路", "待推进"],
      ["缺失的值班记录", "推进中"],
      ["有人喊沈砚的乳名", "待推进"],
    ]);
    expect(sample.canonEntries).toBeUndefined();
  });

  it("prefers a readable browser-storage copy, normalised", () => {
    const stored = { novels: [createNovel("存档")], activeNovelId: null };
    localStorage.setItem(workspaceStorageKey, JSON.stringify(stored));
    const workspace = createInitialWorkspace();
    expect(workspace.novels.map((novel) => novel.title)).toEqual(["存档"]);
    expect(workspace.activeNovelId).toBe(stored.novels[0].id);
    expect(workspace.preferences.syncDirectory).toBe("");
  });

  it.each(["{not json", '{"novels":[1]}', "[]"])(
    "falls back to the sample when storage holds %s",
    (text) => {
      localStorage.setItem(workspaceStorageKey, text);
      expect(createInitialWorkspace().novels[0].title).toBe("雾港来信");
    },
  );
});
