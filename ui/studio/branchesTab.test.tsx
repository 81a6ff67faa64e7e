// @vitest-environment jsdom
// The branch sandbox (分支沙盘): a branch is edited as text paragraphs and
// stored as chapter HTML through the sanitiser, merged after a version of the
// old text, or abandoned. In jsdom, whose HTML parser (the sanitiser's)
// follows the standard.
import { act, cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { makeChapter, makeNovel } from "../../engine/testing/novelFixture";
import { normalizeNovel } from "../../store/workspace/normalize";
import { field, mount, pickChapter, showTab } from "./testing/studioHarness";

afterEach(cleanup);

const book = () =>
  makeNovel({
    chapters: [
      makeChapter(1, { content: "<p>潮声，潮声</p>", locked: true }),
      makeChapter(2, { content: "<p>潮声</p>" }),
      makeChapter(3, { content: "<p>无关</p>" }),
    ],
  });

describe("branch sandbox", () => {
  it("creates a branch, edits it as text paragraphs and merges it after a version of the old text", () => {
    const { novel } = mount(book());
    showTab("分支沙盘");
    fireEvent.change(field("分支名称"), { target: { value: "夜航" } });
    pickChapter("起点章节", 2);
    fireEvent.click(screen.getByRole("button", { name: "复制当前章开始试写" }));
    const text = screen.getByLabelText("夜航 正文") as HTMLTextAreaElement;
    // The chapter's text, not its markup.
    expect(text.value).toBe("潮声");
    // A tag typed by mistake is text of the story, and a blank line while
    // typing stays in the field.
    fireEvent.change(text, { target: { value: "新稿 <b>夜航\n\n" } });
    expect(text.value).toBe("新稿 <b>夜航\n\n");
    fireEvent.change(text, { target: { value: "新稿 <b>夜航\n\n第二段 & 潮声" } });
    expect(novel().storyBranches?.[0].content).toBe(
      "<p>新稿 &lt;b&gt;夜航</p><p>第二段 &amp; 潮声</p>",
    );
    window.confirm = vi.fn(() => true);
    fireEvent.click(screen.getByRole("button", { name: "合并到正式稿" }));
    expect(window.confirm).toHaveBeenCalledWith(
      "把分支“\u2068夜航\u2069”合并到第2章？合并前会建立版本。",
    );
    const chapter = novel().chapters[1];
    expect(chapter.content).toBe("<p>新稿 &lt;b&gt;夜航</p><p>第二段 &amp; 潮声</p>");
    expect(chapter.versions[0]).toMatchObject({
      label: "合并分支前：夜航",
      content: "<p>潮声</p>",
    });
    expect(screen.getByRole("button", { name: "合并到正式稿" })).toHaveProperty("disabled", true);
    expect(text.readOnly).toBe(true);
  });

  it("abandons an open branch and a merged one, leaving the manuscript as it is", () => {
    const novel = book();
    const branch = (id: string, status: "试验中" | "已采用") => ({
      id,
      name: id,
      fromChapterId: novel.chapters[2].id,
      targetChapterId: novel.chapters[2].id,
      premise: "",
      content: "<p>候选</p>",
      status,
      createdAt: "2026-01-01T00:00:00.000Z",
      updatedAt: "2026-01-01T00:00:00.000Z",
    });
    const { novel: current } = mount({
      ...novel,
      storyBranches: [branch("开着的", "试验中"), branch("合过的", "已采用")],
    });
    showTab("分支沙盘");
    const card = (name: string) =>
      screen.getByLabelText(`${name} 正文`).closest("article") as HTMLElement;
    fireEvent.click(within(card("开着的")).getByRole("button", { name: "放弃" }));
    fireEvent.click(within(card("合过的")).getByRole("button", { name: "放弃" }));
    expect(
      current().storyBranches?.map((item) => [item.name, item.status, item.updatedAt]),
    ).toEqual([
      ["开着的", "已放弃", "2026-01-01T00:00:00.000Z"],
      ["合过的", "已放弃", "2026-01-01T00:00:00.000Z"],
    ]);
    expect(within(card("开着的")).getByText("已放弃")).toBeTruthy();
    expect(within(card("开着的")).getByRole("button", { name: "合并到正式稿" })).toHaveProperty(
      "disabled",
      true,
    );
    expect((screen.getByLabelText("开着的 正文") as HTMLTextAreaElement).readOnly).toBe(true);
    expect(current().chapters[2].content).toBe("<p>无关</p>");
  });

  it("builds the paragraph comparison only while its fold is open; a deleted target leaves every paragraph against （空）", () => {
    const stored = book();
    const { changeNovel } = mount({
      ...stored,
      storyBranches: [
        {
          id: "b",
          name: "续写",
          fromChapterId: stored.chapters[1].id,
          targetChapterId: stored.chapters[1].id,
          premise: "",
          content: "<p>潮声</p><p>夜航</p>",
          status: "试验中",
          createdAt: "2026-01-01T00:00:00.000Z",
          updatedAt: "2026-01-01T00:00:00.000Z",
        },
      ],
    });
    showTab("分支沙盘");
    const rows = () =>
      Array.from(document.querySelectorAll(".studio-diff > div"), (row) => [
        row.className,
        row.textContent,
      ]);
    // Folded, a chapter of thousands of paragraphs costs nothing.
    expect(rows()).toEqual([]);
    const fold = screen.getByText("逐段修改对比").closest("details")!;
    act(() => {
      fold.open = true;
      fold.dispatchEvent(new Event("toggle"));
    });
    expect(rows()).toEqual([
      ["same", "原稿潮声候选潮声"],
      ["changed", "原稿（空）候选夜航"],
    ]);
    changeNovel((novel) => ({ ...novel, chapters: novel.chapters.filter((_, i) => i !== 1) }));
    expect(rows()).toEqual([
      ["changed", "原稿（空）候选潮声"],
      ["changed", "原稿（空）候选夜航"],
    ]);
    expect(screen.getByRole("button", { name: "合并到正式稿" })).toHaveProperty("disabled", true);
  });

  it("two stored branches that share an id stay two: editing, merging or abandoning one leaves the other", () => {
    const stored = book();
    const twin = (name: string, content: string) => ({
      id: "same",
      name,
      fromChapterId: stored.chapters[1].id,
      targetChapterId: stored.chapters[1].id,
      premise: "",
      content,
      status: "试验中" as const,
      createdAt: "2026-01-01T00:00:00.000Z",
      updatedAt: "2026-01-01T00:00:00.000Z",
    });
    // As a document kept by hand, a sync folder or an older program may hold them.
    const { novel } = mount(
      normalizeNovel({
        ...stored,
        storyBranches: [twin("甲稿", "<p>甲</p>"), twin("乙稿", "<p>乙</p>")],
      }),
    );
    showTab("分支沙盘");
    fireEvent.change(screen.getByLabelText("乙稿 正文"), { target: { value: "乙改" } });
    expect(novel().storyBranches!.map((item) => item.content)).toEqual([
      "<p>甲</p>",
      "<p>乙改</p>",
    ]);
    window.confirm = vi.fn(() => true);
    const card = (name: string) =>
      screen.getByLabelText(`${name} 正文`).closest("article") as HTMLElement;
    fireEvent.click(within(card("甲稿")).getByRole("button", { name: "合并到正式稿" }));
    expect(novel().storyBranches!.map((item) => item.status)).toEqual(["已采用", "试验中"]);
    expect(novel().chapters[1].content).toBe("<p>甲</p>");
    fireEvent.click(within(card("甲稿")).getByRole("button", { name: "放弃" }));
    expect(novel().storyBranches!.map((item) => item.status)).toEqual(["已放弃", "试验中"]);
    expect((screen.getByLabelText("乙稿 正文") as HTMLTextAreaElement).value).toBe("乙改");
  });

  it("says before an edit that the text drops the chapter's formatting, and merges an old branch's markup cleaned", () => {
    const novel = book();
    const { novel: current } = mount({
      ...novel,
      storyBranches: [
        {
          id: "old",
          name: "旧稿",
          fromChapterId: novel.chapters[1].id,
          targetChapterId: novel.chapters[1].id,
          premise: "",
          // As an earlier version let the author type it: markup of any kind.
          content: '<p><strong>加粗</strong></p><img src="x" onerror="alert(1)"><script>1</script>',
          status: "试验中",
          createdAt: "2026-01-01T00:00:00.000Z",
          updatedAt: "2026-01-01T00:00:00.000Z",
        },
      ],
    });
    showTab("分支沙盘");
    expect(
      screen.getByText(
        "编辑后按纯文本段落保存：本章的加粗、斜体、标题、列表和图片等格式不会保留。",
      ),
    ).toBeTruthy();
    window.confirm = vi.fn(() => true);
    fireEvent.click(screen.getByRole("button", { name: "合并到正式稿" }));
    // The image with its handler and the script are gone; the text and its bold stay.
    expect(current().chapters[1].content).toBe("<p><strong>加粗</strong></p>");
  });
});
