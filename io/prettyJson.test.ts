import { describe, expect, it } from "vitest";
import { chapter, novel, workspace } from "../store/workspace/testing/fixtures";
import { prettyJsonParts } from "./prettyJson";

const pretty = async (value: unknown) => (await prettyJsonParts(value)).join("");

describe("prettyJsonParts", () => {
  it("joins to JSON.stringify's indented text, at every depth", async () => {
    const deep = { a: { b: { c: { d: { e: [1, { f: "六层" }] } } } } };
    const cases: Array<[string, unknown]> = [
      ["a library", workspace([novel("n1", { chapters: [chapter("c1", 1), chapter("c2", 2)] })])],
      ["nesting past the depth written whole", deep],
      ["empty containers", { list: [], object: {}, nested: [[], {}, [[]]] }],
      [
        "members JSON leaves out, entries it writes as null",
        { gone: undefined, run: () => 1, kept: 1, list: [undefined, () => 1, 2] },
      ],
      ["an object whose members all go", { gone: undefined }],
      ["toJSON", { when: new Date(0), list: [new Date(1)] }],
      ["texts that need escapes", { "键\n": '行一\n行二\t"引号"\\', emoji: "🌧\u2028" }],
      ["numbers and literals", [0, -1.5, 1e21, NaN, Infinity, true, false, null]],
      ["a text alone", "雨"],
      ["null alone", null],
      ["a list alone", [[1, [2, [3, [4, [5]]]]]]],
    ];
    for (const [name, value] of cases) {
      expect(await pretty(value), name).toBe(JSON.stringify(value, null, 2));
    }
    expect(await prettyJsonParts(undefined)).toEqual([]);
  });

  it("hands a long document over in several parts", async () => {
    const chapters = Array.from({ length: 300 }, (_, index) =>
      chapter(`c${index}`, index + 1, { content: `<p>${"潮声旧信，".repeat(400)}</p>` }),
    );
    const library = workspace([novel("n1", { chapters })]);
    const parts = await prettyJsonParts(library);
    expect(parts.length).toBeGreaterThan(2);
    expect(parts.join("")).toBe(JSON.stringify(library, null, 2));
  });
});
