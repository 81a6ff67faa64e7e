// The save's pieces: joined they are the document's JSON text, and a second
// save sends only the records whose text changed.

import { afterEach, describe, expect, it, vi } from "vitest";
import { finish } from "../workspace/steps";
import { DocumentPieces, framePacedSlices } from "./documentPieces";

/** Every piece text one DocumentPieces has handed over, as the back-end would hold it. */
const heldTexts = new WeakMap<DocumentPieces, Map<number, string>>();
async function serialise(pieces: DocumentPieces, value: unknown) {
  const document = await pieces.serialise(value);
  const held = heldTexts.get(pieces) ?? new Map<number, string>();
  heldTexts.set(pieces, held);
  for (const [number, text] of document.fresh) held.set(number, text);
  const text = document.parts
    .map((part) => (typeof part === "string" ? part : held.get(part)))
    .join("");
  return { ...document, text };
}

const chapter = (id: string, content: string) => ({ id, content, tags: ["甲", "乙"] });

function library() {
  return {
    novels: [
      {
        id: "n1",
        title: "长夜",
        dropped: undefined,
        chapters: [chapter("c1", '第一章\n"引号"'), chapter("c2", "第二章"), chapter("c3", "")],
        characters: [],
        coverDataUrl: "data:image/png;base64,AAAA",
      },
    ],
    generationTasks: [{ id: "t1", status: "done", result: { text: "结果" } }],
    preferences: { theme: "dark", autoBackupMinutes: 5 },
    activeNovelId: null,
  };
}

describe("DocumentPieces", () => {
  it.each<[string, unknown]>([
    ["a library", library()],
    [
      "values JSON.stringify drops, writes as null or converts",
      {
        novels: [{ chapters: [undefined, null, 1, "文字", [1, [2]], () => 0], skipped: () => 0 }],
        lists: [[], [new Date(0)], [{ toJSON: () => "自述" }]],
        date: new Date(0),
        nothing: undefined,
        gone: Symbol("s"),
        nan: Number.NaN,
      },
    ],
    [
      "a novel with long texts and objects of its own",
      {
        novels: [
          {
            id: "n1",
            outline: '大纲"引号"\n\u2028'.repeat(300),
            short: "短",
            report: { score: 1, items: [{ text: "项" }] },
            made: new Date(0),
            told: { toJSON: () => "自述".repeat(600) },
            chapters: [],
          },
        ],
      },
    ],
    ["a list at the top", [1, { a: 2 }]],
    ["text at the top", "只是文字"],
    ["null", null],
  ])("joins to JSON.stringify's text for %s", async (_name, value) => {
    const document = await serialise(new DocumentPieces(), value);
    expect(document.text).toBe(JSON.stringify(value));
    // Every piece the parts name is among the fresh ones, with its own text.
    const fresh = new Map(document.fresh);
    for (const part of document.parts) {
      if (typeof part === "number") expect(fresh.has(part)).toBe(true);
    }
  });

  it("sends a record again only when its text changed, and what the back-end lost", async () => {
    const pieces = new DocumentPieces();
    const first = library();
    const firstSave = await serialise(pieces, first);
    // Three chapters, the empty list has none, one task.
    expect(firstSave.fresh).toHaveLength(4);
    pieces.staged(firstSave.fresh);
    pieces.stored(firstSave.parts, 1);

    const [novel] = first.novels;
    const edited = {
      ...first,
      novels: [
        {
          ...novel,
          chapters: novel.chapters.map((c, i) => (i === 1 ? { ...c, content: "改" } : c)),
        },
      ],
    };
    const secondSave = await serialise(pieces, edited);
    expect(secondSave.text).toBe(JSON.stringify(edited));
    expect(secondSave.fresh.map(([, text]) => JSON.parse(text))).toEqual([
      { ...novel.chapters[1], content: "改" },
    ]);
    // The same record twice in one document is one piece, sent once.
    const twice = await serialise(pieces, {
      ...edited,
      generationTasks: [first.generationTasks[0], first.generationTasks[0]],
    });
    expect(twice.fresh).toHaveLength(1);
    expect(twice.text).toContain(
      `${JSON.stringify(first.generationTasks[0])},${JSON.stringify(first.generationTasks[0])}`,
    );

    // A record changed in place is sent again with its new text, never stored stale.
    pieces.staged(twice.fresh);
    edited.novels[0].chapters[0].content = "就地改";
    const inPlace = await serialise(pieces, edited);
    expect(inPlace.text).toBe(JSON.stringify(edited));
    expect(inPlace.fresh.map(([, text]) => JSON.parse(text).content)).toEqual(["就地改"]);

    // Staged pieces lost: the two changed chapters go again, under the stored basis.
    pieces.forgetStaged();
    const restaged = await pieces.serialise(edited);
    expect(restaged.fresh.map(([, text]) => JSON.parse(text).content)).toEqual(["就地改", "改"]);
    expect(restaged.basis).toBe(1);

    // Another document stored: every piece goes again, with no basis.
    pieces.forgetStored();
    const again = await pieces.serialise(edited);
    expect(again.fresh).toHaveLength(4);
    expect(again.basis).toBeNull();
  });

  it("keeps a novel's own objects and long texts as pieces: a chapter's change sends none of them again", async () => {
    const cover = `data:image/png;base64,${"QUJD".repeat(2000)}`;
    const outline = `全书大纲"第一部"\n${"雾港".repeat(600)}`;
    const report = { score: 82, items: [{ level: "warn", text: "第三章节奏偏慢" }] };
    const chapters = [chapter("c1", "第一章"), chapter("c2", "第二章")];
    const novel = {
      id: "n1",
      title: "长夜",
      summary: "短的摘要",
      outline,
      coverDataUrl: cover,
      bookAuditReport: report,
      chapters,
    };
    const pieces = new DocumentPieces();
    const first = await serialise(pieces, { novels: [novel] });
    expect(first.text).toBe(JSON.stringify({ novels: [novel] }));
    // Two chapters, the outline, the cover and the report; the short summary stays in the parts.
    expect(first.fresh.map(([, text]) => JSON.parse(text))).toEqual([
      outline,
      cover,
      report,
      ...chapters,
    ]);
    pieces.staged(first.fresh);
    pieces.stored(first.parts, 1);

    const stringify = vi.spyOn(JSON, "stringify");
    const edited = { novels: [{ ...novel, chapters: [chapters[0], chapter("c2", "改")] }] };
    const second = await serialise(pieces, edited);
    const serialised = stringify.mock.calls.map(([value]) => value);
    stringify.mockRestore();
    expect(second.text).toBe(JSON.stringify(edited));
    expect(second.fresh.map(([, text]) => JSON.parse(text).id)).toEqual(["c2"]);
    for (const value of [cover, outline, report]) expect(serialised).not.toContain(value);

    // A new cover is sent alone; the old one's piece is named no more.
    pieces.staged(second.fresh);
    const recovered = { novels: [{ ...edited.novels[0], coverDataUrl: `${cover}AA` }] };
    const third = await serialise(pieces, recovered);
    expect(third.text).toBe(JSON.stringify(recovered));
    expect(third.fresh.map(([, text]) => JSON.parse(text))).toEqual([`${cover}AA`]);
  });

  it.each<[string, (chapter: Record<string, unknown>) => void]>([
    ["a nested text", (c) => ((c.versions as Array<{ text: string }>)[0].text = "改")],
    ["a nested list's length", (c) => (c.tags as string[]).push("丙")],
    ["a list element", (c) => ((c.tags as string[])[1] = "丁")],
    ["a new field", (c) => (c.note = "新")],
    ["a removed field", (c) => delete c.tags],
    ["a field that becomes a list", (c) => (c.content = ["第一章"])],
    [
      "the order of its fields",
      (c) => {
        const { id, ...rest } = c;
        for (const key of Object.keys(c)) delete c[key];
        Object.assign(c, rest, { id });
      },
    ],
  ])("serialises a record again when %s changed in place, and no other", async (_case, change) => {
    const pieces = new DocumentPieces();
    const document = {
      novels: [
        {
          chapters: [
            { ...chapter("c1", "第一章"), versions: [{ text: "旧" }] },
            chapter("c2", "第二章"),
          ],
        },
      ],
    };
    const first = await serialise(pieces, document);
    pieces.staged(first.fresh);
    pieces.stored(first.parts, 1);
    const stringify = vi.spyOn(JSON, "stringify");
    change(document.novels[0].chapters[0]);
    const second = await serialise(pieces, document);
    const serialised = stringify.mock.calls.map(([value]) => value);
    stringify.mockRestore();
    expect(second.text).toBe(JSON.stringify(document));
    expect(second.fresh.map(([, text]) => JSON.parse(text).id)).toEqual(["c1"]);
    expect(serialised).not.toContain(document.novels[0].chapters[1]);
  });

  it("keeps the pieces a load read for records still equal to them, and notices a later change in place", async () => {
    // As the load parsed it: each chapter and the task from a piece of its own.
    const read = JSON.parse(JSON.stringify(library()));
    const readRecords: object[] = [...read.novels[0].chapters, read.generationTasks[0]];
    const records = new Map(readRecords.map((record, index) => [record, 41 + index]));
    const pieces = new DocumentPieces();
    heldTexts.set(
      pieces,
      new Map(readRecords.map((record, index) => [41 + index, JSON.stringify(record)])),
    );

    // What the page made of it: other objects that share lists with what was
    // read, one of them changed.
    const [c1, c2, c3] = read.novels[0].chapters;
    const loaded = {
      ...read,
      novels: [{ ...read.novels[0], chapters: [{ ...c1 }, { ...c2 }, { ...c3, content: "新写" }] }],
      generationTasks: [{ ...read.generationTasks[0] }],
    };
    finish(pieces.adoptSteps(loaded, read, records, [41, 42, 43, 44], 7));
    const document = await serialise(pieces, loaded);
    expect(document.text).toBe(JSON.stringify(loaded));
    expect(document.basis).toBe(7);
    expect(document.fresh.map(([number, text]) => [number > 44, JSON.parse(text).id])).toEqual([
      [true, "c3"],
    ]);
    expect(document.parts.filter((part) => typeof part === "number")).toEqual([
      41,
      42,
      document.fresh[0][0],
      44,
    ]);

    // The first chapter's list is the one that was read: changed in place, it is sent.
    pieces.staged(document.fresh);
    loaded.novels[0].chapters[0].tags.push("丙");
    const next = await serialise(pieces, loaded);
    expect(next.text).toBe(JSON.stringify(loaded));
    expect(next.fresh.map(([, text]) => JSON.parse(text).id)).toEqual(["c1"]);
  });

  it.each(["serialised", "read by the load"])(
    "writes of a document parsed anew only what differs from the last one %s",
    async (how) => {
      const [novel] = library().novels;
      const last = {
        ...library(),
        novels: [
          {
            ...novel,
            chapters: [...novel.chapters, chapter("c4", "第四章")],
            bookAuditReport: { score: 1 },
          },
        ],
        characters: [{ name: "甲" }, { name: "乙" }, { name: "丙" }],
      };
      const pieces = new DocumentPieces();
      if (how === "serialised") {
        const first = await serialise(pieces, last);
        pieces.staged(first.fresh);
        pieces.stored(first.parts, 1);
      } else {
        const records = [...last.novels[0].chapters, ...last.characters, last.generationTasks[0]];
        const numbers = new Map<object, number>(
          records.map((record, index) => [record, index + 1]),
        );
        heldTexts.set(
          pieces,
          new Map(records.map((record, index) => [index + 1, JSON.stringify(record)])),
        );
        finish(pieces.adoptSteps(last, last, numbers, [...numbers.values()], 1));
      }

      // A backup of it restored: every object new, the chapters in another
      // order (found by their ids), one edited and one added; the characters
      // (no ids) found by their places, two of them swapped.
      const restored = JSON.parse(JSON.stringify(last)) as typeof last;
      const [c1, c2, c3, c4] = restored.novels[0].chapters;
      restored.novels[0].chapters = [c4, c3, { ...c2, content: "改" }, c1, chapter("c9", "新")];
      restored.characters = [
        restored.characters[1],
        restored.characters[0],
        restored.characters[2],
      ];
      const stringify = vi.spyOn(JSON, "stringify");
      const document = await serialise(pieces, restored);
      const serialised = stringify.mock.calls.map(([value]) => value);
      stringify.mockRestore();
      expect(document.text).toBe(JSON.stringify(restored));
      expect(document.fresh.map(([, text]) => JSON.parse(text))).toEqual([
        restored.novels[0].chapters[2],
        restored.novels[0].chapters[4],
        // The load read no piece of its own for it.
        ...(how === "serialised" ? [] : [restored.novels[0].bookAuditReport]),
        { name: "乙" },
        { name: "甲" },
      ]);
      expect(serialised).not.toContain(c1);

      // The records it kept pieces for are its own: one changed in place is
      // sent again, and a change to the last document's records is not its.
      pieces.staged(document.fresh);
      pieces.stored(document.parts, 2);
      c1.content = "就地改";
      last.novels[0].chapters[2].content = "旧文档里改";
      const next = await serialise(pieces, restored);
      expect(next.text).toBe(JSON.stringify(restored));
      expect(next.fresh.map(([, text]) => JSON.parse(text).content)).toEqual(["就地改"]);
    },
  );

  it("sends the records of a large load changed right after it, also through objects shared with what was read", async () => {
    const read = {
      novels: [
        {
          chapters: Array.from({ length: 3000 }, (_, index) =>
            chapter(`c${index}`, "字".repeat(3000)),
          ),
        },
      ],
    };
    const records = new Map<object, number>(
      read.novels[0].chapters.map((record, index) => [record, index + 1]),
    );
    const pieces = new DocumentPieces();
    heldTexts.set(
      pieces,
      new Map(read.novels[0].chapters.map((record, index) => [index + 1, JSON.stringify(record)])),
    );
    const loaded = {
      novels: [{ chapters: read.novels[0].chapters.map((record) => ({ ...record })) }],
    };
    finish(pieces.adoptSteps(loaded, read, records, [...records.values()], 7));
    // The first chapter's own text, and a list the last one shares with what was read.
    loaded.novels[0].chapters[0].content = "改";
    loaded.novels[0].chapters[2999].tags.push("丙");
    const document = await serialise(pieces, loaded);
    expect(document.text).toBe(JSON.stringify(loaded));
    expect(document.fresh.map(([, text]) => JSON.parse(text).id).sort()).toEqual(["c0", "c2999"]);
  });

  describe("pausing for the page's frames", () => {
    const never = () => 0;
    const setVisibility = (state: DocumentVisibilityState) =>
      Object.defineProperty(document, "visibilityState", { value: state, configurable: true });
    afterEach(() => {
      vi.restoreAllMocks();
      setVisibility("visible");
    });

    it("starts only after a frame, never in the task that asked", async () => {
      const frames: FrameRequestCallback[] = [];
      vi.spyOn(window, "requestAnimationFrame").mockImplementation((callback) => {
        frames.push(callback);
        return frames.length;
      });
      let done = false;
      const serialising = new DocumentPieces().serialise(library()).then(() => (done = true));
      await new Promise((resolve) => setTimeout(resolve, 20));
      expect(done).toBe(false);
      frames.splice(0).forEach((callback) => callback(performance.now()));
      await serialising;
    });

    it("does not wait for frames a hidden page never paints", async () => {
      vi.spyOn(window, "requestAnimationFrame").mockImplementation(never);
      setVisibility("hidden");
      await new DocumentPieces().serialise(library());

      // Hidden while it waits for a frame.
      setVisibility("visible");
      const serialising = new DocumentPieces().serialise(library());
      setVisibility("hidden");
      document.dispatchEvent(new Event("visibilitychange"));
      await serialising;
    });
  });

  it("waits for painted frames in its first slices only: a long save then takes the page's turns", async () => {
    let framesAsked = 0;
    vi.spyOn(window, "requestAnimationFrame").mockImplementation((callback) => {
      framesAsked += 1;
      setTimeout(() => callback(performance.now()), 30);
      return framesAsked;
    });
    let turns = 0;
    const countTurns = (event: MessageEvent) => {
      if (String(event.data).startsWith("inkmeadow-turn-")) turns += 1;
    };
    window.addEventListener("message", countTurns);
    const big = {
      novels: [
        {
          chapters: Array.from({ length: 800 }, (_, index) => ({
            ...chapter(`c${index}`, "字".repeat(3000)),
            versions: [{ content: "甲".repeat(3000) }, { content: "乙".repeat(3000) }],
          })),
        },
      ],
    };
    const document = await serialise(new DocumentPieces(), big);
    window.removeEventListener("message", countTurns);
    vi.restoreAllMocks();
    expect(document.text).toBe(JSON.stringify(big));
    // One frame before it starts, one after each of its first slices.
    expect(framesAsked).toBeLessThanOrEqual(framePacedSlices + 1);
    expect(turns).toBeGreaterThan(0);
  });

  it("pauses while serialising a large document, so the page can paint", async () => {
    const big = {
      novels: [
        {
          chapters: Array.from({ length: 3000 }, (_, index) =>
            chapter(`c${index}`, "字".repeat(3000)),
          ),
        },
      ],
    };
    let ticks = 0;
    const ticking = setInterval(() => (ticks += 1), 0);
    const document = await serialise(new DocumentPieces(), big);
    clearInterval(ticking);
    expect(document.text).toBe(JSON.stringify(big));
    expect(ticks).toBeGreaterThan(0);
  });
});
