import { afterEach, describe, expect, it } from "vitest";
import { deepFreeze } from "../gateway/testing/deepFreeze";
import { readWorkspaceValue } from "../store/workspace/backup";
import { onboardedWorkspace } from "../store/workspace/testing/fixtures";
import type { IntelligenceItem, Novel } from "../store/workspace/types";
import { createActionRunner } from "./actionRunner";
import { localIntelligenceDraft } from "./fallbacks";
import { applyIntelligenceDraft, updateIntelligenceItem } from "./storyFactDraft";
import { removeFakeModel } from "./testing/fakeModel";
import { FakeWorkbench } from "./testing/fakeWorkbench";
import {
  makeChapter,
  makeCharacter,
  makeForeshadow,
  makeNovel,
  makePlotLine,
  makeRelationship,
} from "./testing/novelFixture";

const time = "2026-06-06T06:06:06.000Z";

function item(
  fields: Partial<IntelligenceItem> & Pick<IntelligenceItem, "type">,
): IntelligenceItem {
  return { id: `i-${fields.type}`, title: "变化", description: "", selected: true, ...fields };
}

function novelWithDraft(
  items: IntelligenceItem[],
  fields: Partial<Novel> = {},
  summary = "本章摘要",
): Novel {
  return deepFreeze(
    makeNovel({
      chapters: [
        makeChapter(7, {
          summary: "旧摘要",
          characterIds: ["a"],
          intelligenceDraft: { id: "d", createdAt: time, summary, items, sourceTaskId: "task-7" },
        }),
      ],
      characters: [makeCharacter("a", { name: "林岚" }), makeCharacter("b", { name: "周牧" })],
      ...fields,
    }),
  );
}

let counter = 0;
const context = { now: () => time, makeId: () => `new-${(counter += 1)}` };
const apply = (novel: Novel) => applyIntelligenceDraft(novel, "chapter-7", context)!;

describe("applying a story-fact draft", () => {
  it("updates every character of a shared name and adds a memory; an unknown name changes nothing", () => {
    const novel = novelWithDraft(
      [
        item({
          type: "character_status",
          characterName: "林岚",
          status: "受伤",
          description: "左臂中刀",
        }),
        item({ type: "character_status", characterName: "无名", status: "死亡" }),
      ],
      {
        characters: [
          makeCharacter("a", { name: "林岚" }),
          makeCharacter("a2", { name: "林岚", mustAppearNext: true }),
        ],
      },
    );
    const result = apply(novel);
    expect(result.novel.characters.map((character) => character.status)).toEqual(["受伤", "受伤"]);
    expect(result.novel.characters[1]).toMatchObject({
      appearanceStatus: "已出场",
      mustAppearNext: true,
    });
    expect(result.novel.characters[0].memories?.[0]).toMatchObject({
      chapterId: "chapter-7",
      text: "左臂中刀",
    });
    expect(result.novel.chapters[0].characterIds).toEqual(["a"]);
    expect(result.selectedCount).toBe(2);
  });

  it("adds no character whose name exists, but links the chapter to it", () => {
    const result = apply(
      novelWithDraft([item({ type: "new_character", characterName: "周牧", description: "船夫" })]),
    );
    expect(result.novel.characters).toHaveLength(2);
    expect(result.novel.chapters[0].characterIds).toEqual(["a", "b"]);
  });

  it("creates a new character with the defaults", () => {
    const result = apply(
      novelWithDraft([
        item({ type: "new_character", characterName: "沈舟", description: "灯塔看守" }),
      ]),
    );
    expect(result.novel.characters[2]).toMatchObject({
      name: "沈舟",
      role: "配角",
      color: "#766A5F",
      bio: "灯塔看守",
      appearanceStatus: "已出场",
      mustAppearNext: false,
      memories: [{ text: "首次出现：灯塔看守", chapterId: "chapter-7" }],
    });
  });

  // A model lists the changes in its own order: a relationship or an event
  // may come before the item that brings in its new person or plot line.
  it("writes the items that name a new character or plot line listed after them", () => {
    const result = apply(
      novelWithDraft([
        item({ type: "character_status", characterName: "沈舟", status: "受伤" }),
        item({ type: "relationship", sourceName: "林岚", targetName: "沈舟", label: "旧识" }),
        item({ type: "timeline", title: "夜探", characterNames: ["沈舟"], plotNames: ["旧案"] }),
        item({ type: "plot", plotName: "旧案", progressDelta: 10 }),
        item({ type: "new_character", characterName: "沈舟", description: "灯塔看守" }),
      ]),
    );
    const shen = result.novel.characters.find((character) => character.name === "沈舟")!;
    const plot = result.novel.plotLines.find((line) => line.name === "旧案")!;
    expect(result.novel.characters).toHaveLength(3);
    expect(shen).toMatchObject({ status: "受伤", bio: "灯塔看守" });
    expect(result.novel.relationships).toEqual([
      expect.objectContaining({
        sourceCharacterId: "a",
        targetCharacterId: shen.id,
        label: "旧识",
      }),
    ]);
    expect(result.novel.timeline[0]).toMatchObject({
      characterIds: [shen.id],
      plotLineIds: [plot.id],
    });
  });

  it("finds a relationship stored the other way round and clamps a new pair's closeness", () => {
    const existing = apply(
      novelWithDraft(
        [
          item({
            type: "relationship",
            sourceName: "林岚",
            targetName: "周牧",
            closenessDelta: -70,
          }),
        ],
        {
          relationships: [makeRelationship("r", "b", "a", { closeness: 60, label: "旧识" })],
        },
      ),
    );
    expect(existing.novel.relationships).toHaveLength(1);
    expect(existing.novel.relationships[0]).toMatchObject({ closeness: 0, label: "旧识" });
    expect(existing.novel.relationships[0].history?.[0]).toMatchObject({
      text: "关系发生变化",
      closenessBefore: 60,
      closenessAfter: 0,
    });

    const created = apply(
      novelWithDraft([
        item({ type: "relationship", sourceName: "林岚", targetName: "周牧", closenessDelta: 80 }),
      ]),
    );
    expect(created.novel.relationships[0]).toMatchObject({
      sourceCharacterId: "a",
      targetCharacterId: "b",
      closeness: 100,
      label: "新关系",
      history: [{ text: "首次建立关系", closenessBefore: 50, closenessAfter: 100 }],
    });
  });

  it("makes no relationship of a character with itself", () => {
    const applied = apply(
      novelWithDraft([
        item({ type: "relationship", sourceName: "林岚", targetName: "林岚", closenessDelta: 10 }),
      ]),
    );
    expect(applied.novel.relationships).toEqual([]);
    expect(applied.selectedCount).toBe(1);
  });

  it("clamps plot progress and gives the first new plot line 主线, the next 支线", () => {
    const clamped = apply(
      novelWithDraft([item({ type: "plot", plotName: "旧案", progressDelta: -20 })], {
        plotLines: [makePlotLine("p", { name: "旧案", progress: 10 })],
      }),
    );
    expect(clamped.novel.plotLines[0].progress).toBe(0);

    const created = apply(
      novelWithDraft([
        item({ type: "plot", plotName: "新线一", progressDelta: 30, nextEvent: "开棺" }),
        item({ type: "plot", plotName: "新线二", progressDelta: Number.NaN }),
      ]),
    );
    expect(
      created.novel.plotLines.map((plot) => [plot.type, plot.progress, plot.pendingEvents]),
    ).toEqual([
      ["主线", 30, ["开棺"]],
      ["支线", 0, []],
    ]);
    expect(created.novel.chapters[0].plotLineIds).toHaveLength(2);
  });

  it("updates the foreshadow a longer title names, and may move its status back", () => {
    const result = apply(
      novelWithDraft(
        [item({ type: "foreshadow", title: "玉佩来历伏笔回收", foreshadowStatus: "推进中" })],
        {
          foreshadows: [makeForeshadow("f", { title: "玉佩来历", status: "已回收" })],
        },
      ),
    );
    expect(result.novel.foreshadows).toHaveLength(1);
    expect(result.novel.foreshadows[0]).toMatchObject({
      status: "推进中",
      latestChapterId: "chapter-7",
    });
    expect(result.novel.chapters[0].foreshadowIds).toEqual(["f"]);
  });

  it("links a foreshadow titled by its kind alone, and applying the same draft again adds no second one", () => {
    const draft = [item({ type: "foreshadow", title: "伏笔", description: "窗外的人影" })];
    const once = apply(novelWithDraft(draft));
    expect(once.novel.foreshadows.map((foreshadow) => foreshadow.title)).toEqual(["伏笔"]);
    const created = once.novel.foreshadows[0].id;
    expect(once.novel.chapters[0].foreshadowIds).toEqual([created]);

    const again = apply(
      novelWithDraft(draft, { foreshadows: once.novel.foreshadows }, "第二次摘要"),
    );
    expect(again.novel.foreshadows.map((foreshadow) => foreshadow.id)).toEqual([created]);
    expect(again.novel.chapters[0].foreshadowIds).toEqual([created]);
  });

  it("adds a timeline event with the names it can resolve", () => {
    const result = apply(
      novelWithDraft([
        item({
          type: "timeline",
          title: "夜探",
          characterNames: ["林岚", "无名"],
          plotNames: ["无线"],
        }),
      ]),
    );
    expect(result.novel.timeline[0]).toMatchObject({
      date: "第7章",
      chapterId: "chapter-7",
      characterIds: ["a"],
      plotLineIds: [],
    });
  });

  // A model may answer far more items than it was asked for; adding each one
  // by copying the list took minutes for a draft like this one.
  it("adds the records of a draft of forty thousand items in one pass, in the draft's order", () => {
    const count = 40_000;
    const items = Array.from({ length: count }, (_, index) =>
      item({ id: `i-${index}`, type: "timeline", title: `事件${index}` }),
    );
    const result = apply(novelWithDraft(items));
    expect(result.novel.timeline).toHaveLength(count);
    expect(result.novel.timeline[0].title).toBe("事件0");
    expect(result.novel.timeline[count - 1].title).toBe(`事件${count - 1}`);
  });

  it("takes an empty summary, skips unselected items and removes the draft", () => {
    const result = apply(
      novelWithDraft(
        [{ ...item({ type: "new_character", characterName: "沈舟" }), selected: false }],
        {},
        "",
      ),
    );
    expect(result.selectedCount).toBe(0);
    expect(result.novel.characters).toHaveLength(2);
    expect(result.novel.chapters[0]).toMatchObject({
      summary: "",
      intelligenceDraft: null,
      updatedAt: time,
    });
    expect(result.sourceTaskId).toBe("task-7");
  });

  it("answers null for a chapter without a draft; an item edit replaces one item", () => {
    const novel = makeNovel({ chapters: [makeChapter(7)] });
    expect(applyIntelligenceDraft(novel, "chapter-7", context)).toBeNull();
    const draft = novelWithDraft([item({ type: "timeline" })]).chapters[0].intelligenceDraft!;
    const edited = updateIntelligenceItem(draft, "i-timeline", { selected: false, title: "改" });
    expect(edited.items[0]).toMatchObject({ id: "i-timeline", selected: false, title: "改" });
    expect(updateIntelligenceItem(draft, "nope", { title: "x" })).toBe(draft);
  });
});

// The draft made without a model, when none answered a sync: its items name
// the chapter's characters, plot lines and foreshadows, and their texts ask
// the author to check them.
describe("applying the local story-fact draft", () => {
  function localDraftNovel(edit: (item: IntelligenceItem) => IntelligenceItem = (same) => same) {
    const chapter = makeChapter(7, {
      content: "<p>林岚推开港务局的旧门。</p>",
      plotLineIds: ["p"],
      foreshadowIds: ["f"],
    });
    const novel = makeNovel({
      chapters: [chapter],
      characters: [makeCharacter("a", { name: "林岚", status: "" })],
      plotLines: [makePlotLine("p", { name: "旧案", summary: "十年前的沉船案牵涉港务局。" })],
      foreshadows: [makeForeshadow("f", { title: "玉佩来历", description: "玉佩背面刻着沈字。" })],
    });
    const draft = localIntelligenceDraft(novel, chapter);
    return deepFreeze({
      ...novel,
      chapters: [{ ...chapter, intelligenceDraft: { ...draft, items: draft.items.map(edit) } }],
    });
  }

  it("advances the records it names and keeps what they say; the author's own text is written", () => {
    const result = apply(localDraftNovel());
    expect(result.novel.foreshadows).toEqual([
      makeForeshadow("f", {
        title: "玉佩来历",
        description: "玉佩背面刻着沈字。",
        status: "推进中",
        latestChapterId: "chapter-7",
      }),
    ]);
    expect(result.novel.chapters[0].foreshadowIds).toEqual(["f"]);
    expect(result.novel.plotLines[0]).toMatchObject({
      summary: "十年前的沉船案牵涉港务局。",
      progress: 5,
    });
    expect(result.novel.characters[0]).toMatchObject({ status: "", appearanceStatus: "已出场" });

    const edited = apply(
      localDraftNovel((item) =>
        item.type === "plot" ? { ...item, description: "林岚找到沉船名单。" } : item,
      ),
    );
    expect(edited.novel.plotLines[0].summary).toBe("林岚找到沉船名单。");
  });

  it("gives two characters of one name one memory each and the event that name once", () => {
    const chapter = makeChapter(7, { content: "<p>李明推开港务局的旧门。</p>" });
    const novel = makeNovel({
      chapters: [chapter],
      characters: [makeCharacter("a", { name: "李明" }), makeCharacter("b", { name: "李明" })],
    });
    const draft = localIntelligenceDraft(novel, chapter);
    const result = apply(
      deepFreeze({ ...novel, chapters: [{ ...chapter, intelligenceDraft: draft }] }),
    );
    expect(result.novel.characters.map((character) => character.memories?.length)).toEqual([1, 1]);
    expect(result.novel.timeline.at(-1)?.characterIds).toEqual(["a"]);
  });

  it("advances a plot line once when the chapter links two plot lines of its name", () => {
    const chapter = makeChapter(7, { content: "<p>雨夜。</p>", plotLineIds: ["p", "q"] });
    const novel = makeNovel({
      chapters: [chapter],
      plotLines: [
        makePlotLine("p", { name: "旧案", progress: 10 }),
        makePlotLine("q", { name: "旧案", progress: 40 }),
      ],
    });
    const draft = localIntelligenceDraft(novel, chapter);
    const result = apply(
      deepFreeze({ ...novel, chapters: [{ ...chapter, intelligenceDraft: draft }] }),
    );
    expect(result.novel.plotLines.map((plot) => plot.progress)).toEqual([15, 40]);
    expect(result.novel.timeline.at(-1)?.plotLineIds).toEqual(["p"]);
  });
});

describe("the workbench's draft flows on a locked chapter", () => {
  afterEach(() => removeFakeModel());

  function bench(): FakeWorkbench {
    const novel = novelWithDraft([item({ type: "new_character", characterName: "沈舟" })]);
    const locked = { ...novel, chapters: [{ ...novel.chapters[0], locked: true }] };
    const workspace = onboardedWorkspace([locked], {
      activeNovelId: "novel-1",
      activeChapterId: "chapter-7",
      generationTasks: [
        {
          id: "task-7",
          novelId: "novel-1",
          chapterId: "chapter-7",
          action: "sync",
          status: "completed",
          providerId: "p",
          createdAt: time,
          updatedAt: time,
          previewDisposition: "pending",
        },
      ],
    });
    return new FakeWorkbench(workspace, "novel-1", "chapter-7");
  }

  it("applying works, links the chapter and accepts the task", () => {
    const workbench = bench();
    createActionRunner(workbench, { now: () => time }).applyIntelligenceDraft();
    expect(workbench.workspace.novels[0].characters.map((character) => character.name)).toContain(
      "沈舟",
    );
    expect(workbench.chapter().intelligenceDraft).toBeNull();
    expect(workbench.task("task-7")).toMatchObject({
      previewDisposition: "accepted",
      previewResolvedAt: time,
    });
    expect(workbench.lastMessage).toBe("已确认 1 项变化并写入长期记忆。");
  });

  it("discarding works and leaves the story memory alone", () => {
    const workbench = bench();
    createActionRunner(workbench, { now: () => time }).discardIntelligenceDraft();
    expect(workbench.chapter().intelligenceDraft).toBeNull();
    expect(workbench.workspace.novels[0].characters).toHaveLength(2);
    expect(workbench.task("task-7")).toMatchObject({ previewDisposition: "discarded" });
    expect(workbench.lastMessage).toBe("已放弃本次情报提案，长期记忆没有发生变化。");
  });
});

describe("a restored story-fact draft whose items share an id or have none", () => {
  const storedItem = (id: unknown, title: string) => ({
    id,
    type: "plot",
    title,
    description: "",
    selected: true,
  });

  it.each([
    ["a repeated id", "dup", "dup"],
    ["no id", undefined, undefined],
  ])("changes only the item edited, given %s", (_kind, firstId, secondId) => {
    const stored = JSON.parse(
      JSON.stringify(
        onboardedWorkspace([
          makeNovel({
            chapters: [
              makeChapter(7, {
                intelligenceDraft: {
                  id: "d",
                  createdAt: time,
                  summary: "",
                  items: [storedItem(firstId, "甲"), storedItem(secondId, "乙")] as never,
                },
              }),
            ],
          }),
        ]),
      ),
    );
    const draft = readWorkspaceValue(stored).novels[0].chapters[0].intelligenceDraft!;
    const edited = updateIntelligenceItem(draft, draft.items[1].id, { selected: false });
    expect(edited.items.map((entry) => [entry.title, entry.selected])).toEqual([
      ["甲", true],
      ["乙", false],
    ]);
  });
});

describe("a restored story-fact draft whose item fields are of another type", () => {
  it("applies, every record it writes holding texts, numbers and lists where they belong", () => {
    const base = { title: "雾港", description: "说明", selected: true };
    const items = [
      { ...base, id: "i1", type: "timeline", date: {}, characterNames: "林岚", plotNames: [{}] },
      { ...base, id: "i2", type: "foreshadow", foreshadowStatus: {} },
      { ...base, id: "i3", type: "plot", plotName: ["线"], progressDelta: {}, nextEvent: {} },
      { ...base, id: "i4", type: "character", characterName: "林岚", status: [], role: {} },
    ];
    const stored = JSON.parse(
      JSON.stringify(
        onboardedWorkspace([
          makeNovel({
            characters: [makeCharacter("a", { name: "林岚" })],
            chapters: [
              makeChapter(7, {
                intelligenceDraft: { id: "d", createdAt: time, summary: "", items: items as never },
              }),
            ],
          }),
        ]),
      ),
    );
    const loaded = readWorkspaceValue(stored).novels[0];
    const { novel } = applyIntelligenceDraft(loaded, "chapter-7", context)!;
    const [event] = novel.timeline;
    expect(typeof event.date).toBe("string");
    expect(novel.foreshadows.map((foreshadow) => typeof foreshadow.status)).toEqual(["string"]);
    for (const plotLine of novel.plotLines) {
      expect(typeof plotLine.name).toBe("string");
      expect(Number.isFinite(plotLine.progress)).toBe(true);
      expect(typeof plotLine.nextEvent).toBe("string");
    }
    const [character] = novel.characters;
    expect([typeof character.status, typeof character.role]).toEqual(["string", "string"]);
  });
});
