import { describe, expect, it } from "vitest";
import { headText, sliceText, tailText } from "./textCuts";

const wellFormed = (text: string) =>
  /^(?:[^\ud800-\udfff]|[\ud800-\udbff][\udc00-\udfff])*$/.test(text);

describe("text cuts", () => {
  // "甲😀乙": 甲 is unit 0, the emoji units 1-2, 乙 unit 3.
  const text = "甲😀乙";

  it.each([
    ["head through the emoji", () => headText(text, 2), "甲"],
    ["head after the emoji", () => headText(text, 3), "甲😀"],
    ["head longer than the text", () => headText(text, 40), text],
    ["head of nothing", () => headText(text, 0), ""],
    ["tail through the emoji", () => tailText(text, 2), "乙"],
    ["tail with the emoji", () => tailText(text, 3), "😀乙"],
    ["tail longer than the text", () => tailText(text, 9), text],
    ["slice inside the emoji on both ends", () => sliceText("😀😀😀", 1, 5), "😀"],
    ["slice of one emoji's halves only", () => sliceText("😀", 1, 2), ""],
    ["extension-B character at the end", () => headText("山𠀀", 2), "山"],
  ])("%s", (_name, cut, expected) => {
    const result = cut();
    expect(result).toBe(expected);
    expect(wellFormed(result)).toBe(true);
  });

  it("keeps every cut of a mixed text well-formed and within its length", () => {
    const mixed = "雾港😀来信𠀀，夜潮🌊。".repeat(3);
    for (let units = 0; units <= mixed.length; units += 1) {
      const head = headText(mixed, units);
      const tail = tailText(mixed, units);
      expect(wellFormed(head) && wellFormed(tail)).toBe(true);
      expect(head.length).toBeLessThanOrEqual(units);
      expect(head.length).toBeGreaterThanOrEqual(units - 1);
      expect(mixed.startsWith(head) && mixed.endsWith(tail)).toBe(true);
    }
  });
});
