import { cleanup, fireEvent, render } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { makeChapter, makeNovel } from "../../engine/testing/novelFixture";
import type { Chapter, Novel } from "../../store/workspace/types";
import { ChapterListColumn, type ChapterListColumnProps } from "./ChapterListColumn";

afterEach(cleanup);

// 120 chapters: three blocks of rows (50, 50, 20).
const chapters = Array.from({ length: 120 }, (_, index) =>
  makeChapter(index + 1, { content: `<p>${"字".repeat(index + 1)}</p>` }),
);
const novel = makeNovel({ chapters });

const replaced = (at: number, fields: Partial<Chapter>): Novel => ({
  ...novel,
  chapters: novel.chapters.map((chapter, index) =>
    index === at ? { ...chapter, ...fields } : chapter,
  ),
});

// The root hands the list the same handler from render to render.
const select = vi.fn();

function props(shown: Novel, open: Chapter, selectChapter = select): ChapterListColumnProps {
  return {
    novel: shown,
    chapter: open,
    busy: false,
    selectChapter,
    onNewChapter: vi.fn(),
    onNewVolume: vi.fn(),
    onDuplicate: vi.fn(),
    onDelete: vi.fn(),
    collapsed: new Set(),
    setCollapsed: vi.fn(),
  };
}

/** Each row as the list shows it: number, count and title, and whether it is the open one. */
const rows = () =>
  [...document.querySelectorAll(".chapter-row")].map(
    (row) => `${row.textContent}${row.classList.contains("active") ? " *" : ""}`,
  );

/** The rows a list of `shown` with `open` open must show. */
const expected = (shown: Novel, open: Chapter) =>
  shown.chapters.map(
    (chapter) =>
      `第${chapter.number}章${(chapter.content.length - 7).toLocaleString("en-US")}${chapter.title}` +
      (chapter.id === open.id ? " *" : ""),
  );

describe("ChapterListColumn rows after a change", () => {
  const open = novel.chapters[10];
  const cases: Array<[string, Novel, Chapter]> = [
    ["another chapter opened, in another block", novel, novel.chapters[110]],
    ["another chapter opened, in the same block", novel, novel.chapters[20]],
    [
      "the open chapter's text grown",
      replaced(10, { content: `<p>${"字".repeat(500)}</p>` }),
      open,
    ],
    ["a chapter of another block renamed", replaced(75, { title: "新的标题" }), open],
    [
      "a chapter put in front, so every block starts one row later",
      {
        ...novel,
        chapters: [makeChapter(0, { id: "chapter-new", content: "<p>字</p>" }), ...novel.chapters],
      },
      open,
    ],
    [
      "a chapter added at the end, into the last block",
      { ...novel, chapters: [...novel.chapters, makeChapter(121, { content: "<p>字</p>" })] },
      open,
    ],
    ["the last chapter deleted", { ...novel, chapters: novel.chapters.slice(0, -1) }, open],
  ];
  it.each(cases)("%s", (_, next, nextOpen) => {
    const { rerender } = render(<ChapterListColumn {...props(novel, open)} />);
    expect(rows()).toEqual(expected(novel, open));
    rerender(<ChapterListColumn {...props(next, nextOpen)} />);
    expect(rows()).toEqual(expected(next, nextOpen));
  });

  it("a row selects its chapter through the handler given last", () => {
    const first = vi.fn();
    const second = vi.fn();
    const { rerender } = render(<ChapterListColumn {...props(novel, open, first)} />);
    rerender(<ChapterListColumn {...props(novel, open, second)} />);
    fireEvent.click(document.querySelectorAll(".chapter-row")[60]);
    expect(first).not.toHaveBeenCalled();
    expect(second).toHaveBeenCalledWith("chapter-61");
  });
});
