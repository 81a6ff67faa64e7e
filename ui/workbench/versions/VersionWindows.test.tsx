import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import type { Editor } from "@tiptap/core";
import { afterEach, describe, expect, it, vi } from "vitest";
import { makeChapter } from "../../../engine/testing/novelFixture";
import type { Chapter } from "../../../store/workspace/types";
import { lockedMessage } from "../chapterOps";
import { WorkbenchHarness, type HarnessHandle } from "../testing/WorkbenchHarness";
import { workspaceWith } from "../testing/workspaceFixture";

const old = {
  id: "v1",
  label: "AI 润色前",
  content: "<p>开头</p><p>旧的 A &amp; B</p><p>旧结尾</p>",
  createdAt: "2026-01-01T00:00:00.000Z",
};

function mount(chapter: Partial<Chapter> = {}) {
  const handle: { current: HarnessHandle | null } = { current: null };
  const workspace = workspaceWith([
    makeChapter(1, { content: "<p>开头</p><p>新的段落</p>", versions: [old], ...chapter }),
  ]);
  render(<WorkbenchHarness initial={workspace} handle={handle} initialShowVersions />);
  return handle as { current: HarnessHandle };
}

function editorHtml(): string {
  return (
    document.querySelector(".chapter-editor .ProseMirror") as HTMLElement & { editor: Editor }
  ).editor.getHTML();
}

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

describe("version windows", () => {
  it("keeps both a button-made version and a Ctrl+S version, numbered in order", () => {
    const handle = mount({ versions: [] });
    fireEvent.click(screen.getByRole("button", { name: "保存当前版本" }));
    fireEvent.keyDown(window, { key: "S", ctrlKey: true });
    expect(handle.current.chapter().versions.map((item) => item.label)).toEqual([
      "手动版本 2",
      "手动版本 1",
    ]);
    expect(screen.getByText("版本已创建")).toBeTruthy();
  });

  it("restores a version with a protection copy and shows the restored text in the editor", () => {
    const handle = mount();
    fireEvent.click(screen.getByText("AI 润色前"));
    const chapter = handle.current.chapter();
    expect(chapter.content).toBe(old.content);
    expect(chapter.versions[0]).toMatchObject({
      label: "恢复前保护 · AI 润色前",
      content: "<p>开头</p><p>新的段落</p>",
    });
    expect(editorHtml()).toBe(old.content);
    expect(screen.queryByRole("dialog", { name: "版本管理" })).toBeNull();
    expect(screen.getByText("历史版本已恢复，恢复前正文已保护")).toBeTruthy();
  });

  it("keeps the restore message past the save that follows, until the next change", async () => {
    vi.useFakeTimers();
    try {
      mount();
      fireEvent.click(screen.getByText("AI 润色前"));
      await act(async () => vi.advanceTimersByTimeAsync(2000));
      expect(document.querySelector(".save-label")?.textContent).toBe(
        "历史版本已恢复，恢复前正文已保护",
      );
      const editor = (
        document.querySelector(".chapter-editor .ProseMirror") as HTMLElement & { editor: Editor }
      ).editor;
      act(() => {
        editor.commands.insertContent("又");
      });
      expect(document.querySelector(".save-label")?.textContent).toBe("保存中…");
      // Handed over after the 400 ms pause, 已保存 450 ms later.
      await act(async () => vi.advanceTimersByTimeAsync(900));
      expect(document.querySelector(".save-label")?.textContent).toBe("已保存");
    } finally {
      vi.useRealTimers();
    }
  });

  it("refuses a restore and a paragraph restore on a locked chapter before the editor changes", () => {
    const handle = mount({ locked: true });
    const before = editorHtml();
    fireEvent.click(screen.getByText("AI 润色前"));
    expect(editorHtml()).toBe(before);
    expect(handle.current.chapter().versions).toHaveLength(1);
    expect(screen.getByRole("status").textContent).toContain(lockedMessage);

    fireEvent.click(screen.getByRole("button", { name: "对比" }));
    fireEvent.click(screen.getAllByRole("button", { name: "恢复此段" })[1]);
    expect(editorHtml()).toBe(before);
    expect(handle.current.chapter().content).toBe("<p>开头</p><p>新的段落</p>");
    expect(handle.current.chapter().versions).toHaveLength(1);
  });

  it("restores one paragraph of the compared version with its ampersand intact", () => {
    const handle = mount({ content: "<p>开头</p><p></p><p>新的段落</p>" });
    fireEvent.click(screen.getByRole("button", { name: "对比" }));
    const compare = screen.getByRole("dialog", { name: "版本对比" });
    expect(within(compare).getByText("新增 1 段 · 删除 2 段 · 字数变化 -8")).toBeTruthy();
    fireEvent.click(within(compare).getAllByRole("button", { name: "恢复此段" })[1]);
    const chapter = handle.current.chapter();
    expect(chapter.content).toBe("<p>开头</p><p></p><p>旧的 A &amp; B</p>");
    expect(editorHtml()).toContain("旧的 A &amp; B");
    expect(chapter.versions[0]).toMatchObject({
      label: "单段恢复前",
      content: "<p>开头</p><p></p><p>新的段落</p>",
    });
    expect(screen.queryByRole("dialog", { name: "版本对比" })).toBeNull();
  });

  it("opens the comparison of a long chapter with its first paragraphs and restores one shown later", () => {
    const paragraphs = (word: string) =>
      Array.from({ length: 150 }, (_, index) => `<p>${word}${index + 1}</p>`).join("");
    const long = { ...old, label: "长版本", content: paragraphs("旧段") };
    const handle = mount({ content: paragraphs("新段"), versions: [long] });
    fireEvent.click(screen.getByRole("button", { name: "对比" }));
    const compare = screen.getByRole("dialog", { name: "版本对比" });
    expect(within(compare).getByText("新增 150 段 · 删除 150 段 · 字数变化 +0")).toBeTruthy();
    // Hundreds of paragraphs laid out at once held the page for seconds.
    expect(compare.querySelectorAll(".compare-paragraph").length).toBeLessThanOrEqual(50);
    for (const more of within(compare).getAllByRole("button", { name: /^显示更多/ }))
      while (more.isConnected) fireEvent.click(more);
    expect(compare.querySelectorAll(".compare-paragraph")).toHaveLength(300);
    const restore = within(compare).getAllByRole("button", { name: "恢复此段" });
    fireEvent.click(restore[119]);
    const content = handle.current.chapter().content;
    expect(content).toContain("<p>新段119</p><p>旧段120</p><p>新段121</p>");
    expect(content).not.toContain("新段120<");
  });

  it("asks before deleting a version and leaves the text as it was", () => {
    const handle = mount();
    const confirm = vi.fn().mockReturnValueOnce(false).mockReturnValueOnce(true);
    vi.stubGlobal("confirm", confirm);
    fireEvent.click(screen.getByRole("button", { name: "删除" }));
    expect(handle.current.chapter().versions).toHaveLength(1);
    fireEvent.click(screen.getByRole("button", { name: "删除" }));
    expect(confirm).toHaveBeenLastCalledWith("确定删除这个历史版本吗？当前正文不会改变。");
    expect(handle.current.chapter().versions).toHaveLength(0);
    expect(handle.current.chapter().content).toBe("<p>开头</p><p>新的段落</p>");
  });

  it("opens a search hit on a version in the compare window above the version window", async () => {
    const handle: { current: HarnessHandle | null } = { current: null };
    const scrolled: string[] = [];
    vi.spyOn(Element.prototype, "scrollIntoView").mockImplementation(function (this: Element) {
      if (this.hasAttribute("data-version-id"))
        scrolled.push(this.getAttribute("data-version-id")!);
    });
    const workspace = workspaceWith([makeChapter(1, { content: "<p>开头</p>", versions: [old] })]);
    render(<WorkbenchHarness initial={workspace} handle={handle} initialVersionId="v1" />);
    expect(screen.getByRole("dialog", { name: "版本管理" })).toBeTruthy();
    expect(screen.getByRole("heading", { name: "AI 润色前 与当前草稿" })).toBeTruthy();
    await waitFor(() => expect(scrolled).toEqual(["v1"]));
  });
});
