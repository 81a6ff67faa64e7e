import { describe, expect, it } from "vitest";
import { createNovel } from "../../store/workspace/newNovel";
import { chapter, character, novel, sceneCard } from "../../store/workspace/testing/fixtures";
import { applyBookPlan, chaptersReplacedByPlan } from "./applyBookPlan";
import { parseBookPlan, parseChapterCatalogue } from "./parseBookPlan";
import { catalogueAnswer, skeletonAnswer } from "./testing/planAnswers";

const now = "2026-05-01T00:00:00.000Z";

function ids() {
  let next = 0;
  return () => `new-${++next}`;
}

function plan(chapters = parseChapterCatalogue(catalogueAnswer(1, 3)), changes = {}) {
  return { ...parseBookPlan(skeletonAnswer(changes)), chapters };
}

describe("applyBookPlan", () => {
  it("replaces a new novel's default volume and chapter by the plan's", () => {
    const fresh = createNovel("雾港");
    const applied = applyBookPlan(fresh, plan(), now, ids());
    expect(applied.volumes.map((volume) => [volume.id, volume.title, volume.order])).toEqual([
      [fresh.volumes[0].id, "雾起", 1],
      ["new-1", "潮涌", 2],
      ["new-2", "灯灭", 3],
    ]);
    expect(applied.chapters.map((item) => [item.number, item.title, item.volumeId])).toEqual([
      [1, "章1", fresh.volumes[0].id],
      [2, "章2", fresh.volumes[0].id],
      [3, "章3", fresh.volumes[0].id],
    ]);
    expect(applied.chapters[0]).toMatchObject({
      status: "draft",
      targetWords: 2200,
      content: "",
      updatedAt: now,
      goal: "目标1",
      characterIds: [applied.characters[0].id],
    });
    expect(applied.premise).toBe("失忆法医追查自己的过去");
    expect(applied.updatedAt).toBe(now);
  });

  it("skips a repeated volume title when the plan replaces a new novel's volume, as it does on a working one", () => {
    const fresh = createNovel("雾港");
    const volumes = [{ title: "雾起" }, { title: "雾起", outline: "重复" }, { title: "潮涌" }];
    const applied = applyBookPlan(fresh, plan(undefined, { volumes }), now, ids());
    expect(applied.volumes.map((volume) => [volume.id, volume.title, volume.order])).toEqual([
      [fresh.volumes[0].id, "雾起", 1],
      ["new-1", "潮涌", 2],
    ]);
  });

  it("gives new characters the colour of their plan position and plot lines their first pending event", () => {
    const applied = applyBookPlan(createNovel(), plan(), now, ids());
    expect(
      applied.characters.map((item) => [item.name, item.color, item.appearanceStatus]),
    ).toEqual([
      ["林照", "#C9684C", "未出场"],
      ["周沉", "#476A76", "未出场"],
    ]);
    expect(applied.plotLines.map((line) => [line.name, line.status, line.pendingEvents])).toEqual([
      ["记忆交易", "进行中", ["第一具尸体"]],
      ["港口势力", "进行中", []],
    ]);
  });

  it("keeps a working novel and adds only what is new, chapters numbered on", () => {
    const working = novel("w", {
      volumes: [
        { id: "v2", title: "潮涌", outline: "", order: 2 },
        { id: "v1", title: "序卷", outline: "已有", order: 1 },
      ],
      chapters: [chapter("c1", 1, { content: "<p>正文</p>", volumeId: "v1" }), chapter("c2", 2)],
      characters: [character("k1", "林照", "#111111", { role: "原有" })],
    });
    const applied = applyBookPlan(
      working,
      plan(parseChapterCatalogue(catalogueAnswer(1, 2, "不存在的卷"))),
      now,
      ids(),
    );
    expect(applied.volumes.map((volume) => [volume.title, volume.order])).toEqual([
      ["序卷", 1],
      ["潮涌", 2],
      ["雾起", 3],
      ["灯灭", 4],
    ]);
    expect(applied.characters.map((item) => [item.name, item.role])).toEqual([
      ["林照", "原有"],
      ["周沉", "反派"],
    ]);
    expect(applied.chapters.map((item) => [item.id, item.number, item.volumeId])).toEqual([
      ["c1", 1, "v1"],
      ["c2", 2, undefined],
      ["new-6", 3, "v1"],
      ["new-7", 4, "v1"],
    ]);
  });

  it("numbers the plan's chapters after the highest number a stored novel holds", () => {
    // A package written elsewhere may skip numbers.
    const gapped = novel("g", {
      chapters: [chapter("c1", 1), chapter("c2", 2, { content: "<p>正文</p>" }), chapter("c5", 5)],
    });
    const applied = applyBookPlan(gapped, plan(), now, ids());
    expect(applied.chapters.map((item) => item.number)).toEqual([1, 2, 5, 6, 7, 8]);
  });

  // A hand-edited document may hold a number past those a double counts on
  // from: each planned chapter still gets a number no other chapter has.
  it.each([
    ["just below 2^53", [1, Number.MAX_SAFE_INTEGER - 1], [2 ** 53 - 1, 2 ** 53, 2]],
    ["1e300 with a gap below", [1, 2, 4, 1e300], [3, 5, 6]],
  ])("numbers each planned chapter apart from every other, %s", (_, numbers, planned) => {
    const stored = novel("h", {
      chapters: numbers.map((number) => chapter(`c${number}`, number, { content: "<p>正文</p>" })),
    });
    const applied = applyBookPlan(stored, plan(), now, ids());
    expect(applied.chapters.slice(numbers.length).map((item) => item.number)).toEqual(planned);
  });

  it.each([
    ["an empty 第一章", false, {}],
    ["an editor's empty paragraph", false, { content: "<p><br></p>" }],
    ["an empty 1章", false, { title: "1章" }],
    ["第1章 holding text but no outline", true, { title: "第1章", content: "<p>雾从海上来。</p>" }],
    ["第一章 holding text but no outline", true, { content: "<p>雾从海上来。</p>" }],
    ["第一章 holding an outline but no text", true, { outline: "雾港开篇" }],
    ["an empty chapter of another title", true, { title: "楔子" }],
    // Emptied text whose versions still hold what was written, and the
    // author's other work on the chapter, go only with the chapter.
    [
      "第一章 emptied but holding its earlier text as a version",
      true,
      { versions: [{ id: "v1", label: "手动保存", content: "<p>旧稿</p>", createdAt: now }] },
    ],
    ["第一章 holding a summary", true, { summary: "主角醒来" }],
    [
      "第一章 holding a scene card",
      true,
      {
        sceneCards: [sceneCard("s1", { title: "醒来" })],
      },
    ],
    [
      "第一章 holding a note",
      true,
      { annotations: [{ id: "a1", text: "开头要冷", quote: "", resolved: false, createdAt: now }] },
    ],
    ["a locked 第一章", true, { locked: true }],
  ])("a lone chapter, %s, is kept before the plan's: %s", (_, kept, changes) => {
    const fresh = createNovel();
    const lone = { ...fresh.chapters[0], ...changes };
    const applied = applyBookPlan({ ...fresh, chapters: [lone] }, plan(), now, ids());
    const planned = applied.chapters.filter((item) => item.id !== lone.id);
    expect(planned.map((item) => [item.number, item.title])).toEqual(
      kept
        ? [
            [2, "章1"],
            [3, "章2"],
            [4, "章3"],
          ]
        : [
            [1, "章1"],
            [2, "章2"],
            [3, "章3"],
          ],
    );
    expect(applied.chapters.length - planned.length).toBe(kept ? 1 : 0);
    if (kept) expect(applied.chapters[0]).toEqual({ ...lone, volumeId: fresh.volumes[0].id });
  });

  it("keeps the chapters when the plan has none, and keeps a chapter the author began", () => {
    const begun = createNovel();
    begun.chapters = [{ ...begun.chapters[0], outline: "已经想好的开头" }];
    const applied = applyBookPlan(begun, plan([]), now, ids());
    expect(applied.chapters).toEqual(
      begun.chapters.map((item) => ({ ...item, volumeId: begun.volumes[0].id })),
    );
    const withChapters = applyBookPlan(begun, plan(), now, ids());
    expect(withChapters.chapters.map((item) => item.number)).toEqual([1, 2, 3, 4]);
  });
});

describe("chaptersReplacedByPlan", () => {
  it("names exactly the chapters that applying the plan removes", () => {
    const fresh = createNovel("雾港");
    const written = { ...fresh, chapters: [{ ...fresh.chapters[0], content: "<p>开头</p>" }] };
    const cases = [
      [fresh, plan(), [fresh.chapters[0].id]],
      [fresh, plan([]), []],
      [written, plan(), []],
    ] as const;
    for (const [before, drafted, replaced] of cases) {
      expect(chaptersReplacedByPlan(before, drafted)).toEqual(replaced);
      const kept = new Set(applyBookPlan(before, drafted, now, ids()).chapters.map((c) => c.id));
      expect(before.chapters.filter((c) => !kept.has(c.id)).map((c) => c.id)).toEqual(replaced);
    }
  });
});
