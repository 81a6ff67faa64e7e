import { describe, expect, it } from "vitest";
import { markedParts } from "./markedParts";

const shown = (snippet: string, query: string) =>
  markedParts(snippet, query)
    .map((part) => (part.marked ? `[${part.text}]` : part.text))
    .join("");

describe("markedParts", () => {
  it.each([
    ["every occurrence", "…灯塔下，灯塔外…", "灯塔", "…[灯塔]下，[灯塔]外…"],
    ["the query trimmed", "灯塔下", " 灯塔 ", "[灯塔]下"],
    [
      "any case, as written",
      "The Lighthouse and LIGHTHOUSE",
      "lighthouse",
      "The [Lighthouse] and [LIGHTHOUSE]",
    ],
    ["nothing for a query of spaces", "灯塔", "  ", "灯塔"],
    ["nothing where the snippet lacks it", "雾港", "灯塔", "雾港"],
    ["a match at either end", "旧信与旧信", "旧信", "[旧信]与[旧信]"],
    [
      "where lower-casing lengthens a character before or in the match",
      "İstanbul 的灯塔，İzmir",
      "灯塔，izmir".replace("i", "İ").toLocaleLowerCase(),
      "İstanbul 的[灯塔，İzmir]",
    ],
    [
      "a query copied across paragraphs, as the snippet shows its white space",
      "…他推开门。 雨停了…",
      "他推开门。\n\u3000\u3000雨停了",
      "…[他推开门。 雨停了]…",
    ],
  ])("marks %s", (_case, snippet, query, expected) => {
    expect(shown(snippet, query)).toBe(expected);
  });
});
