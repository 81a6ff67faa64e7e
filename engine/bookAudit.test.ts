import { afterEach, describe, expect, it } from "vitest";
import type { Id, Novel, Provider } from "../store/workspace/types";
import { deleteChapter } from "../store/workspace/library";
import { auditExcerpt, auditTexts, parseBookAudit, runBookAudit } from "./bookAudit";
import { installFakeModel, removeFakeModel, type ModelReply } from "./testing/fakeModel";
import { makeChapter, makeNovel, makeTimelineEvent } from "./testing/novelFixture";

const provider: Provider = {
  id: "main",
  name: "主模型",
  baseUrl: "https://main.example/v1",
  model: "m",
  temperature: 0.7,
  maxTokens: 4096,
  requiresApiKey: true,
};

const report = (title: string) => ({
  content: JSON.stringify({
    summary: `结论${title}`,
    issues: [{ category: "时间线", severity: "error", title, chapterNumbers: [1] }],
  }),
});

function novelOf(chapterCount: number): Novel {
  return makeNovel({
    chapters: Array.from({ length: chapterCount }, (_, index) =>
      makeChapter(chapterCount - index, {
        content: `<p>第${chapterCount - index}章</p>\n<p>正文</p>`,
      }),
    ),
    timeline: [
      makeTimelineEvent("t1", { title: "开端", chapterId: "chapter-1" }),
      makeTimelineEvent("t2", { title: "悬空", chapterId: null }),
    ],
  });
}

async function audit(
  novel: Novel,
  replies: ModelReply[],
  chosen: Provider | null = provider,
  novelThere = () => true,
  current = novel,
) {
  const model = installFakeModel(replies);
  const statuses: string[] = [];
  const running: boolean[] = [];
  const stored: Array<{ novelId: Id; novel: Novel }> = [];
  await runBookAudit({
    novel,
    provider: chosen,
    updateNovel: (update, novelId) => {
      if (!novelThere()) return false;
      stored.push({ novelId, novel: update(current) });
      return true;
    },
    setStatus: (text) => statuses.push(text),
    setRunning: (flag) => running.push(flag),
    now: () => "2026-05-05T05:05:05.000Z",
  });
  return { model, statuses, running, stored };
}

afterEach(() => removeFakeModel());

describe("the audit run", () => {
  it("audits 31 chapters in two batches and a merge: 3 requests", async () => {
    const { model, statuses, stored, running } = await audit(novelOf(31), [
      report("一"),
      report("二"),
      report("合并"),
    ]);
    expect(model.calls).toHaveLength(3);
    expect(new Set(model.calls.map((call) => call.taskId)).size).toBe(3);
    expect(model.calls.every((call) => call.request.maxTokens === 8192)).toBe(true);
    const first = JSON.parse(model.calls[0].request.userPrompt.split("资料：")[1]);
    expect(Object.keys(first)).toEqual([
      "setting",
      "characters",
      "plotLines",
      "foreshadows",
      "timeline",
      "chapters",
    ]);
    expect(first.chapters.map((chapter: { number: number }) => chapter.number)).toEqual(
      Array.from({ length: 30 }, (_, index) => index + 1),
    );
    expect(first.chapters[0].excerpt).toBe("第1章 正文");
    expect(first.timeline).toEqual([
      { date: "待定时间", title: "开端", chapter: 1, description: "" },
      { date: "待定时间", title: "悬空", description: "" },
    ]);
    // The fixture holds its chapters from 31 down to 1: the merge reads the
    // batch reports in batch order and the chapters in number order.
    const merge = model.calls[2].request.userPrompt;
    const [batchPart, summaryPart] = merge.split("分批结果：")[1].split("\n章节摘要：");
    expect(JSON.parse(batchPart).map((item: { summary: string }) => item.summary)).toEqual([
      "结论一",
      "结论二",
    ]);
    expect(JSON.parse(summaryPart).map((item: { number: number }) => item.number)).toEqual(
      Array.from({ length: 31 }, (_, index) => index + 1),
    );
    expect(statuses).toEqual([
      "正在使用 主模型 审查全书结构…",
      "正在分批审查第 1 / 2 组章节…",
      "正在分批审查第 2 / 2 组章节…",
      "正在合并各批次结果并检查跨批次矛盾…",
      "全书审稿完成，发现 1 项需要检查。",
    ]);
    expect(stored).toHaveLength(1);
    expect(stored[0].novelId).toBe("novel-1");
    expect(stored[0].novel.bookAuditReport).toMatchObject({ summary: "结论合并" });
    expect(running).toEqual([true, false]);
  });

  it.each([
    [30, 1],
    [0, 1],
  ])("audits %d chapters in %d request without a merge", async (count, requests) => {
    const { model } = await audit(novelOf(count), [report("一")]);
    expect(model.calls).toHaveLength(requests);
    if (count === 0) expect(model.calls[0].request.userPrompt).toContain('"chapters":[]');
  });

  it("keeps the previous report when a batch fails, and says why", async () => {
    const cases: Array<[ModelReply[], string]> = [
      [
        [report("一"), { content: "看起来都很好" }],
        "全书审稿失败：模型没有返回有效的全书审稿 JSON",
      ],
      [[{ err: "模型服务返回 429：限流" }], "全书审稿失败：模型服务返回 429：限流"],
    ];
    for (const [replies, message] of cases) {
      const { statuses, stored, running } = await audit(novelOf(31), replies);
      expect(statuses.at(-1)).toBe(message);
      expect(stored).toEqual([]);
      expect(running).toEqual([true, false]);
      removeFakeModel();
    }
  });

  it("stores nothing and says so when the novel was deleted while the audit ran", async () => {
    const { model, statuses, stored, running } = await audit(
      novelOf(3),
      [report("一")],
      provider,
      () => false,
    );
    expect(model.calls).toHaveLength(1);
    expect(stored).toEqual([]);
    expect(statuses.at(-1)).toBe(auditTexts.novelGone("雾港"));
    expect(running).toEqual([true, false]);
  });

  it("asks for a model when none is chosen", async () => {
    const { model, statuses, running } = await audit(novelOf(3), [], null);
    expect(statuses).toEqual([auditTexts.noProvider]);
    expect(running).toEqual([]);
    expect(model.calls).toHaveLength(0);
  });
});

describe("an audit while the author deletes, moves or inserts chapters", () => {
  // The model read chapters 1 to 4 and names them by those numbers; 9 names none.
  const audited = makeNovel({ chapters: [1, 2, 3, 4].map((number) => makeChapter(number)) });
  const answer = {
    content: JSON.stringify({
      summary: "",
      issues: [1, 2, 3, 4, 9].map((number) => ({ title: `${number}`, chapterNumbers: [number] })),
    }),
  };
  /** The audited novel with its chapters in this order, numbered 1 to n. */
  const reordered = (ids: string[]): Novel => ({
    ...audited,
    chapters: ids.map((id, index) => ({
      ...(audited.chapters.find((chapter) => chapter.id === id) ?? makeChapter(0, { id })),
      number: index + 1,
    })),
  });

  it.each([
    ["the second deleted", deleteChapter(audited, "chapter-2"), [[1], [], [2], [3], [9]]],
    [
      "the last two swapped",
      reordered(["chapter-1", "chapter-2", "chapter-4", "chapter-3"]),
      [[1], [2], [4], [3], [9]],
    ],
    [
      "one inserted after the first",
      reordered(["chapter-1", "inserted", "chapter-2", "chapter-3", "chapter-4"]),
      [[1], [3], [4], [5], [9]],
    ],
  ])("with %s, each issue names its chapter by its number now", async (_, current, numbers) => {
    const { stored } = await audit(audited, [answer], provider, () => true, current);
    const issues = stored[0].novel.bookAuditReport?.issues ?? [];
    expect(issues.map((issue) => issue.chapterNumbers)).toEqual(numbers);
    expect(stored[0].novel.chapters).toBe(current.chapters);
  });
});

describe("parsing an audit answer", () => {
  it("reads a fenced answer, normalises fields and drops non-object issues", () => {
    const parsed = parseBookAudit(
      '```json\n{"summary":"可读","issues":[{"severity":"critical","chapterNumbers":["3","第4章",5,null]},"x",{"category":"伏笔","severity":"info","title":"T","detail":"D","evidence":"E","suggestion":"S"}]}\n```',
      { makeId: () => "r", now: "t" },
    );
    expect(parsed).toEqual({
      id: "r",
      createdAt: "t",
      summary: "可读",
      issues: [
        {
          category: "综合问题",
          severity: "warning",
          title: "未命名问题",
          detail: "",
          chapterNumbers: [3, 5, 0],
          evidence: "",
          suggestion: "",
        },
        {
          category: "伏笔",
          severity: "info",
          title: "T",
          detail: "D",
          chapterNumbers: [],
          evidence: "E",
          suggestion: "S",
        },
      ],
    });
  });

  it("keeps of a hostile answer 500 findings, each naming at most 200 chapters once", () => {
    // Millions of numbers in one finding: the quality page compared each
    // chapter with every one of them and stood still.
    const numbers = [
      ...Array.from({ length: 200_000 }, () => 7),
      ...Array.from({ length: 1000 }, (_, index) => index + 1),
    ];
    const answer = JSON.stringify({
      summary: "",
      issues: [
        { title: "多", chapterNumbers: numbers },
        ...Array.from({ length: 2000 }, (_, index) => ({ title: `${index}` })),
      ],
    });
    const [first, ...rest] = parseBookAudit(answer).issues;
    expect(first.chapterNumbers).toEqual([
      7,
      ...Array.from({ length: 199 }, (_, index) => (index < 6 ? index + 1 : index + 2)),
    ]);
    expect(rest).toHaveLength(499);
  });

  it("cuts each runaway text of an answer to what a finding or a summary ever needs", () => {
    // The quality page lays out the summary and the texts of fifty findings
    // at once, on every opening: millions of characters held it for seconds.
    const runaway = "证据不足，".repeat(200_000);
    const fields = ["category", "title", "detail", "evidence", "suggestion"] as const;
    const answer = JSON.stringify({
      summary: runaway,
      issues: [Object.fromEntries(fields.map((field) => [field, runaway]))],
    });
    const { summary, issues } = parseBookAudit(answer);
    expect(
      [summary, ...fields.map((field) => issues[0][field])].map((text) => text.length),
    ).toEqual([12000, 80, 120, 3000, 3000, 3000]);
    expect(issues[0].detail).toBe(runaway.slice(0, 3000));
  });

  it.each([
    ['{"summary":"没有问题"}', auditTexts.noIssues],
    ["没有 JSON", auditTexts.noJson],
    ["} {", auditTexts.noJson],
  ])("%s fails with %s", (text, message) => {
    expect(() => parseBookAudit(text)).toThrow(message);
  });

  it("cuts the excerpt to 260 characters of collapsed text", () => {
    expect(auditExcerpt(`<p>  甲 </p>\n\n<p>乙${"丙".repeat(300)}</p>`)).toBe(
      `甲 乙${"丙".repeat(257)}`,
    );
  });
});
