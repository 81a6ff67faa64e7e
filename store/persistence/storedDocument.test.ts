// Reading the stored document through the program's real SQL bridge while
// other page loads store theirs, and the bound on what its parts may join into.

import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { RealSqlBridge } from "../testing/realSqlBridge";
import { databaseUrl } from "../workspace/constants";
import { readStoredDocument, readStoredText, UnjoinableDocumentError } from "./storedDocument";

let db: RealSqlBridge;

beforeEach(() => {
  db = new RealSqlBridge();
});

afterEach(async () => {
  await db.stop();
});

/** Stores a document of `parts` with `pieces` as the page load `session` would. */
async function store(
  session: string,
  pieces: Array<[number, string]>,
  parts: Array<number | string>,
  savedAt: string,
) {
  await db.call("stage", { session, pieces });
  await db.call("store_document", { db: databaseUrl, session, parts, basis: null, savedAt });
}

/** A list of `count` records, one piece each, numbered from 1. */
function listOf(count: number, text: (index: number) => string) {
  const pieces: Array<[number, string]> = [];
  const parts: Array<number | string> = ["["];
  for (let index = 0; index < count; index += 1) {
    if (index > 0) parts.push(",");
    pieces.push([index + 1, JSON.stringify({ text: text(index) })]);
    parts.push(index + 1);
  }
  parts.push("]");
  return { pieces, parts };
}

describe("readStoredText", () => {
  it.each([
    ["a later time", "2026-03-01T10:00:01.000Z"],
    ["the same millisecond", "2026-03-01T10:00:00.000Z"],
  ])(
    "never joins pieces of two documents when another page load stores its own under the same numbers at %s",
    async (_case, secondSavedAt) => {
      // More pieces than one call asks for, so the read takes several calls.
      const first = listOf(200, () => "甲");
      await store("page-a", first.pieces, first.parts, "2026-03-01T10:00:00.000Z");
      const second = listOf(200, () => "乙");
      let piecesCalls = 0;
      const reader = {
        select: async <T>(query: string, values: unknown[] = []) => {
          if (query.includes("FROM workspace_pieces") && ++piecesCalls === 2) {
            // Between the first answer and the second, page b stores its document.
            await store("page-b", second.pieces, second.parts, secondSavedAt);
          }
          return db.select<T>(query, values as never);
        },
      };
      const read = await readStoredText(reader);
      const texts = JSON.parse(read?.text ?? "[]").map((record: { text: string }) => record.text);
      expect(new Set(texts)).toEqual(new Set(["乙"]));
      expect(read?.generation).toBe(2);
    },
  );

  it.each<[string, Array<[number, string]>, Array<number | string>, boolean]>([
    [
      "records in lists, one named twice",
      [
        [1, '{"id":"c1","tags":["甲"]}'],
        [2, '{"id":"c2","__proto__":{"x":1}}'],
        [3, "[1,[2]]"],
        [4, '"文字"'],
      ],
      ['{"novels":[{"chapters":[', 1, ",", 2, ",", 1, "]},", 3, '],"note":', 4, "}"],
      true,
    ],
    [
      "pieces that are no value alone",
      [
        [1, '{"a":'],
        [2, "1}"],
      ],
      [1, 2],
      false,
    ],
    ["a piece inside a text of the parts", [[1, "1"]], ['["abc', 1, 'def"]'], false],
    ["a piece that continues a number", [[1, "3"]], ["[1", 1, "]"], false],
    [
      "two pieces with nothing between",
      [
        [1, "1"],
        [2, "2"],
      ],
      ["[", 1, 2, "]"],
      false,
    ],
  ])("reads %s as the joined text would parse", async (_case, pieces, parts, piecewise) => {
    await store("page-a", pieces, parts, "t1");
    const joined = (await readStoredText(db))?.text ?? "";
    const read = await readStoredDocument(db);
    expect(read && "value" in read).toBe(piecewise);
    if (!read || !("value" in read)) {
      expect(read?.text).toBe(joined);
      return;
    }
    expect(read.value).toEqual(JSON.parse(joined));
    expect(
      Object.keys((read.value as { novels: Array<{ chapters: object[] }> }).novels[0].chapters[1]),
    ).toEqual(["id", "__proto__"]);
    // Each object read from a piece stands at its place with its number, and
    // a piece named twice gives two objects.
    const [c1, c2, c1again] = (read.value as { novels: Array<{ chapters: object[] }> }).novels[0]
      .chapters;
    expect(c1again).not.toBe(c1);
    expect([c1, c2, c1again].map((record) => read.records.get(record))).toEqual([1, 2, 1]);
    expect(read.stored.sort()).toEqual([1, 2, 3, 4]);
  });

  it.each([
    ["a few pieces", 3, 1],
    ["as many pieces as a call asks for", 64, 1],
    ["more pieces than a call asks for", 200, 4],
  ])(
    "reads a document of %s with its row, the rest in calls of their own",
    async (_case, count, calls) => {
      const { pieces, parts } = listOf(count, (index) => `第${index}章`);
      await store("page-a", pieces, parts, "t1");
      const queries: string[] = [];
      const reader = {
        select: <T>(query: string, values: unknown[] = []) => {
          queries.push(query);
          return db.select<T>(query, values as never);
        },
      };
      const read = await readStoredDocument(reader);
      expect(read && "value" in read && read.value).toEqual(
        Array.from({ length: count }, (_, index) => ({ text: `第${index}章` })),
      );
      expect(read && "stored" in read && read.stored).toHaveLength(count);
      expect(queries).toHaveLength(calls);
    },
  );

  it.each([
    ["exactly the bound", [1, 1, 1, 1, 1, 1, 1, 1, 1, "y".repeat(100)], null],
    ["one piece named too often", Array(11).fill(1), "the document"],
    ["a piece past the texts", ["y".repeat(950), 1], "the document"],
  ])("holds a joined text to its bound: %s", async (_case, parts, refused) => {
    await store("page-a", [[1, "x".repeat(100)]], parts, "t1");
    const read = readStoredText(db, 1000);
    if (refused === null) {
      expect((await read)?.text).toHaveLength(1000);
    } else {
      await expect(read).rejects.toThrow(UnjoinableDocumentError);
      await expect(read).rejects.toThrow(
        "存储的工作区数据过大：the document would take more than 1000 characters",
      );
    }
  });

  it.each([
    ["readStoredText", readStoredText],
    ["readStoredDocument", readStoredDocument],
  ])(
    "%s holds a document stored whole to the bound before reading any of it",
    async (_name, readStored) => {
      await db.execute(
        "INSERT INTO workspace_state (id, payload, updated_at) VALUES (1, $1, 't0')",
        ["z".repeat(1001)],
      );
      const queries: string[] = [];
      const reader = {
        select: <T>(query: string, values: unknown[] = []) => {
          queries.push(query);
          return db.select<T>(query, values as never);
        },
      };
      await expect(readStored(reader, 1000)).rejects.toThrow("存储的工作区数据过大");
      expect(queries.filter((query) => query.includes("substr(payload"))).toEqual([]);
      const read = await readStored(db, 1001);
      expect(read && "text" in read && read.text).toBe("z".repeat(1001));
    },
  );
});
