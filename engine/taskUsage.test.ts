import { describe, expect, it } from "vitest";
import { joinTopUp, taskUsage, type AnswerSegment } from "./taskUsage";
import { makeChapter, makeNovel } from "./testing/novelFixture";

const main = { id: "main", inputPricePerMillion: 2, outputPricePerMillion: 8 };
const backup = { id: "backup", inputPricePerMillion: 1, outputPricePerMillion: 1 };
const novel = makeNovel({ premise: "前提", worldview: "世界观", outline: "" });
const chapter = makeChapter(1, { content: "<p>一二三四</p>", outline: "章纲" });

describe("task usage", () => {
  it("estimates missing counts from the stored chapter, the setting and the answer", () => {
    const usage = taskUsage(
      { content: "答".repeat(7), promptTokens: null, completionTokens: null },
      [],
      novel,
      chapter,
    );
    // 4 + 2 + 3 + 0 + 2 characters → 6 prompt tokens; 7 characters → 4.
    expect(usage).toEqual({ promptTokens: 6, completionTokens: 4, estimatedCost: 0 });
  });

  it("prices a draft answered by the fallback and topped up on the first provider call by call", () => {
    const answer = { content: "甲".repeat(100), promptTokens: 1000, completionTokens: 200 };
    const pass = { content: "乙".repeat(60), promptTokens: 3000, completionTokens: 100 };
    const joined = joinTopUp(answer, pass, "乙".repeat(40));
    expect(joined).toEqual({
      content: `${"甲".repeat(100)}\n\n${"乙".repeat(40)}`,
      promptTokens: 4000,
      completionTokens: 300,
    });
    const segments: AnswerSegment[] = [
      { provider: backup, promptTokens: 1000, completionTokens: 200, text: answer.content },
      { provider: main, promptTokens: 3000, completionTokens: 100, text: "乙".repeat(40) },
    ];
    const usage = taskUsage(joined, segments, novel, chapter);
    expect(usage.promptTokens).toBe(4000);
    expect(usage.completionTokens).toBe(300);
    expect(usage.estimatedCost).toBeCloseTo((1000 * 1 + 200 * 1 + 3000 * 2 + 100 * 8) / 1e6, 12);
  });

  it("a sum of counts is missing only when both are", () => {
    const none = { content: "a", promptTokens: null, completionTokens: null };
    expect(joinTopUp(none, none, "b")).toMatchObject({
      promptTokens: null,
      completionTokens: null,
    });
    expect(joinTopUp(none, { ...none, completionTokens: 5 }, "b")).toMatchObject({
      completionTokens: 5,
    });
  });
});
