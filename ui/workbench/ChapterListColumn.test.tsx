import { act, cleanup, fireEvent, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { makeChapter, makeNovel } from "../../engine/testing/novelFixture";
import type { Chapter, Id, Novel } from "../../store/workspace/types";
import { ChapterListColumn, type ChapterListColumnProps } from "./ChapterListColumn";
import { box } from "../common/testing/box";

// The page has no layout here: the column scrolls a view of 400 px, its
// volume's rows begin 40 px below its top (the tools and the volume's toggle)
// and each row is 47 px high, as the real window lays them out. Scrolling an
// item into view moves the column as a browser would, and tells it a moment
// later.
const viewHeight = 400;
const rowsTop = 40;
const rowHeight = 47;

let scrolledTo: string[] = [];

const column = () => document.querySelector<HTMLElement>(".chapter-list")!;

/** A row's height, or that of an empty box keeping the room of rows not rendered. */
const heightOf = (element: Element) =>
  element.hasAttribute("data-room") ? parseFloat((element as HTMLElement).style.height) : rowHeight;

const sum = (values: number[]) => values.reduce((total, value) => total + value, 0);

beforeEach(() => {
  scrolledTo = [];
  const style = document.createElement("style");
  style.textContent = ".chapter-list { overflow-y: auto; }";
  document.head.append(style);
  vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (
    this: HTMLElement,
  ) {
    if (this.classList.contains("chapter-list")) return box(0, viewHeight);
    if (this.classList.contains("chapter-rows")) return box(rowsTop - column().scrollTop, 0);
    if (this.parentElement?.classList.contains("chapter-rows")) return box(0, rowHeight);
    return box(0, 0);
  });
  vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockImplementation(function (
    this: HTMLElement,
  ) {
    return this.classList.contains("chapter-list") ? viewHeight : 0;
  });
  vi.spyOn(Element.prototype, "scrollIntoView").mockImplementation(function (this: Element) {
    const list = this.parentElement!;
    scrolledTo.push(this.querySelector(".chapter-row-number")!.textContent!);
    const before = Array.from(list.children).slice(0, Array.from(list.children).indexOf(this));
    const top = rowsTop + sum(before.map(heightOf));
    const scroller = column();
    if (top < scroller.scrollTop) scroller.scrollTop = top;
    else if (top + rowHeight > scroller.scrollTop + viewHeight)
      scroller.scrollTop = top + rowHeight - viewHeight;
    setTimeout(() => fireEvent.scroll(scroller), 0);
  });
});

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
  document.head.querySelectorAll("style").forEach((style) => style.remove());
});

/** Lets the first frame be painted and the work that waits for it run. */
const settle = () => act(() => new Promise((done) => setTimeout(done, 50)));

async function scrollTo(top: number) {
  column().scrollTop = top;
  act(() => {
    fireEvent.scroll(column());
  });
  await settle();
}

// 120 chapters of one volume.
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

function props(
  shown: Novel,
  open: Chapter,
  { selectChapter = select, collapsed = new Set<Id>(), setCollapsed = vi.fn() } = {},
): ChapterListColumnProps {
  return {
    novel: shown,
    chapter: open,
    busy: false,
    selectChapter,
    onNewChapter: vi.fn(),
    onNewVolume: vi.fn(),
    onDuplicate: vi.fn(),
    onDelete: vi.fn(),
    collapsed,
    setCollapsed,
  };
}

/** Each rendered row as the list shows it: number, count and title, and whether it is the open one. */
const rows = () =>
  [...document.querySelectorAll(".chapter-row")].map(
    (row) => `${row.textContent}${row.classList.contains("active") ? " *" : ""}`,
  );

/** The rows a list of `shown` with `open` open must show, if it rendered them all. */
const expected = (shown: Novel, open: Chapter) =>
  shown.chapters.map(
    (chapter) =>
      `第${chapter.number}章${(chapter.content.length - 7).toLocaleString("en-US")}${chapter.title}` +
      (chapter.id === open.id ? " *" : ""),
  );

/**
 * Checks that the rendered rows are a run of the whole list's rows, the open
 * one among them, and that they fill the view; answers the run's first index.
 */
function expectRunWithOpen(shown: Novel, open: Chapter) {
  const all = expected(shown, open);
  const rendered = rows();
  const first = all.indexOf(rendered[0]);
  expect(first).toBeGreaterThanOrEqual(0);
  expect(rendered).toEqual(all.slice(first, first + rendered.length));
  expect(rendered).toContain(all[shown.chapters.findIndex((chapter) => chapter.id === open.id)]);
  expect(rendered.length).toBeGreaterThanOrEqual(viewHeight / rowHeight);
  return first;
}

describe("ChapterListColumn rows after a change", () => {
  const open = novel.chapters[10];
  const cases: Array<[string, Novel, Chapter]> = [
    ["another chapter opened, far below", novel, novel.chapters[110]],
    ["another chapter opened, close by", novel, novel.chapters[12]],
    [
      "the open chapter's text grown",
      replaced(10, { content: `<p>${"字".repeat(500)}</p>` }),
      open,
    ],
    ["a chapter beside the open one renamed", replaced(13, { title: "新的标题" }), open],
    [
      "the open chapter moved up a place",
      {
        ...novel,
        chapters: novel.chapters
          .map((chapter, index) =>
            index === 9 ? novel.chapters[10] : index === 10 ? novel.chapters[9] : chapter,
          )
          .map((chapter, index) => ({ ...chapter, number: index + 1 })),
      },
      { ...open, number: 10 },
    ],
    [
      "a chapter put in front, so every row moves one down",
      {
        ...novel,
        chapters: [makeChapter(0, { id: "chapter-new", content: "<p>字</p>" }), ...novel.chapters],
      },
      open,
    ],
    [
      "a chapter added at the end and opened",
      { ...novel, chapters: [...novel.chapters, makeChapter(121, { content: "<p>字</p>" })] },
      makeChapter(121, { content: "<p>字</p>" }),
    ],
    [
      "the open chapter deleted, the one before opened",
      { ...novel, chapters: novel.chapters.filter((_, index) => index !== 10) },
      novel.chapters[9],
    ],
  ];
  it.each(cases)("%s", async (_, next, nextOpen) => {
    const { rerender } = render(<ChapterListColumn {...props(novel, open)} />);
    await settle();
    expectRunWithOpen(novel, open);
    rerender(<ChapterListColumn {...props(next, nextOpen)} />);
    await settle();
    expectRunWithOpen(next, nextOpen);
  });

  it("a row selects its chapter through the handler given last", async () => {
    const first = vi.fn();
    const second = vi.fn();
    const { rerender } = render(
      <ChapterListColumn {...props(novel, open, { selectChapter: first })} />,
    );
    rerender(<ChapterListColumn {...props(novel, open, { selectChapter: second })} />);
    await settle();
    fireEvent.click(document.querySelectorAll(".chapter-row")[5]);
    expect(first).not.toHaveBeenCalled();
    expect(second).toHaveBeenCalledWith(
      novel.chapters[expected(novel, open).indexOf(rows()[5])].id,
    );
  });
});

describe("ChapterListColumn bringing the open chapter into view", () => {
  it("scrolls to the open chapter at the start and when another opens, not when the author has scrolled away and a save renders it again", async () => {
    const { rerender } = render(<ChapterListColumn {...props(novel, novel.chapters[109])} />);
    // In the first frame already.
    expect(scrolledTo).toEqual(["第110章"]);
    await settle();
    expect(expectRunWithOpen(novel, novel.chapters[109])).toBeGreaterThan(80);

    await scrollTo(0);
    expect(rows()[0]).toMatch(/^第1章/);
    const saved = replaced(109, { content: `<p>${"字".repeat(300)}</p>` });
    rerender(<ChapterListColumn {...props(saved, saved.chapters[109])} />);
    await settle();
    expect(scrolledTo).toEqual(["第110章"]);
    expect(rows()[0]).toMatch(/^第1章/);

    rerender(<ChapterListColumn {...props(saved, saved.chapters[59])} />);
    await settle();
    expect(scrolledTo).toEqual(["第110章", "第60章"]);
    expectRunWithOpen(saved, saved.chapters[59]);
  });

  it("scrolls the rows of the open chapter's volume, and not when a volume is folded and unfolded", async () => {
    const volumes = [
      { id: "volume-1", title: "第一卷", outline: "", order: 1 },
      { id: "volume-2", title: "第二卷", outline: "", order: 2 },
    ];
    const split = makeNovel({
      volumes,
      chapters: chapters.map((chapter, index) => ({
        ...chapter,
        volumeId: index < 60 ? "volume-1" : "volume-2",
      })),
    });
    const open = split.chapters[100];
    const { rerender } = render(<ChapterListColumn {...props(split, open)} />);
    await settle();
    expect(scrolledTo).toEqual(["第101章"]);
    const [first, second] = document.querySelectorAll(".chapter-rows");
    expect(second.querySelector(".chapter-row.active")?.textContent).toMatch(/^第101章/);
    expect(first.querySelector(".chapter-row")).not.toBeNull();
    expect(first.querySelector(".chapter-row.active")).toBeNull();

    for (const collapsed of [new Set(["volume-2"]), new Set<Id>()]) {
      rerender(<ChapterListColumn {...props(split, open, { collapsed })} />);
      await settle();
    }
    expect(scrolledTo).toEqual(["第101章"]);
  });
});

describe("ChapterListColumn reached by scrolling", () => {
  it("renders the rows scrolled to, in the middle and at the end, and each selects its chapter", async () => {
    render(<ChapterListColumn {...props(novel, novel.chapters[0])} />);
    await settle();
    const cases: Array<[number, number]> = [
      [60 * rowHeight, 60],
      [120 * rowHeight + rowsTop - viewHeight, 119],
    ];
    for (const [top, shownIndex] of cases) {
      await scrollTo(top);
      const label = `第${shownIndex + 1}章`;
      const row = [...document.querySelectorAll(".chapter-row")].find(
        (item) => item.querySelector(".chapter-row-number")?.textContent === label,
      );
      expect(row, label).toBeTruthy();
      fireEvent.click(row!);
      expect(select).toHaveBeenLastCalledWith(novel.chapters[shownIndex].id);
    }
    // A few screens' rows are rendered, and the space of the others is kept:
    // the list is as long as all of them.
    // Rows are rendered by blocks of a window's height.
    const list = document.querySelector<HTMLElement>(".chapter-rows")!;
    const rendered = list.querySelectorAll(":scope > :not([data-room])").length;
    const block = Math.ceil(window.innerHeight / rowHeight);
    expect(rendered).toBeLessThan((3 * viewHeight) / rowHeight + 2 * block);
    expect(sum(Array.from(list.children).map(heightOf))).toBe(120 * rowHeight);
  });
});

describe("ChapterListColumn volumes and search", () => {
  const volumes = [
    { id: "volume-1", title: "第一卷", outline: "", order: 1 },
    { id: "volume-2", title: "第二卷", outline: "", order: 2 },
    { id: "volume-3", title: "第三卷", outline: "", order: 3 },
  ];
  const book = makeNovel({
    volumes,
    chapters: [
      makeChapter(1, { title: "雾起", content: "<p>港口</p>" }),
      makeChapter(2, { title: "灯塔", content: "<p>海风</p>" }),
      makeChapter(3, { title: "归航", content: "<p>灯塔的光</p>", volumeId: "volume-3" }),
    ],
  });
  const groups = () =>
    [...document.querySelectorAll(".volume-group")].map((group) => [
      group.querySelector(".volume-toggle")!.textContent,
      ...[...group.querySelectorAll(".chapter-row-title, .volume-empty")].map(
        (item) => item.textContent,
      ),
    ]);

  it("folds a volume through its toggle, shows an empty one as such, and a search shows folded volumes' matches only", async () => {
    const setCollapsed = vi.fn();
    const collapsed = new Set(["volume-1"]);
    render(<ChapterListColumn {...props(book, book.chapters[2], { collapsed, setCollapsed })} />);
    await settle();
    expect(groups()).toEqual([["第一卷 (2)"], ["第二卷 (0)", "暂无章节"], ["第三卷 (1)", "归航"]]);

    fireEvent.click(document.querySelectorAll(".volume-toggle")[2]);
    expect(setCollapsed).toHaveBeenLastCalledWith(new Set(["volume-1", "volume-3"]));
    fireEvent.click(document.querySelectorAll(".volume-toggle")[0]);
    expect(setCollapsed).toHaveBeenLastCalledWith(new Set());

    fireEvent.change(document.querySelector(".chapter-search")!, { target: { value: " 灯塔 " } });
    await settle();
    expect(groups()).toEqual([
      ["第一卷 (1)", "灯塔"],
      ["第三卷 (1)", "归航"],
    ]);
  });
});
