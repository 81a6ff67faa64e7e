import { cleanup, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { localQualityIssues } from "../../engine/qualityRules";
import { htmlToLines } from "../../engine/studioText";
import { makeChapter, makeNovel } from "../../engine/testing/novelFixture";
import type { Novel } from "../../store/workspace/types";
import { listPageSize } from "../toolPages/ProgressiveList";
import { mount, showTab } from "./testing/studioHarness";

// Counts the chapters whose text the checks read.
vi.mock("../../engine/studioText", async (importOriginal) => {
  const actual = await importOriginal<typeof import("../../engine/studioText")>();
  return { ...actual, htmlToLines: vi.fn(actual.htmlToLines) };
});

afterEach(cleanup);

/** Chapters of distinct texts, every third with a repeated run, every fifth with a summary. */
const largeNovel = (chapters = 120) =>
  makeNovel({
    chapters: Array.from({ length: chapters }, (_, index) =>
      makeChapter(index + 1, {
        content: `<p>第${index + 1}段正文${index % 3 === 0 ? "啊啊啊啊" : ""}</p>`,
        summary: index % 5 === 0 ? "有摘要" : "",
      }),
    ),
  });

const shownFindings = () =>
  Array.from(document.querySelectorAll(".studio-finding"), (item) => item.textContent);
const shownCount = () => document.querySelector(".studio-card h2 small")?.textContent ?? null;

/** What the tab shows once checked: the count and the first page of the list. */
function expectShown(novel: Novel, workspace: ReturnType<ReturnType<typeof mount>["workspace"]>) {
  const expected = localQualityIssues(novel, workspace.writingStyles, workspace.activeStyleId);
  expect(shownCount()).toBe(`${expected.length} 项`);
  expect(shownFindings()).toEqual(
    expected.slice(0, listPageSize).map((finding) => `${finding.label}${finding.detail}`),
  );
}

describe("the quality tab's findings", () => {
  it("checks a large novel after giving the page back, in the order of the rules", async () => {
    const view = mount(largeNovel());
    showTab("质量与场景");
    expect(screen.getByRole("heading", { name: "文字、逻辑与待办检查" })).toBeTruthy();
    expect([shownCount(), shownFindings()]).toEqual([null, []]);
    await waitFor(() => expect(shownCount()).not.toBeNull());
    expectShown(view.novel(), view.workspace());
  });

  it("reads only the edited chapter again after an edit", async () => {
    const view = mount(largeNovel());
    showTab("质量与场景");
    await waitFor(() => expect(shownCount()).not.toBeNull());
    vi.mocked(htmlToLines).mockClear();
    view.changeNovel((novel) => ({
      ...novel,
      chapters: novel.chapters.map((chapter) =>
        chapter.number === 2 ? { ...chapter, content: "<p>标点重复。。</p>" } : chapter,
      ),
    }));
    expect(vi.mocked(htmlToLines).mock.calls).toEqual([["<p>标点重复。。</p>"]]);
    expectShown(view.novel(), view.workspace());
  });

  it("shows the newest record's findings when the novel changes while it is checked", async () => {
    const view = mount(largeNovel());
    showTab("质量与场景");
    view.changeNovel((novel) => ({
      ...novel,
      chapters: [...largeNovel(200).chapters.slice(120), ...novel.chapters],
    }));
    expect(shownCount()).toBeNull();
    await waitFor(() => expect(shownCount()).not.toBeNull());
    expect(view.novel().chapters).toHaveLength(200);
    expectShown(view.novel(), view.workspace());
  });
});
