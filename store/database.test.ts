import { afterEach, describe, expect, it, vi } from "vitest";
import { DatabaseHandle, jsonPieceLength, rawTextPartLength, type SlicedValue } from "./database";

interface Call {
  cmd: string;
  args: Record<string, unknown>;
  /** The raw text that went beside the arguments, if any (a list of texts joined). */
  text?: string | string[];
}

/** A desktop shell whose SQL plugin answers from `answer`. */
function fakeShell(answer: (call: Call) => { ok?: unknown; err?: string }): Call[] {
  const calls: Call[] = [];
  window.__INKMEADOW_IPC__ = {
    invoke: async (cmd, argsJson, text) => {
      const call: Call = { cmd, args: JSON.parse(argsJson) as Record<string, unknown> };
      if (text !== undefined) call.text = text;
      calls.push(call);
      return { ...answer(call), sent: {} };
    },
    registerChannel: () => {},
    unregisterChannel: () => {},
  };
  return calls;
}

afterEach(() => {
  delete window.__INKMEADOW_IPC__;
});

describe("DatabaseHandle", () => {
  it("loads by URL and keeps the answered text as its path", async () => {
    const calls = fakeShell(({ args }) => ({ ok: args.db }));
    const db = await DatabaseHandle.load("sqlite:inkmeadow.db");
    expect(db.path).toBe("sqlite:inkmeadow.db");
    expect(calls).toEqual([{ cmd: "plugin:sql|load", args: { db: "sqlite:inkmeadow.db" } }]);
  });

  it("gets a handle without calling the back-end", () => {
    const calls = fakeShell(() => ({ ok: null }));
    expect(DatabaseHandle.get("sqlite:x.db").path).toBe("sqlite:x.db");
    expect(calls).toHaveLength(0);
  });

  it("turns the execute pair into rowsAffected and lastInsertId", async () => {
    const calls = fakeShell(() => ({ ok: [2, 41] }));
    const db = DatabaseHandle.get("sqlite:inkmeadow.db");
    await expect(db.execute("UPDATE novels SET title = $1", ["雪夜"])).resolves.toEqual({
      rowsAffected: 2,
      lastInsertId: 41,
    });
    await db.execute("DELETE FROM novels");
    expect(calls.map((call) => call.args)).toEqual([
      { db: "sqlite:inkmeadow.db", query: "UPDATE novels SET title = $1", values: ["雪夜"] },
      { db: "sqlite:inkmeadow.db", query: "DELETE FROM novels", values: [] },
    ]);
    expect(calls.every((call) => call.cmd === "plugin:sql|execute")).toBe(true);
  });

  it("answers the selected rows as the bridge sent them", async () => {
    const rows = [{ id: "n1", title: "雪夜长歌" }];
    const calls = fakeShell(() => ({ ok: rows }));
    const db = DatabaseHandle.get("sqlite:inkmeadow.db");
    await expect(db.select("SELECT id, title FROM novels WHERE id = ?", ["n1"])).resolves.toEqual(
      rows,
    );
    expect(calls[0]).toEqual({
      cmd: "plugin:sql|select",
      args: {
        db: "sqlite:inkmeadow.db",
        query: "SELECT id, title FROM novels WHERE id = ?",
        values: ["n1"],
      },
    });
  });

  it("stages pieces as one raw text beside their lengths in UTF-16 units", async () => {
    const calls = fakeShell(() => ({ ok: true }));
    await DatabaseHandle.get("sqlite:inkmeadow.db").stage("page-a", [
      [3, '{"title":"雨夜😀"}'],
      [9, ""],
      [4, '"\\\\"'],
    ]);
    expect(calls).toEqual([
      {
        cmd: "plugin:sql|stage",
        args: {
          session: "page-a",
          lengths: [
            [3, 16],
            [9, 0],
            [4, 4],
          ],
        },
        text: '{"title":"雨夜😀"}"\\\\"',
      },
    ]);
  });

  it("stages a long raw text as a list of texts, whole pieces each, none longer than a part unless one piece is", async () => {
    const calls = fakeShell(() => ({ ok: true }));
    const piece = (number: number, length: number): [number, string] => [
      number,
      String.fromCharCode(0x4e00 + number).repeat(length),
    ];
    const third = Math.floor(rawTextPartLength / 3);
    const pieces = [
      piece(1, third),
      piece(2, third),
      piece(3, third),
      piece(4, third),
      piece(5, rawTextPartLength * 2),
      piece(6, 10),
    ];
    await DatabaseHandle.get("sqlite:inkmeadow.db").stage("page-a", pieces);
    const text = calls[0].text as string[];
    expect(text.map((part) => part.length)).toEqual([third * 3, third, rawTextPartLength * 2, 10]);
    expect(text.join("")).toBe(pieces.map(([, each]) => each).join(""));
    expect(calls[0].args.lengths).toEqual(pieces.map(([number, each]) => [number, each.length]));
  });

  it("closes the named pool, or every pool without an argument", async () => {
    const calls = fakeShell(() => ({ ok: true }));
    const db = DatabaseHandle.get("sqlite:inkmeadow.db");
    await expect(db.close()).resolves.toBe(true);
    await db.close("sqlite:other.db");
    expect(calls.map((call) => call.args)).toEqual([{}, { db: "sqlite:other.db" }]);
  });

  it("rejects with the bridge's error text", async () => {
    fakeShell(({ args }) => ({ err: `database ${String(args.db)} not loaded` }));
    await expect(DatabaseHandle.get("sqlite:x.db").select("SELECT 1")).rejects.toBe(
      "database sqlite:x.db not loaded",
    );
    await expect(DatabaseHandle.load("sqlite:x.db")).rejects.toBe(
      "database sqlite:x.db not loaded",
    );
  });

  describe("executeInSlices", () => {
    /** The JSON texts of the arguments the page sent, in order. */
    function argsTexts(): string[] {
      const texts: string[] = [];
      window.__INKMEADOW_IPC__ = {
        invoke: async (_cmd, argsJson) => {
          texts.push(argsJson);
          return { ok: [1, 0], sent: {} };
        },
        registerChannel: () => {},
        unregisterChannel: () => {},
      };
      return texts;
    }

    const pair = "😀";
    const cases: Array<[string, SlicedValue[]]> = [
      ["no values", []],
      ["numbers", [0, -3, 2.5, 1e21, Number.NaN]],
      ["quotes, backslashes and control characters", ['"雨\\夜"\n\t\u0001\u2028', ""]],
      ["lone surrogates", ["\ud800甲\udc00", "\udbff"]],
      [
        "a pair across each cut of pieces",
        [`${"甲".repeat(jsonPieceLength - 1)}${pair}${"乙".repeat(jsonPieceLength - 2)}${pair}`],
      ],
      ["a lone high surrogate at a cut", [`${"甲".repeat(jsonPieceLength - 1)}\ud800乙`]],
      ["long texts beside short values", ["[1]", "丙".repeat(3 * jsonPieceLength + 5), 7]],
      ["texts given as lists", [[], [""], ["[", "", "1]"], ["甲\\", '"乙']]],
      [
        "a pair across two texts of a list",
        [
          ["甲\ud83d", "\ude00乙"],
          ["\ud83d", "\ude00"],
        ],
      ],
      [
        "a lone high surrogate ending a list and a text of it",
        [
          ["甲", "\ud800"],
          ["\ud800", "乙"],
        ],
      ],
      [
        "a pair across a text of a list and a cut of pieces",
        [[`${"甲".repeat(jsonPieceLength - 1)}\ud83d`, `\ude00${"乙".repeat(jsonPieceLength)}`]],
      ],
    ];

    it.each(cases)("sends the arguments execute sends: %s", async (_name, values) => {
      const texts = argsTexts();
      const db = DatabaseHandle.get("sqlite:inkmeadow.db");
      const query = 'INSERT INTO t (a) VALUES ($1) -- "引"';
      await expect(db.executeInSlices(query, values)).resolves.toEqual({
        rowsAffected: 1,
        lastInsertId: 0,
      });
      await db.execute(
        query,
        values.map((value) => (typeof value === "object" ? value.join("") : value)),
      );
      expect(texts).toHaveLength(2);
      expect(texts[0]).toBe(texts[1]);
    });

    it("gives the page turns while it makes a long text's JSON, and reports the bridge's error", async () => {
      let now = 0;
      // Every slice outlasts its time: each piece of text is a slice of its own.
      vi.spyOn(performance, "now").mockImplementation(() => (now += 100));
      const turns = vi.spyOn(window, "postMessage");
      fakeShell(() => ({ err: "disk full" }));
      await expect(
        DatabaseHandle.get("sqlite:x.db").executeInSlices("SELECT $1", [
          "丁".repeat(4 * jsonPieceLength),
        ]),
      ).rejects.toBe("disk full");
      expect(turns.mock.calls.length).toBeGreaterThanOrEqual(4);
    });
  });
});
