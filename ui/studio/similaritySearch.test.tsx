// The extension tab's similarity search over a long novel: the chapters are
// read a slice at a time, so that typing a query never holds the window
// while every chapter of the book is compared, and what the list shows is
// always the hits of the query and chapters on screen.
import { act, cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { semanticSearchResults } from "../../engine/similarity";
import { makeChapter, makeNovel } from "../../engine/testing/novelFixture";
import type { Chapter } from "../../store/workspace/types";
import { mount, showTab } from "./testing/studioHarness";

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

/** Chapters of distinct texts; every fourth tells of the lighthouse, every fifth of the letter. */
const longNovel = (count = 200) =>
  makeNovel({
    chapters: Array.from({ length: count }, (_, index) =>
      makeChapter(index + 1, {
        summary: "",
        content: `<p>第${index + 1}段${index % 4 === 0 ? "灯塔下的守夜人" : "码头的潮水"}${
          index % 5 === 0 ? "一封旧信" : ""
        }</p>`,
      }),
    ),
  });

const shownHits = () =>
  Array.from(
    document.querySelectorAll(".studio-findings .studio-finding strong"),
    (title) => title.textContent?.split(" ")[0],
  );
const expectedHits = (query: string, chapters: readonly Chapter[]) =>
  semanticSearchResults(query, chapters).map((hit) => `第${hit.chapter.number}章`);

/** Types the query and lets the pause after the last key pass. */
function search(query: string) {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
  fireEvent.change(screen.getByLabelText("本地长篇语义检索"), { target: { value: query } });
  act(() => vi.advanceTimersByTime(300));
  vi.useRealTimers();
}

describe("the similarity search of a long novel", () => {
  it("compares the chapters after giving the page back, then lists the best hits", async () => {
    const view = mount(longNovel());
    showTab("扩展能力");
    search("灯塔守夜");
    expect(shownHits()).toEqual([]);
    const expected = expectedHits("灯塔守夜", view.novel().chapters);
    expect(expected).toHaveLength(12);
    await waitFor(() => expect(shownHits()).toEqual(expected));
  });

  it("shows the hits of the query typed last when it follows one still being compared", async () => {
    const view = mount(longNovel());
    showTab("扩展能力");
    search("灯塔守夜");
    search("一封旧信");
    const expected = expectedHits("一封旧信", view.novel().chapters);
    await waitFor(() => expect(shownHits()).toEqual(expected));
    // The earlier query's comparison, had it ended later, would not replace them.
    await act(() => new Promise((settle) => setTimeout(settle, 50)));
    expect(shownHits()).toEqual(expected);
  });

  it("compares the chapters again when the novel changes while it searches", async () => {
    const view = mount(longNovel());
    showTab("扩展能力");
    search("一封旧信");
    view.changeNovel((novel) => ({
      ...novel,
      chapters: novel.chapters.map((chapter) =>
        chapter.number === 200
          ? { ...chapter, title: "一封旧信", content: "<p>一封旧信</p>" }
          : chapter,
      ),
    }));
    const expected = expectedHits("一封旧信", view.novel().chapters);
    expect(expected[0]).toBe("第200章");
    await waitFor(() => expect(shownHits()).toEqual(expected));
  });
});
