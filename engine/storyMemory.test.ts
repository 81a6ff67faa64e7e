import { describe, expect, it } from "vitest";
import {
  makeChapter,
  makeCharacter,
  makeForeshadow,
  makeNovel,
  makePlotLine,
  makeSummary,
  prose,
} from "./testing/novelFixture";
import {
  autoStageSummary,
  buildRangeSummary,
  buildVolumeSummaries,
  canonicalJson,
  canonKindLabels,
  chapterFingerprint,
  chapterSummaryText,
  estimateContextTokens,
  fnv1aHex,
  htmlToPlainText,
  isSummaryFresh,
  markSummariesStale,
  normalizeMatchText,
  plainTextHead,
  plannedSummaryRanges,
  prefixedId,
  rebuildStageSummaries,
  saveStageSummary,
  storeContextSummary,
  summarySourceFingerprint,
} from "./storyMemory";
import type { Chapter, Novel } from "../store/workspace/types";
import { deleteChapter } from "../store/workspace/library";
import { buildLongformContext } from "./contextBuilder";

function referenceFnv(text: string): string {
  let hash = 2166136261n;
  for (const unit of Array.from({ length: text.length }, (_, i) => text.charCodeAt(i))) {
    hash = ((hash ^ BigInt(unit)) * 16777619n) % 2n ** 32n;
  }
  return hash.toString(16).padStart(8, "0");
}

describe("text primitives", () => {
  it.each([
    ["", "811c9dc5"],
    ["abc", "1a47e90b"],
    ["a", "e40c292c"],
  ])("fnv1aHex(%j) = %s", (text, expected) => {
    expect(fnv1aHex(text)).toBe(expected);
  });

  it("hashes UTF-16 code units, not UTF-8 bytes", () => {
    for (const text of ["中", "雾港来信", "😀x", "\u0000\uffff"]) {
      expect(fnv1aHex(text)).toBe(referenceFnv(text));
    }
    const utf8Bytes = String.fromCharCode(...new TextEncoder().encode("中"));
    expect(fnv1aHex("中")).not.toBe(fnv1aHex(utf8Bytes));
  });

  it.each([
    ["paragraphs and breaks", "<p>一</p><p>二<br/>三<BR >四</p>", "一 二 三 四"],
    ["other tags become one space", "<p>雾<strong>港</strong></p>", "雾 港"],
    ["entities", "&nbsp;a&lt;b&gt;&amp;c", "a<b>&c"],
    // The editor writes a typed "&lt;" as "&amp;lt;": read back, it is that text again.
    [
      "typed entity names stay as typed",
      "<p>&amp;lt;p&amp;gt;与&amp;amp;nbsp;</p>",
      "&lt;p&gt;与&amp;nbsp;",
    ],
    ["whitespace runs collapse", "  a \n\t b  ", "a b"],
    ["empty", "", ""],
  ])("htmlToPlainText: %s", (_name, html, expected) => {
    expect(htmlToPlainText(html)).toBe(expected);
  });

  it.each([
    ["", 1],
    ["a".repeat(17), 10],
    ["a".repeat(18), 11],
    ["😀", 2],
  ])("estimateContextTokens of %j", (text, expected) => {
    expect(estimateContextTokens(text)).toBe(expected);
  });

  it.each([
    [" 林 舟！", "林舟"],
    ["ABC·d", "abcd"],
    ["「沈\u3000青」+$", "沈青"],
    ["  ！！ ", ""],
    ["退潮后出现的路", "退潮后出现的路"],
    ["abc123", "abc123"],
    ["ABC", "abc"],
    ["", ""],
    ["\u3400\uFF11", "\u3400\uFF11"],
    ["林\n舟", "林舟"],
    ["ab c", "abc"],
  ])("normalizeMatchText(%j) = %j", (text, expected) => {
    expect(normalizeMatchText(text)).toBe(expected);
  });

  it("gives plain Chinese, lower-case letters and digits back as the full rule would", () => {
    // The rule that texts of other characters go through.
    const fullRule = (text: string) =>
      text
        .trim()
        .toLocaleLowerCase()
        .replace(/[\s\p{P}\p{S}]/gu, "");
    let plain = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (let code = 0x4e00; code <= 0x9fff; code += 1) plain += String.fromCharCode(code);
    expect(fullRule(plain)).toBe(plain);
    expect(normalizeMatchText(plain)).toBe(plain);
  });

  it("writes canonical JSON compactly in the given key order", () => {
    expect(
      canonicalJson({
        b: 'q"\\\n\u0001\u001f',
        a: [1, 2.5, null, true],
        skip: undefined,
        c: "中\ud800",
      }),
    ).toBe('{"b":"q\\"\\\\\\n\\u0001\\u001f","a":[1,2.5,null,true],"c":"中\ud800"}');
  });

  it("pins the chapter fingerprint format", () => {
    const chapter = makeChapter(3, { title: "雨", content: "<p>a\n</p>", characterIds: ["c1"] });
    expect(chapterFingerprint(chapter)).toBe(
      `chapter-3:${fnv1aHex(
        '{"title":"雨","status":"draft","targetWords":2200,"outline":"","content":"<p>a\\n</p>","summary":"","updatedAt":"2026-01-01T00:00:00.000Z","goal":"","conflict":"","turningPoint":"","pacing":"slow","characterIds":["c1"],"plotLineIds":[],"foreshadowIds":[]}',
      )}`,
    );
    const bare = { ...chapter, goal: undefined, pacing: undefined, plotLineIds: undefined };
    expect(chapterFingerprint(bare)).toBe(
      chapterFingerprint({ ...chapter, goal: "", pacing: undefined, plotLineIds: [] }),
    );
  });

  it("makes prefixed ids", () => {
    expect(prefixedId("context")).toMatch(/^context-[0-9a-f-]{36}$/);
    expect(prefixedId("x")).not.toBe(prefixedId("x"));
  });

  it("labels the six canon kinds in order", () => {
    expect(Object.entries(canonKindLabels)).toEqual([
      ["rule", "世界规则"],
      ["location", "地点"],
      ["organization", "势力 / 组织"],
      ["item", "重要物品"],
      ["secret", "秘密设定"],
      ["fact", "故事事实"],
    ]);
  });
});

describe("chapter digests", () => {
  it.each([
    ["summary first", { summary: " 摘要 ", outline: "纲" }, "摘要"],
    ["outline cut to 220", { outline: ` ${"纲".repeat(300)}` }, "纲".repeat(220)],
    ["text cut to 220", { content: `<p>${"文".repeat(300)}</p>` }, "文".repeat(220)],
    ["nothing", { content: "<p> </p>" }, "暂无有效摘要"],
    ["text with a typed entity name", { content: "<p>写&amp;lt;br&amp;gt;</p>" }, "写&lt;br&gt;"],
  ])("%s", (_name, fields, expected) => {
    expect(chapterSummaryText(makeChapter(1, fields))).toBe(expected);
  });

  it("reads the head of long HTML exactly like the whole conversion", () => {
    const samples = [
      `<p>${prose(3000)}</p>`,
      `${"<p><strong>a</strong>&amp;</p>".repeat(400)}`,
      `<p>${"<span class='x'>".repeat(300)}字</p>${prose(2000)}`,
      `${"&nbsp; ".repeat(500)}${prose(900)}<p`,
      `${prose(1023)}<br><i>${prose(3000)}</i>`,
    ];
    for (const html of samples) {
      for (const length of [1, 220, 800]) {
        expect(plainTextHead(html, length)).toBe(htmlToPlainText(html).slice(0, length));
      }
    }
  });
});

function twelveChapterNovel(): Novel {
  return makeNovel({
    chapters: Array.from({ length: 12 }, (_, i) =>
      makeChapter(i + 1, { status: "done", summary: `第${i + 1}章发生的事` }),
    ),
  });
}

describe("range summaries and freshness", () => {
  const novel = makeNovel({
    characters: [
      makeCharacter("c1", { name: "林舟", status: "受伤" }),
      makeCharacter("c2", { name: "沈青" }),
      makeCharacter("c3", { name: "无关" }),
    ],
    plotLines: [
      makePlotLine("p1", { name: "寻父", progress: 30, nextEvent: "进港" }),
      makePlotLine("p2", { name: "旁支" }),
    ],
    foreshadows: [makeForeshadow("f1", { title: "铜钥匙" })],
    chapters: [
      makeChapter(1, {
        summary: "抵达",
        conflict: "风暴",
        characterIds: ["c2", "c1"],
        plotLineIds: ["p1"],
      }),
      makeChapter(2, { outline: "见面", conflict: " ", foreshadowIds: ["f1"] }),
      makeChapter(3, { content: "<p>夜谈</p>", conflict: "猜疑", plotLineIds: ["p2"] }),
    ],
  });

  it("builds the record of a range", () => {
    const summary = buildRangeSummary(novel, 2, 10);
    expect(summary).toMatchObject({
      fromChapter: 1,
      toChapter: 2,
      summary: "第1章：抵达\n第2章：见面",
      majorEvents: ["抵达", "见面"],
      characterChanges: ["林舟：受伤", "沈青：状态未记录"],
      plotProgress: ["寻父：30%｜进港"],
      foreshadows: ["铜钥匙：待推进"],
      unresolvedConflicts: ["风暴"],
      stale: false,
      sourceFingerprint: summarySourceFingerprint(novel, 1, 2),
    });
    expect(summary.id).toMatch(/^context-/);
    expect(isSummaryFresh(novel, summary)).toBe(true);
  });

  it("takes only the chapters of the span", () => {
    expect(buildRangeSummary(novel, 3, 1).summary).toBe("第3章：夜谈");
    expect(buildRangeSummary(novel, 3, 2).fromChapter).toBe(2);
  });

  it("fingerprints an empty range", () => {
    const empty = buildRangeSummary(novel, 20, 5);
    expect(empty).toMatchObject({
      fromChapter: 20,
      toChapter: 20,
      summary: "当前范围还没有章节摘要。",
      majorEvents: [],
      characterChanges: [],
      unresolvedConflicts: [],
    });
    expect(empty.sourceFingerprint).toMatch(/^[0-9a-f]{8}$/);
  });

  it("keeps only the last eight conflicts and the first twelve digests", () => {
    const many = makeNovel({
      chapters: Array.from({ length: 15 }, (_, i) =>
        makeChapter(i + 1, { summary: `s${i + 1}`, conflict: `k${i + 1}` }),
      ),
    });
    const summary = buildRangeSummary(many, 15, 15);
    expect(summary.majorEvents).toEqual(Array.from({ length: 12 }, (_, i) => `s${i + 1}`));
    expect(summary.unresolvedConflicts).toEqual(Array.from({ length: 8 }, (_, i) => `k${i + 8}`));
  });

  const fresh = buildRangeSummary(novel, 2, 10);
  const changes: Array<[string, (n: Novel) => Novel, boolean]> = [
    ["nothing changed", (n) => n, true],
    [
      "a covered chapter saved",
      (n) => ({
        ...n,
        chapters: n.chapters.map((c) =>
          c.number === 2 ? { ...c, updatedAt: "2026-02-01T00:00:00.000Z" } : c,
        ),
      }),
      false,
    ],
    [
      "a chapter outside the range",
      (n) => ({
        ...n,
        chapters: n.chapters.map((c) => (c.number === 3 ? { ...c, content: "x" } : c)),
      }),
      true,
    ],
    [
      "a linked plot line's progress",
      (n) => ({
        ...n,
        plotLines: n.plotLines.map((p) => (p.id === "p1" ? { ...p, progress: 40 } : p)),
      }),
      false,
    ],
    [
      "an unlinked plot line's progress",
      (n) => ({
        ...n,
        plotLines: n.plotLines.map((p) => (p.id === "p2" ? { ...p, progress: 40 } : p)),
      }),
      true,
    ],
    [
      "a linked character's must-appear flag",
      (n) => ({
        ...n,
        characters: n.characters.map((c) => (c.id === "c2" ? { ...c, mustAppearNext: true } : c)),
      }),
      false,
    ],
    [
      "an unlinked character's status",
      (n) => ({
        ...n,
        characters: n.characters.map((c) => (c.id === "c3" ? { ...c, status: "x" } : c)),
      }),
      true,
    ],
    [
      "a linked foreshadow's latest chapter",
      (n) => ({
        ...n,
        foreshadows: n.foreshadows.map((f) => ({ ...f, latestChapterId: "chapter-2" })),
      }),
      false,
    ],
    [
      "a linked character's bio (not fingerprinted)",
      (n) => ({ ...n, characters: n.characters.map((c) => ({ ...c, bio: "新" })) }),
      true,
    ],
  ];
  it.each(changes)("freshness after %s", (_name, change, expected) => {
    expect(isSummaryFresh(change(novel), fresh)).toBe(expected);
  });

  it("never treats a stale or unfingerprinted summary as fresh", () => {
    expect(isSummaryFresh(novel, { ...fresh, stale: true })).toBe(false);
    expect(isSummaryFresh(novel, { ...fresh, sourceFingerprint: undefined })).toBe(false);
    expect(isSummaryFresh(novel, { ...fresh, sourceFingerprint: "" })).toBe(false);
  });
});

describe("volume and book summaries", () => {
  it("derives volume summaries from their chapters and joins them", () => {
    const novel = makeNovel({
      summary: "旧全书",
      volumes: [
        { id: "v1", title: "第一卷", outline: "", order: 1, summary: "旧一" },
        { id: "v2", title: "第二卷", outline: "", order: 2, summary: "旧二" },
        { id: "v3", title: "第三卷", outline: "", order: 3 },
      ],
      chapters: [
        makeChapter(2, { volumeId: "v1", summary: "乙" }),
        makeChapter(1, { volumeId: "v1", outline: "甲" }),
        makeChapter(3, { volumeId: "v2" }),
        makeChapter(4, { volumeId: "v3", content: "<p>丙</p>" }),
      ],
    });
    const result = buildVolumeSummaries(novel);
    expect(result.volumes.map((volume) => volume.summary)).toEqual([
      "第1章：甲\n第2章：乙",
      "旧二",
      "第4章：丙",
    ]);
    expect(result.bookSummary).toBe(
      "第一卷：\n第1章：甲\n第2章：乙\n\n第二卷：\n旧二\n\n第三卷：\n第4章：丙",
    );
    expect(novel.volumes[0].summary).toBe("旧一");
  });

  // The stored summaries as the workbench keeps them: built from the chapters.
  const kept = (novel: Novel): Novel => {
    const built = buildVolumeSummaries(novel);
    return { ...novel, volumes: built.volumes, summary: built.bookSummary };
  };
  const twoVolumes = () =>
    kept(
      makeNovel({
        volumes: [
          { id: "v1", title: "第一卷", outline: "", order: 1 },
          { id: "v2", title: "第二卷", outline: "", order: 2 },
        ],
        chapters: [
          makeChapter(1, { id: "c1", volumeId: "v1", summary: "旧甲" }),
          makeChapter(2, { id: "c2", volumeId: "v1", summary: "旧乙" }),
          makeChapter(3, { id: "c3", volumeId: "v2", summary: "丙" }),
        ],
      }),
    );
  const firstTwo = (novel: Novel, change: (chapter: Chapter) => Chapter): Novel => ({
    ...novel,
    chapters: novel.chapters.map((chapter) => (chapter.number <= 2 ? change(chapter) : chapter)),
  });

  it.each([
    ["deleted", deleteChapter(deleteChapter(twoVolumes(), "c1"), "c2"), "第二卷：\n第1章：丙"],
    [
      "moved to the next volume",
      firstTwo(twoVolumes(), (chapter) => ({ ...chapter, volumeId: "v2" })),
      "第二卷：\n第1章：旧甲\n第2章：旧乙\n第3章：丙",
    ],
    [
      "emptied",
      firstTwo(twoVolumes(), (chapter) => ({ ...chapter, summary: "", content: "" })),
      "第二卷：\n第3章：丙",
    ],
  ])("drops a volume's lines of chapters it no longer holds (%s)", (_, novel, book) => {
    const result = buildVolumeSummaries(novel);
    expect(result.volumes.map((volume) => volume.summary)).toEqual([
      "",
      expect.stringContaining("丙"),
    ]);
    expect(result.bookSummary).toBe(book);
    const context = buildLongformContext(novel, novel.chapters.at(-1)!);
    const hierarchy = context.sections.find((section) => section.key === "hierarchy")!;
    // What the model reads of the book: no block of the emptied first volume.
    expect(hierarchy.text).toContain(book);
    expect(hierarchy.text).not.toContain("第一卷：");
  });

  it("drops the book summary built from chapters that all lost their text", () => {
    const novel = kept(
      makeNovel({ chapters: [makeChapter(1, { summary: "旧甲" }), makeChapter(2)] }),
    );
    expect(novel.summary).toContain("旧甲");
    const emptied = { ...novel, chapters: novel.chapters.map((c) => ({ ...c, summary: "" })) };
    expect(buildVolumeSummaries(emptied)).toMatchObject({
      bookSummary: "",
      volumes: [{ summary: "" }],
    });
  });

  it("keeps the stored book summary when no volume has one", () => {
    const novel = makeNovel({ summary: "旧全书", chapters: [makeChapter(1)] });
    expect(buildVolumeSummaries(novel)).toMatchObject({
      bookSummary: "旧全书",
      volumes: [{ summary: "" }],
    });
  });
});

describe("rebuildStageSummaries", () => {
  it("plans 1-5, 6-10 and 8-12 for twelve written chapters", () => {
    const rebuilt = rebuildStageSummaries(twelveChapterNovel());
    expect(rebuilt.contextSummaries!.map((s) => `${s.fromChapter}-${s.toChapter}`)).toEqual([
      "8-12",
      "6-10",
      "1-5",
    ]);
    expect(rebuilt.summary).toContain("第12章：第12章发生的事");
  });

  it.each([
    ["three written chapters", 3, ["1-3"]],
    ["no written chapter", 0, []],
    ["five", 5, ["1-5"]],
  ])("plans for %s", (_name, written, expected) => {
    const novel = makeNovel({
      chapters: Array.from({ length: 6 }, (_, i) =>
        makeChapter(i + 1, i < written ? { content: "<p>x</p>" } : {}),
      ),
    });
    expect(
      plannedSummaryRanges(novel).map(
        (p) => `${Math.max(1, p.toChapter - p.span + 1)}-${p.toChapter}`,
      ),
    ).toEqual(expected);
  });

  it("refreshes stored ranges too and keeps fresh ones untouched", () => {
    const novel = twelveChapterNovel();
    const fresh = {
      ...buildRangeSummary(novel, 5, 5),
      id: "keep",
      createdAt: "2020-01-01T00:00:00.000Z",
    };
    const outdated = {
      ...buildRangeSummary(novel, 7, 3),
      id: "old",
      createdAt: "2020-01-01T00:00:00.000Z",
      stale: true,
    };
    const rebuilt = rebuildStageSummaries({ ...novel, contextSummaries: [outdated, fresh] });
    const byRange = new Map(
      rebuilt.contextSummaries!.map((s) => [`${s.fromChapter}-${s.toChapter}`, s]),
    );
    expect([...byRange.keys()]).toEqual(["8-12", "6-10", "5-7", "1-5"]);
    expect(byRange.get("1-5")).toBe(fresh);
    expect(byRange.get("5-7")).toMatchObject({ id: "old", stale: false });
    expect(byRange.get("5-7")!.createdAt).not.toBe("2020-01-01T00:00:00.000Z");
  });

  it("keeps the 50 summaries with the highest end", () => {
    const novel = makeNovel({
      chapters: Array.from({ length: 60 }, (_, i) => makeChapter(i + 1)),
      contextSummaries: Array.from({ length: 51 }, (_, i) => makeSummary(i + 1, i + 1)),
    });
    const rebuilt = rebuildStageSummaries(novel);
    expect(rebuilt.contextSummaries).toHaveLength(50);
    expect(rebuilt.contextSummaries!.at(-1)!.toChapter).toBe(2);
  });

  it("settles a tie of ends at the fiftieth place by the first chapter", () => {
    // 250 written chapters plan 50 blocks of five; the stored 3-5 ends with
    // the last of them and comes before 1-5.
    const novel = makeNovel({
      chapters: Array.from({ length: 250 }, (_, i) =>
        makeChapter(i + 1, { content: `<p>第${i + 1}章</p>` }),
      ),
      contextSummaries: [makeSummary(3, 5)],
    });
    const kept = rebuildStageSummaries(novel).contextSummaries!;
    expect(kept).toHaveLength(50);
    expect(kept.slice(0, 2).map((s) => `${s.fromChapter}-${s.toChapter}`)).toEqual([
      "246-250",
      "241-245",
    ]);
    expect(kept.slice(-2).map((s) => `${s.fromChapter}-${s.toChapter}`)).toEqual(["6-10", "3-5"]);
  });
});

describe("storing and marking summaries", () => {
  it("marks the summaries that cover a chapter stale", () => {
    const list = [makeSummary(1, 5), makeSummary(6, 10), makeSummary(5, 7)];
    const marked = markSummariesStale(list, 5);
    expect(marked.map((s) => s.stale)).toEqual([true, false, true]);
    expect(marked[1]).toBe(list[1]);
    expect(list[0].stale).toBe(false);
    expect(markSummariesStale(undefined, 1)).toEqual([]);
  });

  it("stores a summary first, replaces its range and keeps 50", () => {
    const existing = Array.from({ length: 50 }, (_, i) => makeSummary(i + 1, i + 1));
    const novel = makeNovel({ contextSummaries: existing });
    const added = makeSummary(100, 100, { id: "new" });
    const stored = storeContextSummary(novel, added);
    expect(stored.contextSummaries![0]).toBe(added);
    expect(stored.contextSummaries).toHaveLength(50);
    expect(stored.contextSummaries!.at(-1)!.toChapter).toBe(49);
    expect(stored.updatedAt).toBe(novel.updatedAt);
    const replaced = storeContextSummary(novel, makeSummary(3, 3, { id: "again" }), {
      byAuthor: true,
      now: "2026-03-01T00:00:00.000Z",
    });
    expect(replaced.contextSummaries!.filter((s) => s.toChapter === 3).map((s) => s.id)).toEqual([
      "again",
    ]);
    expect(replaced.updatedAt).toBe("2026-03-01T00:00:00.000Z");
  });

  it("saves the ten chapters up to the open one by hand", () => {
    const novel = twelveChapterNovel();
    const { novel: saved, summary } = saveStageSummary(novel, novel.chapters[11]);
    expect([summary.fromChapter, summary.toChapter]).toEqual([3, 12]);
    expect(saved.contextSummaries![0]).toBe(summary);
    expect(saved.updatedAt).not.toBe(novel.updatedAt);
  });
});

describe("autoStageSummary", () => {
  function doneUpTo(last: number, extra: Partial<Parameters<typeof makeChapter>[1]> = {}): Novel {
    return makeNovel({
      chapters: Array.from({ length: 12 }, (_, i) =>
        makeChapter(i + 1, i < last ? { status: "done", content: "<p>x</p>", ...extra } : {}),
      ),
    });
  }

  it("builds the last full block of five", () => {
    const result = autoStageSummary(doneUpTo(9))!;
    expect(result.contextSummaries!.map((s) => [s.fromChapter, s.toChapter])).toEqual([[1, 5]]);
  });

  it("does nothing below five done chapters or for done chapters without text", () => {
    expect(autoStageSummary(doneUpTo(4))).toBeNull();
    expect(autoStageSummary(doneUpTo(9, { content: " " }))).toBeNull();
  });

  it("does nothing while the stored block is current, and replaces it once it is stale", () => {
    const first = autoStageSummary(doneUpTo(5))!;
    expect(autoStageSummary(first)).toBeNull();
    const stale = { ...first, contextSummaries: markSummariesStale(first.contextSummaries, 2) };
    const replaced = autoStageSummary(stale)!;
    expect(replaced.contextSummaries).toHaveLength(1);
    expect(replaced.contextSummaries![0].stale).toBe(false);
    expect(replaced.contextSummaries![0].id).not.toBe(first.contextSummaries![0].id);
  });
});
