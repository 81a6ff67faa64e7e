import { describe, expect, it } from "vitest";
import { bytesPerSlice, readFileTextParts } from "./fileText";

describe("readFileTextParts", () => {
  // "夜" is three bytes in UTF-8: one more byte before it puts it across the end of a slice.
  const across = new TextEncoder().encode(`${"a".repeat(bytesPerSlice - 1)}夜${"b".repeat(10)}`);
  it.each([
    ["a character across the end of a slice", [across]],
    ["bytes that are no UTF-8, also at the end", [new Uint8Array([0x7b, 0xff, 0x7d, 0xe5, 0xa4])]],
    ["nothing", []],
  ])("reads a file with %s as Blob.text() reads it", async (_name, parts) => {
    const file = new Blob(parts);
    expect((await readFileTextParts(file)).join("")).toBe(await file.text());
  });

  it("drops a byte order mark, as the File API's text() does", async () => {
    const file = new Blob([new Uint8Array([0xef, 0xbb, 0xbf]), "{}"]);
    expect((await readFileTextParts(file)).join("")).toBe("{}");
  });
});
