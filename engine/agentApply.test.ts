import { describe, expect, it } from "vitest";
import type { AgentProposal, Chapter, Novel } from "../store/workspace/types";
import { deleteChapter } from "../store/workspace/library";
import { normalizeNovel } from "../store/workspace/normalize";
import { agentVersionLabel, applyAgentProposal, skipReasons } from "./agentApply";
import { keptReasons, undoAgentChanges } from "./agentUndo";
import { parseAgentProposal } from "./agentProposal";
import {
  makeChapter,
  makeCharacter,
  makeForeshadow,
  makeNovel,
  makePlotLine,
  makeRelationship,
  makeSummary,
  makeTimelineEvent,
} from "./testing/novelFixture";
import { sceneCard } from "../store/workspace/testing/fixtures";

const applyTime = "2026-03-03T03:03:03.000Z";
const undoTime = "2026-04-04T04:04:04.000Z";

function novelFixture(): Novel {
  return makeNovel({
    premise: "旧信牵出十年前的海难。",
    volumes: [
      { id: "volume-1", title: "第一卷", outline: "", order: 1 },
      { id: "volume-2", title: "第二卷", outline: "", order: 2 },
    ],
    chapters: [
      makeChapter(1, { title: "雨夜", outline: "旧纲一", content: "<p>第一章原文</p>" }),
      makeChapter(2, {
        title: "灯塔",
        outline: "旧纲二",
        content: "<p>第二章原文</p>",
        locked: true,
      }),
      makeChapter(3, { title: "码头", outline: "旧纲三", volumeId: "volume-2" }),
    ],
    characters: [
      makeCharacter("c1", {
        name: "林照",
        role: "主角",
        age: "28",
        identity: "记者",
        status: "调查中",
        mustAppearNext: true,
      }),
      makeCharacter("c2", { name: "沈砚", role: "配角" }),
    ],
    plotLines: [
      makePlotLine("p1", {
        name: "旧信之谜",
        type: "主线",
        status: "暂停",
        progress: 60,
        summary: "旧",
      }),
    ],
    foreshadows: [makeForeshadow("f1", { title: "炎虎符", status: "推进中", description: "半块" })],
    timeline: [
      makeTimelineEvent("t1", { title: "灯塔熄灭", date: "第1天", chapterId: "chapter-1" }),
    ],
    contextSummaries: [makeSummary(1, 3)],
  });
}

let counter = 0;
const makeId = () => `new-${(counter += 1)}`;

function proposalOf(novel: Novel, answer: unknown): AgentProposal {
  return parseAgentProposal(JSON.stringify(answer), novel, makeId);
}

const named = <T extends { id: string }>(records: T[], key: keyof T, name: string) =>
  records.find((record) => record[key] === name);

function apply(novel: Novel, proposal: AgentProposal) {
  return applyAgentProposal(novel, proposal, { now: applyTime, makeId });
}

describe("applying a proposal", () => {
  it("updates an open chapter field by field and keeps its old text as a version", () => {
    const novel = novelFixture();
    const result = apply(
      novel,
      proposalOf(novel, {
        changes: [
          {
            operation: "update",
            chapterNumber: 1,
            title: "",
            goal: "找到写信人",
            outline: "新纲一",
            content: "新的第一段。\n新的第二段。",
            characterNames: [" 沈砚 ", "无名氏"],
            plotLineNames: [],
          },
        ],
      }),
    );
    const chapter = result.novel.chapters[0];
    expect(chapter).toMatchObject({
      title: "雨夜",
      goal: "找到写信人",
      outline: "新纲一",
      content: "<p>新的第一段。</p><p>新的第二段。</p>",
      characterIds: ["c2"],
      plotLineIds: [],
      updatedAt: applyTime,
    });
    expect(chapter.versions[0]).toMatchObject({
      label: agentVersionLabel,
      content: "<p>第一章原文</p>",
    });
    expect(result.snapshot.previousChapters).toEqual([novel.chapters[0]]);
    expect(result.novel.contextSummaries?.[0].stale).toBe(true);
    expect(result).toMatchObject({ applied: 1, skipped: [] });
  });

  it("skips an update aimed at a locked chapter, leaving it byte-identical and uncounted", () => {
    const novel = novelFixture();
    const before = JSON.stringify(novel.chapters[1]);
    const result = apply(
      novel,
      proposalOf(novel, {
        changes: [
          {
            operation: "update",
            chapterNumber: 2,
            title: "改名",
            outline: "新纲",
            content: "新文",
          },
          { operation: "update", chapterNumber: 3, outline: "新纲三" },
        ],
      }),
    );
    expect(JSON.stringify(result.novel.chapters[1])).toBe(before);
    expect(result.snapshot.previousChapters.map((chapter) => chapter.id)).toEqual(["chapter-3"]);
    expect(result.applied).toBe(1);
    expect(result.skipped).toEqual([{ label: "第2章", reason: skipReasons.locked }]);
  });

  it("creates chapters with consecutive numbers in the last chapter's volume", () => {
    const novel = novelFixture();
    const result = apply(
      novel,
      proposalOf(novel, {
        changes: [
          { operation: "create", title: "新港", outline: "纲四", characterNames: ["林照"] },
          { operation: "create", outline: "纲五", content: "第五章正文。" },
        ],
      }),
    );
    const [fourth, fifth] = result.novel.chapters.slice(3);
    expect(fourth).toMatchObject({
      number: 4,
      title: "新港",
      volumeId: "volume-2",
      characterIds: ["c1"],
    });
    expect(fifth).toMatchObject({
      number: 5,
      title: "第5章",
      content: "<p>第五章正文。</p>",
      status: "draft",
    });
    expect(result.snapshot.createdChapterIds).toEqual([fourth.id, fifth.id]);
  });

  it("reads a title the author blanked in the card as none: the chapter's own, or 第N章", () => {
    const novel = novelFixture();
    const proposal = proposalOf(novel, {
      changes: [
        { operation: "update", chapterNumber: 1, title: "新题", outline: "新纲一" },
        { operation: "create", title: "新港", outline: "纲四" },
      ],
    });
    const blanked = {
      ...proposal,
      changes: proposal.changes.map((change) => ({ ...change, title: " \n " })),
    };
    const chapters = apply(novel, blanked).novel.chapters;
    expect([chapters[0].title, chapters[3].title]).toEqual(["雨夜", "第4章"]);
  });

  it("changes only the fields the model gave on characters, plot lines and foreshadows", () => {
    const novel = novelFixture();
    const result = apply(
      novel,
      proposalOf(novel, {
        characterChanges: [{ operation: "update", name: "林照", status: "受伤", bio: "新小传" }],
        plotLineChanges: [{ operation: "update", name: "旧信之谜", nextEvent: "开箱" }],
        foreshadowChanges: [{ operation: "update", title: "炎虎符", plannedResolution: "终章" }],
      }),
    );
    expect(result.novel.characters[0]).toEqual({
      ...novel.characters[0],
      status: "受伤",
      bio: "新小传",
    });
    expect(result.novel.plotLines[0]).toEqual({ ...novel.plotLines[0], nextEvent: "开箱" });
    expect(result.novel.foreshadows[0]).toEqual({
      ...novel.foreshadows[0],
      plannedResolution: "终章",
    });
    expect(result.applied).toBe(3);
  });

  it("skips creates under taken names, updates of vanished records and unticked items", () => {
    const novel = novelFixture();
    const proposal = proposalOf(novel, {
      characterChanges: [
        { operation: "create", name: "新人" },
        { operation: "create", name: "新人" },
        { operation: "update", name: "沈砚", status: "离港" },
      ],
      plotLineChanges: [{ operation: "update", name: "旧信之谜", summary: "不要" }],
      settingChange: { premise: "  " },
    });
    proposal.plotLineChanges![0].selected = false;
    const renamed = { ...novel, characters: novel.characters.filter((item) => item.id !== "c2") };
    const result = apply(renamed, proposal);
    expect(result.novel.characters.map((item) => item.name)).toEqual(["林照", "新人"]);
    expect(result.novel.characters[1]).toMatchObject({
      role: "配角",
      color: "#786f68",
      appearanceStatus: "未出场",
    });
    expect(result.novel.plotLines).toEqual(novel.plotLines);
    expect(result.applied).toBe(1);
    expect(result.skipped).toEqual([
      { label: "人物“新人”", reason: skipReasons.nameTaken },
      { label: "人物“沈砚”", reason: skipReasons.missingRecord },
      { label: "作品设定", reason: skipReasons.nothingToWrite },
    ]);
  });

  it("skips an update that names its record and nothing to write, and counts it nowhere", () => {
    const novel = novelFixture();
    const result = apply(
      novel,
      proposalOf(novel, {
        characterChanges: [{ operation: "update", name: "林照" }],
        plotLineChanges: [{ operation: "update", name: "旧信之谜", type: "?", clues: [] }],
        foreshadowChanges: [{ operation: "update", title: "炎虎符", status: "埋下" }],
        timelineChanges: [{ operation: "update", title: "灯塔熄灭", chapterNumber: 99 }],
      }),
    );
    expect(result.applied).toBe(0);
    expect(result.skipped).toEqual(
      ["人物“林照”", "剧情线“旧信之谜”", "伏笔“炎虎符”", "时间线“灯塔熄灭”"].map((label) => ({
        label,
        reason: skipReasons.nothingToWrite,
      })),
    );
    expect(result.snapshot.changes).toEqual([]);
    expect(result.novel.characters).toEqual(novel.characters);
    expect(result.novel.timeline).toEqual(novel.timeline);
  });

  // Every list of a proposal, with one item that would change the novel.
  const everyList = {
    changes: [
      { operation: "update", chapterNumber: 1, outline: "新纲一", content: "新文" },
      { operation: "create", title: "新港", outline: "纲四" },
    ],
    characterChanges: [
      { operation: "update", name: "林照", status: "受伤" },
      { operation: "create", name: "哑巴船夫" },
    ],
    plotLineChanges: [
      { operation: "update", name: "旧信之谜", summary: "新" },
      { operation: "create", name: "海难真相" },
    ],
    foreshadowChanges: [
      { operation: "update", title: "炎虎符", description: "完整" },
      { operation: "create", title: "铜钥匙" },
    ],
    timelineChanges: [
      { operation: "update", title: "灯塔熄灭", date: "第2天" },
      { operation: "create", title: "船夫现身", chapterNumber: 3 },
    ],
    settingChange: { premise: "新思路" },
  };
  // [item, untick it, what of the novel it would change]
  const items: Array<[string, (proposal: AgentProposal) => void, (novel: Novel) => unknown]> = [
    ["a chapter update", (p) => (p.changes[0].selected = false), (n) => n.chapters[0]],
    [
      "a chapter create",
      (p) => (p.changes[1].selected = false),
      (n) => [n.chapters.length, named(n.chapters, "title", "新港")],
    ],
    [
      "a character update",
      (p) => (p.characterChanges![0].selected = false),
      (n) => named(n.characters, "name", "林照"),
    ],
    [
      "a character create",
      (p) => (p.characterChanges![1].selected = false),
      (n) => named(n.characters, "name", "哑巴船夫"),
    ],
    [
      "a plot-line update",
      (p) => (p.plotLineChanges![0].selected = false),
      (n) => named(n.plotLines, "name", "旧信之谜"),
    ],
    [
      "a plot-line create",
      (p) => (p.plotLineChanges![1].selected = false),
      (n) => named(n.plotLines, "name", "海难真相"),
    ],
    [
      "a foreshadow update",
      (p) => (p.foreshadowChanges![0].selected = false),
      (n) => named(n.foreshadows, "title", "炎虎符"),
    ],
    [
      "a foreshadow create",
      (p) => (p.foreshadowChanges![1].selected = false),
      (n) => named(n.foreshadows, "title", "铜钥匙"),
    ],
    [
      "a timeline update",
      (p) => (p.timelineChanges![0].selected = false),
      (n) => named(n.timeline, "title", "灯塔熄灭"),
    ],
    [
      "a timeline create",
      (p) => (p.timelineChanges![1].selected = false),
      (n) => named(n.timeline, "title", "船夫现身"),
    ],
    ["a setting change", (p) => (p.settingChange!.selected = false), (n) => n.premise],
  ];

  it.each(items)(
    "applies nothing of %s left unticked, and everything ticked",
    (_, untick, part) => {
      const novel = novelFixture();
      const all = apply(novel, proposalOf(novel, everyList));
      expect(part(all.novel)).not.toEqual(part(novel));
      const proposal = proposalOf(novel, everyList);
      untick(proposal);
      const result = apply(novel, proposal);
      expect(part(result.novel)).toEqual(part(novel));
      expect(result.applied).toBe(all.applied - 1);
      expect(result.snapshot.changes).toHaveLength(all.snapshot.changes!.length - 1);
    },
  );

  describe("after the chapters were renumbered since the proposal", () => {
    const aimedAtThree = {
      changes: [{ operation: "update", chapterNumber: 3, outline: "新纲三" }],
      timelineChanges: [{ operation: "update", title: "灯塔熄灭", chapterNumber: 3 }],
    };
    // The first chapter deleted (码头 becomes the second) and a new third one written.
    const renumbered = (novel: Novel): Novel => {
      const edited = deleteChapter(novel, "chapter-1", applyTime);
      return { ...edited, chapters: [...edited.chapters, makeChapter(3, { id: "later" })] };
    };
    const outlines = (novel: Novel) =>
      novel.chapters.map((chapter) => [chapter.id, chapter.outline]);

    it.each([
      ["the chapter named when proposed", () => {}, "chapter-3"],
      [
        "by number in a proposal stored before changes named their chapter",
        (p: AgentProposal) => {
          delete p.changes[0].chapterId;
          delete p.timelineChanges![0].chapterId;
        },
        "later",
      ],
    ])("aims at %s", (_case, edit, target) => {
      const novel = novelFixture();
      const proposal = proposalOf(novel, aimedAtThree);
      edit(proposal);
      const later = renumbered(novel);
      const result = apply(later, proposal);
      expect(outlines(result.novel)).toEqual(
        outlines(later).map(([id, outline]) => [id, id === target ? "新纲三" : outline]),
      );
      expect(named(result.novel.timeline, "title", "灯塔熄灭")!.chapterId).toBe(target);
    });

    it("names a skipped locked chapter by the number it has now", () => {
      const novel = novelFixture();
      const proposal = proposalOf(novel, {
        changes: [{ operation: "update", chapterNumber: 2, outline: "新纲二" }],
      });
      // 灯塔, locked, is now the first chapter; the second is 码头.
      const result = apply(renumbered(novel), proposal);
      expect(result.skipped).toEqual([{ label: "第1章", reason: skipReasons.locked }]);
    });

    it("skips an update of a chapter deleted since, changing no other chapter", () => {
      const novel = novelFixture();
      const proposal = proposalOf(novel, aimedAtThree);
      const later = {
        ...renumbered(novel),
        chapters: renumbered(novel).chapters.filter((c) => c.id !== "chapter-3"),
      };
      const result = apply(later, proposal);
      expect(result.novel.chapters).toEqual(later.chapters);
      expect(result.skipped).toContainEqual({ label: "第3章", reason: skipReasons.missingChapter });
      expect(named(result.novel.timeline, "title", "灯塔熄灭")!.chapterId).toBeNull();
    });
  });

  it("links timeline events to chapters, characters and plot lines the same proposal created", () => {
    const novel = novelFixture();
    const result = apply(
      novel,
      proposalOf(novel, {
        changes: [{ operation: "create", outline: "纲四" }],
        characterChanges: [{ operation: "create", name: "哑巴船夫" }],
        plotLineChanges: [{ operation: "create", name: "海难真相" }],
        timelineChanges: [
          {
            operation: "create",
            title: "船夫现身",
            chapterNumber: 3,
            characterNames: ["哑巴船夫", "林照"],
          },
          { operation: "update", title: "灯塔熄灭", plotLineNames: ["海难真相"], date: "" },
        ],
        settingChange: { worldview: "雾港有宵禁。" },
      }),
    );
    const boatman = result.novel.characters.find((item) => item.name === "哑巴船夫")!;
    const truth = result.novel.plotLines.find((item) => item.name === "海难真相")!;
    expect(result.novel.timeline[1]).toMatchObject({
      title: "船夫现身",
      chapterId: "chapter-3",
      characterIds: ["c1", boatman.id],
    });
    expect(result.novel.timeline[0]).toMatchObject({ date: "第1天", plotLineIds: [truth.id] });
    expect(result.novel).toMatchObject({
      worldview: "雾港有宵禁。",
      premise: novel.premise,
      updatedAt: applyTime,
    });
  });
});

describe("undoing an apply", () => {
  const request = {
    changes: [
      { operation: "update", chapterNumber: 1, outline: "新纲一", content: "新文一" },
      { operation: "update", chapterNumber: 3, outline: "新纲三" },
      { operation: "create", title: "新港", outline: "纲四" },
    ],
    characterChanges: [
      { operation: "update", name: "林照", status: "受伤" },
      { operation: "create", name: "哑巴船夫" },
    ],
    plotLineChanges: [{ operation: "create", name: "海难真相" }],
    settingChange: { premise: "新思路" },
  };

  function applied() {
    const original = novelFixture();
    const result = apply(original, proposalOf(original, request));
    return { original, after: result.novel, snapshot: result.snapshot };
  }

  it("puts back every record the apply changed and removes what it created", () => {
    const { original: novel, after, snapshot } = applied();
    const undone = undoAgentChanges(after, snapshot, undoTime);
    expect(undone.kept).toEqual([]);
    expect(undone.restored).toEqual([
      "第1章",
      "第3章",
      "第4章",
      "人物“林照”",
      "人物“哑巴船夫”",
      "剧情线“海难真相”",
      "作品设定",
    ]);
    const restored = undone.novel;
    expect(
      restored.chapters.map((chapter) => [chapter.number, chapter.outline, chapter.content]),
    ).toEqual(novel.chapters.map((chapter) => [chapter.number, chapter.outline, chapter.content]));
    expect(restored.characters).toEqual(novel.characters);
    expect(restored.plotLines).toEqual(novel.plotLines);
    expect(restored.premise).toBe(novel.premise);
    expect(restored.updatedAt).toBe(undoTime);
  });

  it("leaves the author's later edits alone: other records and records changed since", () => {
    const { original: novel, after, snapshot } = applied();
    const edited: Novel = {
      ...after,
      chapters: after.chapters.map((chapter) =>
        chapter.number === 3
          ? { ...chapter, outline: "作者改过的纲三" }
          : chapter.number === 2
            ? { ...chapter, title: "作者改的标题" }
            : chapter.number === 4
              ? { ...chapter, content: "<p>作者在新章里写了字</p>" }
              : chapter,
      ),
      characters: after.characters.map((character) =>
        character.name === "林照" ? { ...character, age: "29" } : character,
      ),
    };
    const undone = undoAgentChanges(edited, snapshot, undoTime);
    expect(undone.kept).toEqual([
      { label: "第3章", reason: keptReasons.changed },
      { label: "第4章", reason: keptReasons.changed },
    ]);
    const chapters = undone.novel.chapters;
    expect(chapters.map((chapter) => chapter.outline)).toEqual([
      "旧纲一",
      "旧纲二",
      "作者改过的纲三",
      "纲四",
    ]);
    expect(chapters[1].title).toBe("作者改的标题");
    // An unrelated field of an undone record keeps the author's change.
    expect(undone.novel.characters[0]).toEqual({ ...novel.characters[0], age: "29" });
  });

  describe("keeps a created record the author has since added work to", () => {
    // The chapter the proposal created, and the novel with fields of it changed.
    const newChapter = (novel: Novel) => novel.chapters.find((chapter) => chapter.number === 4);
    const withNewChapter =
      (fields: Partial<Chapter>) =>
      (novel: Novel): Novel => ({
        ...novel,
        chapters: novel.chapters.map((chapter) =>
          chapter.number === 4 ? { ...chapter, ...fields } : chapter,
        ),
      });
    const cases: Array<[string, string, (novel: Novel) => Novel, (novel: Novel) => unknown]> = [
      [
        "scene cards in the new chapter",
        "第4章",
        withNewChapter({ sceneCards: [sceneCard("scene-1", { title: "码头夜谈" })] }),
        (novel) => newChapter(novel)?.sceneCards,
      ],
      [
        "an annotation in the new chapter",
        "第4章",
        withNewChapter({
          annotations: [
            { id: "a1", text: "再想想", quote: "", resolved: false, createdAt: undoTime },
          ],
        }),
        (novel) => newChapter(novel)?.annotations,
      ],
      [
        "a memory of the new character",
        "人物“哑巴船夫”",
        (novel) => ({
          ...novel,
          characters: novel.characters.map((character) =>
            character.name === "哑巴船夫"
              ? {
                  ...character,
                  memories: [
                    { id: "m1", chapterId: null, text: "他见过沉船", createdAt: undoTime },
                  ],
                }
              : character,
          ),
        }),
        (novel) => novel.characters.find((character) => character.name === "哑巴船夫")?.memories,
      ],
      [
        "turning points of the new plot line",
        "剧情线“海难真相”",
        (novel) => ({
          ...novel,
          plotLines: novel.plotLines.map((plotLine) =>
            plotLine.name === "海难真相" ? { ...plotLine, turningPoints: ["船长自首"] } : plotLine,
          ),
        }),
        (novel) => novel.plotLines.find((plotLine) => plotLine.name === "海难真相")?.turningPoints,
      ],
    ];
    it.each(cases)("%s", (_, label, addWork, workOf) => {
      const { after, snapshot } = applied();
      const worked = addWork(after);
      const undone = undoAgentChanges(worked, snapshot, undoTime);
      expect(undone.kept).toEqual([{ label, reason: keptReasons.changed }]);
      expect(workOf(undone.novel)).toEqual(workOf(worked));
    });
  });

  it("keeps a created character that a relationship names, and unlinks a removed plot line", () => {
    const { after, snapshot } = applied();
    const boatman = after.characters.find((item) => item.name === "哑巴船夫")!;
    const truth = after.plotLines.find((item) => item.name === "海难真相")!;
    const edited: Novel = {
      ...after,
      relationships: [makeRelationship("r1", "c1", boatman.id)],
      chapters: after.chapters.map((chapter) =>
        chapter.number === 1 ? { ...chapter, plotLineIds: [truth.id] } : chapter,
      ),
    };
    const undone = undoAgentChanges(edited, snapshot, undoTime);
    expect(undone.kept).toEqual([{ label: "人物“哑巴船夫”", reason: keptReasons.inUse }]);
    expect(undone.novel.plotLines.map((item) => item.id)).toEqual(["p1"]);
    expect(undone.novel.chapters[0].plotLineIds).toEqual([]);
  });

  it("leaves locked chapters alone, the created one included, and names them", () => {
    const original = novelFixture();
    const unlocked = {
      ...original,
      chapters: original.chapters.map((chapter) => ({ ...chapter, locked: false })),
    };
    const result = apply(
      unlocked,
      proposalOf(unlocked, {
        changes: [
          { operation: "update", chapterNumber: 2, outline: "新纲二" },
          { operation: "create", title: "新港", outline: "纲四" },
        ],
      }),
    );
    const locked: Novel = {
      ...result.novel,
      chapters: result.novel.chapters.map((chapter) => ({ ...chapter, locked: true })),
    };
    const undone = undoAgentChanges(locked, result.snapshot, undoTime);
    expect(undone.restored).toEqual([]);
    expect(undone.kept).toEqual([
      { label: "第2章", reason: keptReasons.locked },
      { label: "第4章", reason: keptReasons.locked },
    ]);
    expect(undone.novel).toBe(locked);

    // With chapter 2 unlocked, only the locked new chapter stays.
    const partly: Novel = {
      ...locked,
      chapters: locked.chapters.map((chapter) =>
        chapter.number === 2 ? { ...chapter, locked: false } : chapter,
      ),
    };
    const second = undoAgentChanges(partly, result.snapshot, undoTime);
    expect(second.restored).toEqual(["第2章"]);
    expect(second.novel.chapters.map((chapter) => [chapter.number, chapter.outline])).toEqual([
      [1, "旧纲一"],
      [2, "旧纲二"],
      [3, "旧纲三"],
      [4, "纲四"],
    ]);
  });

  it("leaves no link to a removed plot line or character, and restores no link to a deleted one", () => {
    const novel = novelFixture();
    const linked: Novel = {
      ...novel,
      timeline: [
        ...novel.timeline,
        makeTimelineEvent("t2", { title: "船难", plotLineIds: ["p1"], characterIds: ["c2"] }),
      ],
    };
    const result = apply(
      linked,
      proposalOf(linked, {
        characterChanges: [{ operation: "create", name: "哑巴船夫" }],
        plotLineChanges: [{ operation: "create", name: "海难真相" }],
        timelineChanges: [
          {
            operation: "update",
            title: "船难",
            date: "第9天",
            plotLineNames: ["海难真相"],
            characterNames: ["哑巴船夫"],
          },
        ],
      }),
    );
    const boatman = named(result.novel.characters, "name", "哑巴船夫")!;
    const truth = named(result.novel.plotLines, "name", "海难真相")!;
    // The author links the new records from the first event and chapter, and
    // changes the second event's text, so undo keeps that event as it is.
    const edited: Novel = {
      ...result.novel,
      chapters: result.novel.chapters.map((chapter) =>
        chapter.number === 1 ? { ...chapter, characterIds: ["c1", boatman.id] } : chapter,
      ),
      timeline: result.novel.timeline.map((event) =>
        event.id === "t1"
          ? { ...event, plotLineIds: [truth.id], characterIds: [boatman.id] }
          : { ...event, date: "第十天" },
      ),
    };
    const undone = undoAgentChanges(edited, result.snapshot, undoTime);
    expect(undone.kept).toEqual([{ label: "时间线“船难”", reason: keptReasons.changed }]);
    expect(undone.novel.plotLines.map((item) => item.id)).toEqual(["p1"]);
    expect(undone.novel.characters.map((item) => item.id)).toEqual(["c1", "c2"]);
    const [first, second] = undone.novel.timeline;
    expect([first.plotLineIds, first.characterIds]).toEqual([[], []]);
    expect([second.plotLineIds, second.characterIds]).toEqual([[], []]);
    expect(undone.novel.chapters[0].characterIds).toEqual(["c1"]);

    // The event put back names plot line p1, which the author deleted since.
    const withoutOld: Novel = {
      ...result.novel,
      plotLines: result.novel.plotLines.filter((item) => item.id !== "p1"),
    };
    const restored = undoAgentChanges(withoutOld, result.snapshot, undoTime);
    expect(restored.novel.timeline[1]).toMatchObject({
      date: "待定时间",
      plotLineIds: [],
      characterIds: ["c2"],
    });
  });

  it("leaves no chapter linking a removed foreshadow, and puts back no event's deleted chapter", () => {
    const novel = novelFixture();
    const result = apply(
      novel,
      proposalOf(novel, {
        foreshadowChanges: [{ operation: "create", title: "铜钥匙" }],
        timelineChanges: [{ operation: "update", title: "灯塔熄灭", chapterNumber: 3 }],
      }),
    );
    const key = named(result.novel.foreshadows, "title", "铜钥匙")!;
    // The author links the new foreshadow from chapter 3, then deletes chapter
    // 1, where the event stood before the apply.
    const edited = deleteChapter(
      {
        ...result.novel,
        chapters: result.novel.chapters.map((chapter) =>
          chapter.id === "chapter-3" ? { ...chapter, foreshadowIds: ["f1", key.id] } : chapter,
        ),
      },
      "chapter-1",
      applyTime,
    );
    const undone = undoAgentChanges(edited, result.snapshot, undoTime);
    expect(undone.kept).toEqual([]);
    expect(undone.novel.foreshadows.map((item) => item.id)).toEqual(["f1"]);
    expect(named(undone.novel.chapters, "id", "chapter-3")!.foreshadowIds).toEqual(["f1"]);
    expect(undone.novel.timeline[0]).toMatchObject({ title: "灯塔熄灭", chapterId: null });
  });

  it("still undoes after the document was stored and loaded again", () => {
    const { original: novel, after, snapshot } = applied();
    const reloaded = normalizeNovel(JSON.parse(JSON.stringify(after)));
    const storedSnapshot = JSON.parse(JSON.stringify(snapshot));
    const undone = undoAgentChanges(reloaded, storedSnapshot, undoTime);
    expect(undone.kept).toEqual([]);
    expect(undone.novel.chapters).toHaveLength(3);
    expect(undone.novel.characters.map((item) => item.name)).toEqual(["林照", "沈砚"]);
    expect(undone.novel.premise).toBe(novel.premise);
  });

  it("restores only chapters from a snapshot that records no field changes", () => {
    const { original: novel, after, snapshot } = applied();
    const undone = undoAgentChanges(
      after,
      {
        previousChapters: snapshot.previousChapters,
        createdChapterIds: snapshot.createdChapterIds,
      },
      undoTime,
    );
    expect(undone.novel.chapters).toEqual(novel.chapters);
    expect(undone.novel.characters).toEqual(after.characters);
    expect(undone.restored).toEqual(["第1章", "第3章", "第4章"]);
  });
});
