import { describe, expect, it, vi } from "vitest";
import { mendLoneSurrogateEscapes, outsideJsonDepth, parseOutsideJson } from "./jsonText";
import { parseOutsideJsonSteps, pieceCharacters } from "./jsonPieces";
import { finish } from "./steps";

/** A text of `length` characters with quotes, backslashes and brackets in it. */
const filler = (length: number) => '引"号\\[{}]'.repeat(Math.ceil(length / 9)).slice(0, length);
const big = (tag: string) => ({ tag, content: filler(pieceCharacters + 100) });

/** `text` in consecutive parts of `length` characters. */
const inParts = (text: string, length: number) =>
  Array.from({ length: Math.ceil(text.length / length) }, (_, index) =>
    text.slice(index * length, (index + 1) * length),
  );

/** What the read in pieces gives, or its error, beside parseOutsideJson's. */
function bothReads(text: string | string[]) {
  const read = (parse: () => unknown) => {
    try {
      return { value: parse() };
    } catch (error) {
      return { error: [(error as Error).constructor, (error as Error).message] };
    }
  };
  return {
    pieces: read(() => finish(parseOutsideJsonSteps(text))),
    whole: read(() => parseOutsideJson(typeof text === "string" ? text : text.join(""))),
  };
}

describe("parseOutsideJsonSteps", () => {
  const shapes: Array<[string, string]> = [
    [
      "a library of large chapters",
      JSON.stringify({ novels: [{ chapters: [big("a"), big("b")] }] }),
    ],
    [
      "a long list of small records",
      JSON.stringify({ novels: [], tasks: Array.from({ length: 4000 }, (_, i) => ({ i })) }),
    ],
    [
      "a long list with large records among small ones, and lists in lists",
      JSON.stringify([
        ...Array.from({ length: 3000 }, (_, i) => ({ i })),
        big("a"),
        Array.from({ length: 5000 }, (_, i) => [i, `${i}`]),
        ...Array.from({ length: 3000 }, (_, i) => i),
      ]),
    ],
    ["indented", JSON.stringify({ novels: [big("a"), [big("b")], -0, null, true] }, null, 2)],
    [
      "a key given twice",
      `{"x":${JSON.stringify(big("first"))},"x":${JSON.stringify(big("second"))}}`,
    ],
    ["a __proto__ key", `{"__proto__":${JSON.stringify(big("own"))},"novels":[]}`],
    [
      "lone surrogate escapes in a piece, and an escaped backslash before a u",
      String.raw`{"novels":[{"title":"木\ud840\\ud840\ud83d\ude00","c":"` +
        JSON.stringify(filler(pieceCharacters)).slice(1, -1) +
        String.raw`\udc00"}]}`,
    ],
    [
      "a string that ends in backslashes",
      `[${JSON.stringify("\\\\")},${JSON.stringify(big("z"))}]`,
    ],
  ];

  it.each(shapes)("reads %s in pieces as parseOutsideJson reads it whole", (_name, text) => {
    const parse = vi.spyOn(JSON, "parse");
    const read = finish(parseOutsideJsonSteps(text));
    // Read in pieces, never whole.
    const texts = parse.mock.calls.map(([parsed]) => parsed);
    expect(texts.length).toBeGreaterThan(1);
    expect(texts).not.toContain(mendLoneSurrogateEscapes(text));
    expect(read).toEqual(parseOutsideJson(text));
    expect(finish(parseOutsideJsonSteps(inParts(text, 1009)))).toEqual(read);
  });

  it("reads a text in parts as it reads it whole, wherever the parts end", () => {
    const text = String.raw`{"a\\":["\"{",{"b":"\\\\"}],"c\\\\":"\ud840]"}`;
    const whole = parseOutsideJson(text);
    for (let end = 0; end <= text.length; end += 1) {
      const parts = [text.slice(0, end), "", text.slice(end)];
      expect(finish(parseOutsideJsonSteps(parts)), parts.join("|")).toEqual(whole);
    }
  });

  const chapters = JSON.stringify({ novels: [{ chapters: [big("a"), big("b")] }] });
  it.each([
    ["cut short", chapters.slice(0, -3)],
    ["followed by more", `${chapters} x`],
    ["with a closer too many", `${chapters}}`],
    [
      "without a comma between two pieces",
      `[${JSON.stringify(big("a"))}${JSON.stringify(big("b"))}]`,
    ],
    ["with a string left open", `{"novels":[${JSON.stringify(big("a"))},"open`],
    ["with a bad key in a piece", JSON.stringify(big("a")).replace('"tag"', "tag")],
    ["with an unquoted key", "{novels:"],
    ["with a comma after a long list's last entry", `[${"1,".repeat(pieceCharacters)}]`],
    ["with two commas in a long list", `[${"1,".repeat(pieceCharacters)},1]`],
    ["with a comma before a long list's first entry", `[,${"1,".repeat(pieceCharacters)}1]`],
  ])("fails on text %s with the parser's own error", (_name, text) => {
    const { pieces, whole } = bothReads(text);
    expect("error" in whole).toBe(true);
    expect(pieces).toEqual(whole);
    expect(bothReads(inParts(text, 1009)).pieces).toEqual(whole);
  });

  /** `inner` inside `levels` lists. */
  const nested = (levels: number, inner = "") =>
    `${"[".repeat(levels)}${inner}${"]".repeat(levels)}`;

  it.each([
    ["empty lists as deep as allowed", nested(outsideJsonDepth)],
    [
      "a large piece at the deepest level",
      nested(outsideJsonDepth - 1, JSON.stringify(big("deep"))),
    ],
    ["brackets inside texts, which nest nothing", JSON.stringify({ t: "[{".repeat(5000) })],
  ])("reads %s", (_name, text) => {
    expect(finish(parseOutsideJsonSteps(text))).toEqual(JSON.parse(text));
    expect(finish(parseOutsideJsonSteps(inParts(text, 7)))).toEqual(JSON.parse(text));
  });

  // A value this deep would be read, and then every save of the workspace
  // holding it would fail: serialising it runs out of stack.
  it.each([
    ["one level deeper than allowed", nested(outsideJsonDepth + 1)],
    ["a member 100,000 levels deep", `{"novels":[],"x":${nested(100_000)}}`],
    ["deep nesting that never closes", "[".repeat(100_000)],
  ])("refuses %s before parsing it", (_name, text) => {
    const parse = vi.spyOn(JSON, "parse");
    for (const read of [text, inParts(text, 1009)]) {
      expect(() => finish(parseOutsideJsonSteps(read))).toThrow(
        new Error("JSON nested deeper than 256 levels"),
      );
    }
    expect(parse).not.toHaveBeenCalled();
  });
});
