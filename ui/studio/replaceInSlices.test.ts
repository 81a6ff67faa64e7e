import { describe, expect, it } from "vitest";
import { afterTurn } from "../../store/persistence/slices";
import { chapter, novel } from "../../store/workspace/testing/fixtures";
import type { Chapter, Novel } from "../../store/workspace/types";
import { replaceAcrossBook, type ReplaceResult } from "./findReplace";
import { replaceInSlices } from "./replaceInSlices";

const now = "2026-03-01T00:00:00.000Z";
const ids = () => {
  let next = 0;
  return () => `id-${++next}`;
};

/** A book of `count` chapters of 3,000 characters, the word in every other one. */
function longBook(count: number): Novel {
  const paragraph = "潮水退去，码头上只剩风声与远处的钟声。".repeat(8);
  return novel("n", {
    chapters: Array.from({ length: count }, (_, i) =>
      chapter(`c${i + 1}`, i + 1, {
        content: `<p>${paragraph}${i % 2 ? "灯塔" : "灯楼"}</p>`.repeat(20),
        versions: [{ id: `v${i}`, label: "旧", content: "<p>旧</p>", createdAt: now }],
      }),
    ),
  });
}

/** The novel as the page holds it, and the updates written to it. */
function heldBook(start: Novel) {
  const held = { novel: start as Novel | undefined, updates: 0 };
  return {
    held,
    book: {
      current: () => held.novel,
      update: (change: (novel: Novel) => Novel) => {
        held.updates += 1;
        if (held.novel) held.novel = change(held.novel);
      },
    },
  };
}

const withChapter = (book: Novel, number: number, change: Partial<Chapter>): Novel => ({
  ...book,
  chapters: book.chapters.map((item) => (item.number === number ? { ...item, ...change } : item)),
});

describe("replacing over the book in slices", () => {
  it("gives the page back while it walks a long book, and writes what the walk at once writes", async () => {
    const start = longBook(1500);
    const { held, book } = heldBook(start);
    let finished = false;
    const running = replaceInSlices(book, "灯塔", "灯楼", now, ids()).then((result) => {
      finished = true;
      return result;
    });
    await afterTurn();
    expect(finished).toBe(false);
    expect(held.novel).toBe(start);
    const result = await running;
    const atOnce = replaceAcrossBook(start, "灯塔", "灯楼", now, ids());
    expect(held.novel).toEqual(atOnce.novel);
    expect(result).toEqual(atOnce);
    expect([result?.replaced, result?.chapters, held.updates]).toEqual([15000, 750, 1]);
  });

  const book = () =>
    novel("n", {
      chapters: [
        chapter("c1", 1, { content: "<p>潮声</p>" }),
        chapter("c2", 2, { content: "<p>潮声与潮声</p>" }),
        chapter("c3", 3, { content: "<p>无关</p>" }),
      ],
    });

  it.each<[string, (novel: Novel) => Novel, (result: Novel) => void]>([
    [
      "a walked chapter edited: the newer text is replaced and kept as the version",
      (current) => withChapter(current, 1, { content: "<p>新写的潮声，潮声</p>" }),
      (result) => {
        expect(result.chapters[0].content).toBe("<p>新写的浪声，浪声</p>");
        expect(result.chapters[0].versions.map((item) => item.content)).toEqual([
          "<p>新写的潮声，潮声</p>",
        ]);
      },
    ],
    [
      "the word written into a chapter that had none",
      (current) => withChapter(current, 3, { content: "<p>潮声起</p>" }),
      (result) => {
        expect(result.chapters[2].content).toBe("<p>浪声起</p>");
        expect(result.chapters[2].versions).toHaveLength(1);
      },
    ],
    [
      "a chapter locked meanwhile stays as it is",
      (current) => withChapter(current, 2, { locked: true }),
      (result) => {
        expect(result.chapters[1]).toMatchObject({ content: "<p>潮声与潮声</p>", versions: [] });
      },
    ],
    [
      "a chapter deleted meanwhile stays deleted",
      (current) => ({ ...current, chapters: current.chapters.slice(1) }),
      (result) => {
        expect(result.chapters.map((item) => item.id)).toEqual(["c2", "c3"]);
      },
    ],
  ])("%s", async (_, change, check) => {
    const { held, book: replaced } = heldBook(book());
    const next = ids();
    // The change reaches the page while the walk reads the first chapter.
    let pending: ((novel: Novel) => Novel) | null = change;
    const makeId = () => {
      if (pending && held.novel) held.novel = pending(held.novel);
      pending = null;
      return next();
    };
    const result = await replaceInSlices(replaced, "潮声", "浪声", now, makeId);
    check(held.novel!);
    expectSameAsAtOnce(held.novel!, result, change(book()));
  });

  it("meets a change still on its way to the page in the update itself", async () => {
    const start = book();
    const edited = withChapter(start, 3, { content: "<p>潮声起</p>" });
    let written: Novel | undefined;
    const result = await replaceInSlices(
      { current: () => start, update: (change) => (written = change(edited)) },
      "潮声",
      "浪声",
      now,
      ids(),
    );
    expect(written!.chapters[2].content).toBe("<p>浪声起</p>");
    expect(written!.chapters[0].versions).toHaveLength(1);
    expect(result).toMatchObject({ replaced: 3, chapters: 2 });
  });

  it("writes nothing when the novel is gone before the walk ends", async () => {
    const { held, book: replaced } = heldBook(book());
    const makeId = () => {
      held.novel = undefined;
      return "id";
    };
    expect(await replaceInSlices(replaced, "潮声", "浪声", now, makeId)).toBeNull();
    expect(held.updates).toBe(0);
  });
});

/**
 * The written novel holds what replacing at once over `changed` (the novel
 * as it stood when it was written) holds: the same texts and time stamps, one
 * version per changed chapter, each with an id of its own; and the count said.
 */
function expectSameAsAtOnce(written: Novel, result: ReplaceResult | null, changed: Novel) {
  const expected = replaceAcrossBook(changed, "潮声", "浪声", now, ids());
  const withoutIds = (item: Novel) =>
    item.chapters.map((entry) => ({
      ...entry,
      versions: entry.versions.map(({ id: _, ...version }) => version),
    }));
  expect(withoutIds(written)).toEqual(withoutIds(expected.novel));
  expect(result).toMatchObject({ replaced: expected.replaced, chapters: expected.chapters });
  const versionIds = written.chapters.flatMap((item) => item.versions.map((entry) => entry.id));
  expect(new Set(versionIds).size).toBe(versionIds.length);
}
