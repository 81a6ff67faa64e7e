import { describe, expect, it } from "vitest";
import { clipNameList, clipText } from "./proposalLimits";

describe("clipping", () => {
  it.each([
    ["  雾港  ", 12000, "雾港"],
    ["一二三四五", 3, "一二三"],
    [42, 10, ""],
    [null, 10, ""],
  ])("clipText(%j, %d) is %j", (value, limit, expected) => {
    expect(clipText(value, limit)).toBe(expected);
  });

  it("builds name lists only from lists of text, trimmed, without repeats, at most 30", () => {
    expect(clipNameList("林照")).toEqual([]);
    expect(clipNameList([" 林照 ", "林照", "", 7, null, "x".repeat(90)])).toEqual([
      "林照",
      "x".repeat(80),
    ]);
    expect(clipNameList(Array.from({ length: 40 }, (_, i) => `n${i}`))).toHaveLength(30);
  });
});
