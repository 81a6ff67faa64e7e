import { describe, expect, it } from "vitest";
import { normalizeNovel } from "../store/workspace/normalize";
import type { Novel } from "../store/workspace/types";
import {
  checkConsistency,
  memoryHealthCounts,
  openConsistencyIssues,
  resolveConsistencyIssue,
} from "./consistency";
import { buildRangeSummary, summarySourceFingerprint } from "./storyMemory";
import {
  makeCanonEntry,
  makeChapter,
  makeCharacter,
  makeForeshadow,
  makeNovel,
  makePlotLine,
  makeRelationship,
  makeSummary,
  makeTimelineEvent,
} from "./testing/novelFixture";

const chapters = [1, 2, 3, 4, 5].map((n) => makeChapter(n));

function keys(novel: Novel): string[] {
  return checkConsistency(novel).map((found) => found.key);
}

describe("checkConsistency", () => {
  it("finds nothing in an empty memory", () => {
    const novel = makeNovel({ chapters });
    expect(checkConsistency(novel)).toEqual([]);
    expect(memoryHealthCounts(novel)).toEqual({
      knowledgeEntries: 0,
      freshSummaries: 0,
      staleSummaries: 0,
      errors: 0,
      warnings: 0,
    });
  });

  it("reports a stale summary with both fingerprints", () => {
    const base = makeNovel({ chapters });
    const fresh = buildRangeSummary(base, 3, 3);
    const novel = {
      ...base,
      contextSummaries: [fresh, { ...makeSummary(2, 5), sourceFingerprint: undefined }],
    };
    const current = summarySourceFingerprint(novel, 2, 5);
    expect(checkConsistency(novel)).toEqual([
      {
        key: "summary:context-2-5",
        severity: "warning",
        category: "summary",
        title: "第2-5章阶段摘要已过期",
        detail: "摘要来源章节发生变化，旧摘要不会再进入统一 AI / Agent 上下文。",
        evidence: `stored=none; current=${current}`,
        chapterId: "chapter-5",
        objectId: "context-2-5",
        fingerprint: `第2-5章阶段摘要已过期\u241f摘要来源章节发生变化，旧摘要不会再进入统一 AI / Agent 上下文。\u241fstored=none; current=${current}`,
      },
    ]);
    const marked = { ...novel, contextSummaries: [{ ...fresh, stale: true }] };
    expect(checkConsistency(marked)[0].evidence).toBe(
      `stored=${fresh.sourceFingerprint}; current=${fresh.sourceFingerprint}`,
    );
    expect(memoryHealthCounts(novel)).toMatchObject({
      freshSummaries: 1,
      staleSummaries: 1,
      warnings: 1,
    });
  });

  it("reports canon entries with missing source chapters once per id", () => {
    const novel = makeNovel({
      chapters,
      canonEntries: [
        makeCanonEntry("k1", {
          title: "港",
          sourceChapterId: "gone",
          sourceChapterIds: ["gone", "chapter-1", "", "lost"],
        }),
      ],
    });
    expect(checkConsistency(novel)).toMatchObject([
      {
        key: "knowledge-source:k1",
        severity: "warning",
        title: "知识“港”存在失效来源",
        detail: "知识条目引用了已经不存在的章节。",
        evidence: "gone, lost",
        objectId: "k1",
      },
    ]);
  });

  it.each([
    [
      "titles and contents differ only in punctuation and case",
      "港口。",
      "夜里，封港!",
      "港口",
      "夜里封港",
      [],
    ],
    [
      "same title, different content",
      "港口",
      "夜里封港",
      "港 口",
      "白天开港",
      ["knowledge-conflict:a-id:z-id"],
    ],
    ["empty titles never conflict", " ", "x", "！", "y", []],
  ])("canon entries: %s", (_name, titleA, contentA, titleB, contentB, expected) => {
    const novel = makeNovel({
      chapters,
      canonEntries: [
        makeCanonEntry("z-id", { title: titleA, content: contentA }),
        makeCanonEntry("a-id", { title: titleB, content: contentB, sourceChapterId: "chapter-2" }),
      ],
    });
    expect(keys(novel)).toEqual(expected);
  });

  it("writes the conflict from the earlier entry's side", () => {
    const novel = makeNovel({
      chapters,
      canonEntries: [
        makeCanonEntry("z-id", { title: "港口", content: "长".repeat(130) }),
        makeCanonEntry("a-id", { title: "港口", content: "短", sourceChapterId: "chapter-2" }),
      ],
    });
    expect(checkConsistency(novel)[0]).toMatchObject({
      severity: "error",
      title: "权威知识冲突：港口",
      detail: "同名知识存在不同内容，AI 上下文无法判断哪一条是当前事实。",
      evidence: `A=${"长".repeat(120)}｜B=短`,
      chapterId: "chapter-2",
      objectId: "z-id",
    });
  });

  it("reports invalid and duplicate relationships", () => {
    const novel = makeNovel({
      characters: [makeCharacter("a"), makeCharacter("b")],
      relationships: [
        makeRelationship("r1", "a", "b"),
        makeRelationship("r2", "b", "a"),
        makeRelationship("r3", "a", "b"),
        makeRelationship("r4", "a", "b"),
        makeRelationship("r5", "a", "a", { label: "自己" }),
        makeRelationship("r6", "a", "ghost"),
        makeRelationship("r7", "a", "ghost"),
      ],
    });
    const found = checkConsistency(novel);
    expect(found.map((item) => [item.key, item.objectId])).toEqual([
      ["relationship-duplicate:a->b", "r3"],
      ["relationship-duplicate:a->b", "r4"],
      ["relationship-invalid:r5", "r5"],
      ["relationship-invalid:r6", "r6"],
      ["relationship-invalid:r7", "r7"],
    ]);
    expect(found[2]).toMatchObject({
      severity: "error",
      title: "人物关系引用无效",
      detail: "关系“自己”包含自身关系或不存在的人物。",
      evidence: "a->a",
    });
    expect(found[0]).toMatchObject({
      severity: "warning",
      title: "人物关系重复",
      detail: "同方向人物关系出现重复记录。",
      evidence: "a->b",
    });
  });

  it("reports a departed character who must appear next", () => {
    const novel = makeNovel({
      characters: [
        makeCharacter("a", { name: "林舟", appearanceStatus: "已退场", mustAppearNext: true }),
        makeCharacter("b", { appearanceStatus: "已退场" }),
        makeCharacter("c", { mustAppearNext: true }),
      ],
    });
    expect(checkConsistency(novel)).toMatchObject([
      {
        key: "character-exit-next:a",
        severity: "error",
        category: "character",
        title: "人物状态冲突：林舟",
        detail: "人物已标记退场，同时又被要求下一章必须出场。",
        evidence: "appearanceStatus=已退场; mustAppearNext=true",
      },
    ]);
  });

  it("reports completed plot lines that still hold events", () => {
    const novel = makeNovel({
      plotLines: [
        makePlotLine("p1", { status: "已完成", nextEvent: "  ", pendingEvents: [] }),
        makePlotLine("p2", {
          name: "寻父",
          status: "已完成",
          nextEvent: "进港",
          pendingEvents: ["", "对质"],
        }),
        makePlotLine("p3", { status: "进行中", nextEvent: "x" }),
      ],
    });
    expect(checkConsistency(novel)).toMatchObject([
      {
        key: "plot-completed-pending:p2",
        severity: "warning",
        title: "剧情线完成状态冲突：寻父",
        detail: "剧情线已完成，但仍保留下一事件或待处理事件。",
        evidence: "进港；对质",
      },
    ]);
  });

  it("reports a resolved foreshadow that a later chapter still advances", () => {
    const novel = makeNovel({
      chapters: [
        makeChapter(1, { foreshadowIds: ["f1", "f2"] }),
        makeChapter(2),
        makeChapter(4, { foreshadowIds: ["f1"] }),
        makeChapter(3, { foreshadowIds: ["f1", "f2"] }),
      ],
      foreshadows: [
        makeForeshadow("f1", { title: "铜钥匙", status: "已回收", latestChapterId: "chapter-2" }),
        makeForeshadow("f2", { status: "已回收", latestChapterId: null }),
      ],
    });
    expect(checkConsistency(novel)).toMatchObject([
      {
        key: "foreshadow-after-resolution:f1",
        title: "已回收伏笔仍在后续章节推进：铜钥匙",
        detail: "伏笔标记为已回收，但更晚章节仍把它作为关联伏笔。",
        evidence: "回收/最新记录：第2章；后续关联：第4章",
        chapterId: "chapter-4",
      },
    ]);
  });

  it("compares story days of neighbouring dated events", () => {
    const novel = makeNovel({
      chapters,
      timeline: [
        makeTimelineEvent("late", { title: "后", date: "第1天", chapterId: "chapter-5" }),
        makeTimelineEvent("undated", { title: "无日", date: "黄昏", chapterId: "chapter-3" }),
        makeTimelineEvent("early", { title: "前", date: "第 3 天清晨", chapterId: "chapter-2" }),
        makeTimelineEvent("nochapter", { date: "第 9 天", chapterId: "gone" }),
      ],
    });
    expect(checkConsistency(novel)).toEqual([
      expect.objectContaining({
        key: "timeline-regression:early:late",
        severity: "error",
        title: "时间线顺序倒退",
        detail: "后续章节的故事日从第3天倒退到第1天。",
        evidence: "\u2068前\u2069 → \u2068后\u2069",
        chapterId: "chapter-5",
        objectId: "late",
      }),
    ]);
  });

  it("reports timeline events that name missing records", () => {
    const novel = makeNovel({
      chapters: [makeChapter(1)],
      characters: [makeCharacter("a")],
      plotLines: [makePlotLine("p")],
      timeline: [
        makeTimelineEvent("t1", {
          title: "抵港",
          characterIds: ["a", "x", "y"],
          plotLineIds: ["p"],
        }),
        makeTimelineEvent("t2", { plotLineIds: ["q"], chapterId: "chapter-1" }),
      ],
    });
    const found = checkConsistency(novel);
    expect(found.map((item) => item.evidence)).toEqual([
      "characters=x,y; plots=ok",
      "characters=ok; plots=q",
    ]);
    expect(found[0]).toMatchObject({
      key: "timeline-reference:t1",
      title: "时间线引用失效：抵港",
      detail: "时间线事件引用了已经不存在的人物或剧情线。",
    });
    expect(found[0].chapterId).toBeUndefined();
    expect(found[1].chapterId).toBe("chapter-1");
  });
});

describe("resolutions", () => {
  const novel = makeNovel({
    characters: [makeCharacter("a", { appearanceStatus: "已退场", mustAppearNext: true })],
    plotLines: [makePlotLine("p", { status: "已完成", nextEvent: "进港" })],
  });

  it("hides a resolved issue until what it says changes", () => {
    const [exit, plot] = checkConsistency(novel);
    const resolved = resolveConsistencyIssue(
      novel,
      plot,
      "ignored",
      "",
      "2026-05-01T00:00:00.000Z",
    );
    expect(resolved.memoryIssueResolutions).toEqual([
      {
        issueKey: plot.key,
        issueFingerprint: plot.fingerprint,
        disposition: "ignored",
        note: "",
        resolvedAt: "2026-05-01T00:00:00.000Z",
      },
    ]);
    expect(openConsistencyIssues(resolved)).toEqual([exit]);
    expect(memoryHealthCounts(resolved)).toMatchObject({ errors: 1, warnings: 0 });

    const edited = {
      ...resolved,
      plotLines: [makePlotLine("p", { status: "已完成", nextEvent: "对质" })],
    };
    expect(openConsistencyIssues(edited).map((item) => item.key)).toEqual([exit.key, plot.key]);
  });

  it("keeps one resolution per key, newest first, at most 500", () => {
    const [exit] = checkConsistency(novel);
    const older = Array.from({ length: 500 }, (_, i) => ({
      issueKey: `k${i}`,
      issueFingerprint: "f",
      disposition: "acknowledged" as const,
      note: "",
      resolvedAt: "2026-01-01T00:00:00.000Z",
    }));
    let current: Novel = { ...novel, memoryIssueResolutions: older };
    current = resolveConsistencyIssue(current, exit, "acknowledged");
    current = resolveConsistencyIssue(current, exit, "ignored", "再看");
    const list = current.memoryIssueResolutions!;
    expect(list).toHaveLength(500);
    expect(list.filter((item) => item.issueKey === exit.key)).toHaveLength(1);
    expect(list[0]).toMatchObject({ issueKey: exit.key, disposition: "ignored", note: "再看" });
    expect(list.at(-1)!.issueKey).toBe("k498");
  });

  // A restored or damaged document may hold two decisions on one key; the
  // list is newest first, so the author's latest decision is the first one.
  it.each([
    ["as stored", (stored: Novel) => stored],
    ["after loading", (stored: Novel) => normalizeNovel(stored)],
  ])("follows the newest of two decisions on one key %s", (_, load) => {
    const [exit, plot] = checkConsistency(novel);
    const older = resolveConsistencyIssue(novel, plot, "acknowledged", "", "2026-05-01T00:00:00Z");
    const edited = {
      ...novel,
      plotLines: [makePlotLine("p", { status: "已完成", nextEvent: "对质" })],
    };
    const [, changed] = checkConsistency(edited);
    const newer = resolveConsistencyIssue(edited, changed, "ignored", "", "2026-06-01T00:00:00Z");
    const stored = {
      ...edited,
      memoryIssueResolutions: [...newer.memoryIssueResolutions!, ...older.memoryIssueResolutions!],
    };
    const loaded = load(stored);
    expect(openConsistencyIssues(loaded)).toEqual([exit]);
    expect(loaded.memoryIssueResolutions?.[0]).toMatchObject({ disposition: "ignored" });
  });
});
