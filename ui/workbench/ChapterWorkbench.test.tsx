import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import type { Editor } from "@tiptap/core";
import { StrictMode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { makeChapter, makeNovel, prose } from "../../engine/testing/novelFixture";
import { gate, installFakeModel, removeFakeModel } from "../../engine/testing/fakeModel";
import { editReadyMessage, queueTexts, runnerTexts } from "../../engine/texts/tasks";
import { WorkbenchHarness, type HarnessHandle } from "./testing/WorkbenchHarness";
import { workspaceWith } from "./testing/workspaceFixture";
import type { AgentSession, Chapter } from "../../store/workspace/types";
import { writingStyleFields } from "../../store/workspace/recordFields";
import { applyAgentProposal } from "../../engine/agentApply";
import { lockedMessage, lockTexts } from "./chapterOps";
import { flushLiveEdits } from "../root/liveEdits";
import { pngDeclaring } from "../../io/testing/pictures";
import { heldShell } from "../../frame/testing/heldShell";
import { pictureRefusedMessage, pictureWithheldMessage } from "./pastedPictures";
import { WelcomeDialog } from "../shell/WelcomeDialog";

const startText = `<p>${prose(120)}</p>`;
const continuation = prose(150, 3);

function mount(chapter: Partial<Chapter> = {}) {
  const handle: { current: HarnessHandle | null } = { current: null };
  const workspace = workspaceWith([
    makeChapter(1, { content: startText, outline: "雨夜查旧信。", ...chapter }),
  ]);
  render(<WorkbenchHarness initial={workspace} handle={handle} />);
  return handle as { current: HarnessHandle };
}

function editor(): Editor {
  const dom = document.querySelector(".chapter-editor .ProseMirror") as HTMLElement & {
    editor: Editor;
  };
  return dom.editor;
}

/** One key press as the editor sees it: a text insertion at the cursor. */
function typeText(text: string) {
  act(() => {
    const instance = editor();
    instance.view.dispatch(instance.state.tr.insertText(text, instance.state.doc.content.size - 1));
  });
}

function message(): string {
  return (document.querySelector(".assistant-message p") as HTMLElement).textContent ?? "";
}

const continueKeys = () =>
  fireEvent.keyDown(window, { key: "Enter", ctrlKey: true, shiftKey: true });

afterEach(() => {
  cleanup();
  removeFakeModel();
  vi.useRealTimers();
});

describe("ChapterWorkbench editor", () => {
  it("holds typed text until the author pauses, then hands it over with the count and 已保存", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    const handle = mount();
    fireEvent.click(screen.getByRole("tab", { name: "正文" }));
    expect(screen.getByText("120 / 2,200 字")).toBeTruthy();
    typeText("雨");
    act(() => vi.advanceTimersByTime(300));
    typeText("夜");
    expect(screen.getByText("保存中…")).toBeTruthy();
    act(() => vi.advanceTimersByTime(399));
    expect(handle.current.chapter().content).toBe(startText);
    expect(screen.getByText("120 / 2,200 字")).toBeTruthy();
    act(() => vi.advanceTimersByTime(1));
    expect(handle.current.chapter().content).toContain("雨夜</p>");
    expect(screen.getByText("122 / 2,200 字")).toBeTruthy();
    expect(screen.getByText("保存中…")).toBeTruthy();
    act(() => vi.advanceTimersByTime(450));
    expect(screen.getByText("已保存")).toBeTruthy();
  });

  it("adds no style sheet to the page when its editor is made (its rules are the workbench's)", () => {
    const sheets = () => document.head.querySelectorAll("style").length;
    const before = sheets();
    mount();
    expect(editor().isDestroyed).toBe(false);
    expect(sheets()).toBe(before);
  });

  it("keeps a locked chapter read-only and refuses the one-click layout before the editor changes", () => {
    const handle = mount({ locked: true, content: "<p>第一行</p><p>  第二行  </p>" });
    fireEvent.click(screen.getByRole("tab", { name: "正文" }));
    expect(editor().isEditable).toBe(false);
    const before = editor().getHTML();
    fireEvent.click(screen.getByRole("button", { name: "一键排版" }));
    expect(message()).toBe(lockedMessage);
    expect(editor().getHTML()).toBe(before);
    expect(handle.current.chapter().content).toBe("<p>第一行</p><p>  第二行  </p>");
  });

  it.each(["加粗", "斜体", "撤销", "重做"])(
    "refuses %s on a locked chapter without touching the editor or the save label",
    (title) => {
      const handle = mount({ locked: true, content: "<p>甲乙丙丁</p>" });
      fireEvent.click(screen.getByRole("tab", { name: "正文" }));
      act(() => {
        editor().commands.setTextSelection({ from: 1, to: 3 });
      });
      fireEvent.click(screen.getByTitle(title));
      expect(editor().getHTML()).toBe("<p>甲乙丙丁</p>");
      expect(handle.current.chapter().content).toBe("<p>甲乙丙丁</p>");
      expect(screen.getByText("已保存")).toBeTruthy();
      expect(message()).toBe(lockedMessage);
    },
  );

  it("takes back a change that reaches the editor of a locked chapter", () => {
    const handle = mount({ locked: true, content: "<p>甲乙丙丁</p>" });
    fireEvent.click(screen.getByRole("tab", { name: "正文" }));
    typeText("雨");
    expect(editor().getHTML()).toBe("<p>甲乙丙丁</p>");
    expect(handle.current.chapter().content).toBe("<p>甲乙丙丁</p>");
    expect(screen.getByText("已保存")).toBeTruthy();
    expect(message()).toBe(lockedMessage);
  });

  it("lays out the text as trimmed paragraphs on an open chapter", () => {
    const handle = mount({ content: "<p>第一行</p><p>  第二行 &amp; 更多 </p>" });
    fireEvent.click(screen.getByRole("tab", { name: "正文" }));
    fireEvent.click(screen.getByRole("button", { name: "一键排版" }));
    expect(handle.current.chapter().content).toBe("<p>第一行</p><p>第二行 &amp; 更多</p>");
    expect(editor().getHTML()).toBe("<p>第一行</p><p>第二行 &amp; 更多</p>");
  });

  it("opens the context drawer and the version window from the heading buttons named by their tooltips", () => {
    mount();
    fireEvent.click(screen.getByRole("button", { name: "上下文预览" }));
    const drawer = screen.getByRole("dialog", { name: "本章上下文预览" });
    fireEvent.click(within(drawer).getByRole("button", { name: "确认" }));
    expect(screen.queryByRole("dialog", { name: "本章上下文预览" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "版本历史" }));
    expect(screen.getByRole("dialog", { name: "版本管理" })).toBeTruthy();
    for (const name of ["撤销", "重做", "导出", "新建分卷"])
      expect(screen.getByRole("button", { name })).toBeTruthy();
  });

  it("closes the version window, the compare window and the context drawer on Escape", () => {
    mount({
      versions: [
        { id: "v1", label: "旧稿", content: "<p>旧</p>", createdAt: "2026-01-01T00:00:00.000Z" },
      ],
    });
    const escape = () => fireEvent.keyDown(window, { key: "Escape" });
    fireEvent.click(screen.getByRole("button", { name: "上下文预览" }));
    escape();
    expect(screen.queryByRole("dialog", { name: "本章上下文预览" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "版本历史" }));
    escape();
    expect(screen.queryByRole("dialog", { name: "版本管理" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "版本历史" }));
    fireEvent.click(screen.getByRole("button", { name: "对比" }));
    expect(screen.getByRole("dialog", { name: "版本对比" })).toBeTruthy();
    escape();
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("refuses a title change on a locked chapter with the lock message", () => {
    const handle = mount({ locked: true });
    fireEvent.change(screen.getByLabelText("章节标题"), { target: { value: "新标题" } });
    expect(handle.current.chapter().title).toBe("标题1");
    expect(message()).toBe(lockedMessage);
  });
});

describe("ChapterWorkbench chapter export", () => {
  afterEach(() => {
    delete window.__INKMEADOW_IPC__;
    vi.restoreAllMocks();
  });

  it("saves one file for a double click on 导出, and the text typed since for a later click", async () => {
    const shell = heldShell();
    mount();
    const exportButton = screen.getByRole("button", { name: "导出" });
    const savedText = () => (vi.mocked(URL.createObjectURL).mock.calls.at(-1)![0] as Blob).text();
    // The first click hands over the text still held; the second comes while
    // the first click's file waits to be saved.
    typeText("晨");
    fireEvent.click(exportButton);
    fireEvent.click(exportButton);
    shell.release();
    // Each file the page offered is let go once the shell has saved it.
    await waitFor(() => expect(URL.revokeObjectURL).toHaveBeenCalledTimes(shell.offered.length));
    expect(shell.offered).toEqual(["雾港-第1章.md"]);
    expect(await savedText()).toContain("晨");
    typeText("雨夜");
    fireEvent.click(exportButton);
    await waitFor(() => expect(shell.offered).toHaveLength(2));
    expect(await savedText()).toContain("晨雨夜");
  });
});

describe("ChapterWorkbench text held while typing", () => {
  const second = makeChapter(2, { content: "<p>第二章</p>" });

  function mountTwo() {
    const handle: { current: HarnessHandle | null } = { current: null };
    const first = makeChapter(1, { content: startText });
    render(<WorkbenchHarness initial={workspaceWith([first, second])} handle={handle} />);
    fireEvent.click(screen.getByRole("tab", { name: "正文" }));
    return { handle: handle as { current: HarnessHandle }, first };
  }

  // Each right after two keys, long before the pause after which the text is handed over.
  it.each<[string, (handle: HarnessHandle) => void]>([
    ["the root's save takes it in", () => act(() => void flushLiveEdits())],
    ["the author opens another chapter", () => fireEvent.click(screen.getByTitle(/^第2章/))],
    ["the workbench closes for another section", (handle) => act(() => handle.close())],
    [
      "the title changes",
      () => fireEvent.change(screen.getByLabelText("章节标题"), { target: { value: "新题" } }),
    ],
    ["Ctrl+S keeps a version", () => fireEvent.keyDown(window, { key: "s", ctrlKey: true })],
    ["a new chapter is made", () => fireEvent.click(screen.getByTitle("新建章节"))],
    ["the chapter is duplicated", () => fireEvent.click(screen.getByTitle("复制当前章节"))],
    ["the version window opens", () => fireEvent.click(screen.getByTitle("版本历史"))],
  ])("stores every key at once when %s", (_, action) => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    const { handle, first } = mountTwo();
    typeText("雨");
    typeText("夜");
    expect(handle.current.chapter(first.id).content).toBe(startText);
    action(handle.current);
    const stored = handle.current.chapter(first.id);
    expect(stored.content).toContain("雨夜</p>");
    for (const version of stored.versions ?? []) expect(version.content).toContain("雨夜</p>");
    expect(handle.current.chapter(second.id).content).toBe("<p>第二章</p>");
  });

  it("hands over undo and redo like typed text", () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    const { handle, first } = mountTwo();
    typeText("雨");
    act(() => vi.advanceTimersByTime(400));
    expect(handle.current.chapter(first.id).content).toContain("雨</p>");
    fireEvent.click(screen.getByTitle("撤销"));
    act(() => void flushLiveEdits());
    expect(handle.current.chapter(first.id).content).toBe(startText);
    fireEvent.click(screen.getByTitle("重做"));
    act(() => vi.advanceTimersByTime(400));
    expect(handle.current.chapter(first.id).content).toContain("雨</p>");
    expect(editor().getHTML()).toBe(handle.current.chapter(first.id).content);
  });
});

const base64Png = (width: number, height: number) =>
  `data:image/png;base64,${btoa(String.fromCharCode(...pngDeclaring(width, height)))}`;
const percentPng = (width: number, height: number) =>
  `data:image/png,${Array.from(pngDeclaring(width, height), (byte) => `%${byte.toString(16).padStart(2, "0")}`).join("")}`;

describe("ChapterWorkbench pictures pasted in", () => {
  const idle = "选择一项操作开始 AI 创作";
  const pictures = () =>
    Array.from(document.querySelectorAll(".chapter-editor .ProseMirror img"), (image) =>
      image.getAttribute("src"),
    );
  const paste = (html: string) => act(() => void editor().view.pasteHTML(html));

  const over = base64Png(23_000, 23_000);
  const within = base64Png(10_000, 10_000);
  it.each([
    ["a base64 picture over the bound", [over], []],
    ["a percent-encoded picture over the bound", [percentPng(23_000, 23_000)], []],
    [
      "a picture over the bound whose base64 marker has a space before it",
      [over.replace(";base64", "; base64")],
      [],
    ],
    [
      "one picture over the bound and one within it",
      [percentPng(10_001, 10_000), within],
      [within],
    ],
    ["a base64 picture within the bound", [within], [within]],
    [
      "a percent-encoded picture within the bound",
      [percentPng(1_000, 800)],
      [percentPng(1_000, 800)],
    ],
  ])("pastes %s with the text around it", (_name, sources, kept) => {
    mount({ content: "<p>开头</p>" });
    fireEvent.click(screen.getByRole("tab", { name: "正文" }));
    const images = sources.map((source) => `<img src="${source}">`).join("");
    paste(`<p>雨夜</p>${images}<p>旧信</p>`);
    expect(editor().getText()).toContain("雨夜");
    expect(editor().getText()).toContain("旧信");
    expect(pictures()).toEqual(kept);
    expect(message()).toBe(kept.length < sources.length ? pictureRefusedMessage : idle);
  });

  it("leaves the selected text when all a paste held was a picture over the bound", () => {
    mount({ content: "<p>甲乙丙丁</p>" });
    fireEvent.click(screen.getByRole("tab", { name: "正文" }));
    act(() => {
      editor().commands.setTextSelection({ from: 2, to: 4 });
    });
    paste(`<img src="${over}">`);
    expect(editor().getHTML()).toBe("<p>甲乙丙丁</p>");
    expect(message()).toBe(pictureRefusedMessage);
  });

  it("inserts nothing for picture bytes on the clipboard, which the window pastes as a blob: source", () => {
    mount({ content: "<p>开头</p>" });
    fireEvent.click(screen.getByRole("tab", { name: "正文" }));
    paste('<img src="blob:app://localhost/f9d667a8-8a76-4e9e-8936-8c311ae79a92">');
    expect(editor().getHTML()).toBe("<p>开头</p>");
  });

  it.each([
    ["as the editor writes it", over],
    // Character references, which HTML decodes in an attribute.
    ["with its base64 written as character references", over.replace("iVBOR", "&#105;&#x56;BOR")],
  ])(
    "opens a stored chapter with a picture over the bound %s: shown as a notice, kept in the chapter",
    (_form, source) => {
      const stored = `<p>雨夜</p><img src="${source}"><img src="${within}">`;
      const handle = mount({ content: stored });
      fireEvent.click(screen.getByRole("tab", { name: "正文" }));
      expect(pictures()).toEqual([within]);
      expect(document.querySelector(".chapter-picture-withheld")?.textContent).toBe(
        pictureWithheldMessage,
      );
      const kept = `<p>雨夜</p><img src="${over}"><img src="${within}">`;
      expect(editor().getHTML()).toBe(kept);
      expect(handle.current.chapter().content).toBe(stored);
      expect(message()).toBe(idle);
    },
  );
});

describe("ChapterWorkbench tables pasted in", () => {
  // A spreadsheet or a web page puts a cell's text straight into its cell; a
  // word processor wraps it in a paragraph of its own.
  it.each([
    [
      "cells holding bare text",
      "<table><tr><th>姓名</th><th>年龄</th></tr><tr><td>沈砚</td><td>28</td></tr></table>",
    ],
    [
      "cells holding paragraphs and bare text",
      "<table><tr><td><p>姓名</p></td><td>年龄</td></tr><tr><td>沈砚</td><td><p>28</p></td></tr></table>",
    ],
  ])("keeps every cell of a table with %s a paragraph of its own", (_name, table) => {
    const handle = mount({ content: "<p>开头</p>" });
    fireEvent.click(screen.getByRole("tab", { name: "正文" }));
    act(() => void editor().view.pasteHTML(`<p>雨夜</p>${table}<p>旧信</p>`));
    const paragraphs = Array.from(
      document.querySelectorAll(".chapter-editor .ProseMirror p"),
      (p) => p.textContent,
    );
    expect(paragraphs).toEqual(expect.arrayContaining(["雨夜", "姓名", "年龄", "沈砚", "28"]));
    act(() => flushLiveEdits());
    expect(handle.current.chapter().content).toContain("<p>沈砚</p><p>28</p>");
  });
});

describe("ChapterWorkbench chapter list", () => {
  it("brings the open chapter's row into view at the start and when a new chapter opens", async () => {
    const scrolled: string[] = [];
    vi.spyOn(Element.prototype, "scrollIntoView").mockImplementation(function (this: Element) {
      // The list scrolls the box that holds the row.
      const row = this.querySelector(":scope > .chapter-row");
      if (row) scrolled.push(row.textContent ?? "");
    });
    const chapters = Array.from({ length: 40 }, (_, i) => makeChapter(i + 1));
    const workspace = { ...workspaceWith(chapters), activeChapterId: chapters[39].id };
    render(<WorkbenchHarness initial={workspace} handle={{ current: null }} />);
    await waitFor(() => expect(scrolled).toHaveLength(1));
    expect(scrolled[0]).toMatch(/^第40章/);

    fireEvent.click(screen.getByTitle("新建章节"));
    await waitFor(() => expect(scrolled).toHaveLength(2));
    expect(scrolled[1]).toMatch(/^第41章/);
  });
});

describe("ChapterWorkbench writing actions", () => {
  it("streams 续写 from Ctrl+Shift+Enter into the message line, confirms it and keeps the old text", async () => {
    const hold = gate();
    const model = installFakeModel([
      { chunks: [continuation.slice(0, 60), continuation.slice(60)], hold: hold.promise },
    ]);
    const handle = mount();
    await act(async () => continueKeys());
    await act(() => model.callsReached(1));
    await waitFor(() => expect(message()).toBe(continuation));
    expect(screen.getByRole("button", { name: "停止生成（Esc）" })).toBeTruthy();
    expect(handle.current.workspace().generationTasks[0].status).toBe("running");
    await act(async () => hold.open());
    await waitFor(() => expect(screen.getByText(/待确认续写/)).toBeTruthy());
    expect((screen.getByLabelText("结果预览") as HTMLTextAreaElement).value).toBe(continuation);
    fireEvent.click(screen.getByRole("button", { name: "确认写入" }));
    expect(screen.getByText("保存中…")).toBeTruthy();
    const stored = handle.current.chapter();
    expect(stored.content).toBe(`${startText}<p>${continuation}</p>`);
    expect(editor().getHTML()).toBe(stored.content);
    expect(stored.versions[0].label).toBe("AI 续写前");
    expect(stored.versions[0].content).toBe(startText);
    expect(handle.current.workspace().generationTasks[0].previewDisposition).toBe("accepted");
    expect(handle.current.pending()).toBeNull();

    fireEvent.click(screen.getByTitle("版本历史"));
    const dialog = screen.getByRole("dialog", { name: "版本管理" });
    expect(within(dialog).getByText("AI 续写前")).toBeTruthy();
  });

  it("cancels the running task on Escape and ignores its late answer", async () => {
    const hold = gate();
    const model = installFakeModel([{ chunks: [continuation.slice(0, 40)], hold: hold.promise }]);
    const handle = mount();
    await act(async () => continueKeys());
    await act(() => model.callsReached(1));
    await waitFor(() =>
      expect(handle.current.workspace().generationTasks[0].status).toBe("running"),
    );
    // The first Escape closes the window open over the workbench, and only that.
    fireEvent.click(screen.getByRole("button", { name: "上下文预览" }));
    await act(async () => fireEvent.keyDown(window, { key: "Escape" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(handle.current.workspace().generationTasks[0].status).toBe("running");
    // The input method's Escape (while it composes, or handled by it: WebKitGTK's 229) is its own.
    for (const imeKey of [{ isComposing: true }, { keyCode: 229 }])
      await act(async () => fireEvent.keyDown(window, { key: "Escape", ...imeKey }));
    expect(handle.current.workspace().generationTasks[0].status).toBe("running");
    await act(async () => fireEvent.keyDown(window, { key: "Escape" }));
    const task = handle.current.workspace().generationTasks[0];
    expect(task.status).toBe("cancelled");
    expect(task.error).toBe(queueTexts.cancelledError);
    expect(message()).toBe(queueTexts.cancelledMessage);
    await waitFor(() => expect(model.cancels).toEqual([task.id]));
    await act(async () => hold.open());
    expect(handle.current.pending()).toBeNull();
    expect(screen.queryByRole("button", { name: "停止生成（Esc）" })).toBeNull();
  });

  it("keeps the running task on an Escape pressed in the first-start welcome over it", async () => {
    const hold = gate();
    const model = installFakeModel([{ chunks: [continuation.slice(0, 40)], hold: hold.promise }]);
    const handle = mount();
    await act(async () => continueKeys());
    await act(() => model.callsReached(1));
    await waitFor(() =>
      expect(handle.current.workspace().generationTasks[0].status).toBe("running"),
    );
    render(<WelcomeDialog busy={false} message="" onChoose={vi.fn()} />);
    const welcome = screen.getByRole("dialog", { name: "先说想法，不必先学会所有功能" });
    await act(async () =>
      fireEvent.keyDown(within(welcome).getByRole("button", { name: "开始创建小说" }), {
        key: "Escape",
      }),
    );
    // The welcome has no way to close but its two choices.
    expect(screen.getByRole("dialog", { name: "先说想法，不必先学会所有功能" })).toBe(welcome);
    expect(handle.current.workspace().generationTasks[0].status).toBe("running");
    expect(model.cancels).toEqual([]);
    await act(async () => hold.open());
  });

  it("acts once for a shortcut held down: the key's repeats keep no version and queue no task", async () => {
    const hold = gate();
    const model = installFakeModel([{ chunks: [continuation], hold: hold.promise }]);
    const handle = mount({ versions: [] });
    const held = { repeat: true, ctrlKey: true };
    fireEvent.keyDown(window, { key: "s", ctrlKey: true });
    for (let i = 0; i < 3; i += 1) fireEvent.keyDown(window, { key: "s", ...held });
    expect(handle.current.chapter().versions).toHaveLength(1);
    await act(async () => continueKeys());
    await act(() => model.callsReached(1));
    for (let i = 0; i < 3; i += 1) {
      await act(async () => fireEvent.keyDown(window, { key: "Enter", shiftKey: true, ...held }));
    }
    expect(handle.current.workspace().generationTasks).toHaveLength(1);
    await act(async () => hold.open());
    await waitFor(() => expect(handle.current.pending()).not.toBeNull());
    expect(model.calls).toHaveLength(1);
  });

  it("refuses Ctrl+Shift+Enter while a preview is pending and creates no task", async () => {
    const model = installFakeModel([{ chunks: [continuation] }]);
    const handle = mount();
    await act(async () => continueKeys());
    await waitFor(() => expect(handle.current.pending()).not.toBeNull());
    await act(async () => continueKeys());
    expect(message()).toBe(runnerTexts.previewPending);
    expect(handle.current.workspace().generationTasks).toHaveLength(1);
    expect(model.calls).toHaveLength(1);
  });

  it("starts no 续写 from Ctrl+Shift+Enter while a window covers the chapter", async () => {
    const model = installFakeModel([{ chunks: [continuation] }]);
    const handle = mount();
    for (const [window, button] of [
      ["版本管理", "版本历史"],
      ["本章上下文预览", "上下文预览"],
    ]) {
      fireEvent.click(screen.getByRole("button", { name: button }));
      expect(screen.getByRole("dialog", { name: window })).toBeTruthy();
      await act(async () => continueKeys());
      expect(handle.current.workspace().generationTasks).toHaveLength(0);
      fireEvent.keyDown(document.body, { key: "Escape" });
      expect(screen.queryByRole("dialog")).toBeNull();
    }
    expect(model.calls).toHaveLength(0);
    // With the window closed the key is the workbench's again.
    await act(async () => continueKeys());
    await waitFor(() => expect(handle.current.pending()).not.toBeNull());
    expect(model.calls).toHaveLength(1);
  });

  it("runs AI 审稿 on a locked chapter and stores the report without touching the text", async () => {
    const report = JSON.stringify({
      overallScore: 82,
      summary: "节奏稳。",
      dimensions: [{ name: "节奏", score: 80, issues: ["中段略慢"], suggestions: ["压缩回忆"] }],
    });
    installFakeModel([{ chunks: [report] }]);
    const handle = mount({ locked: true });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "AI 审稿" })));
    await waitFor(() => expect(handle.current.chapter().reviewReport?.overallScore).toBe(82));
    expect(handle.current.chapter().content).toBe(startText);
    expect(screen.getByText("问题：中段略慢")).toBeTruthy();
    // The shortcut of 续写 reaches the guard, which refuses with the reason.
    continueKeys();
    await waitFor(() => expect(message()).toBe(runnerTexts.chapterLocked));
    expect(handle.current.chapter().content).toBe(startText);
  });

  it("shows a locked chapter as locked: its badge, a read-only editor, and only the reading actions offered", () => {
    mount({ locked: true });
    fireEvent.click(screen.getByRole("tab", { name: "正文" }));
    expect(document.querySelector(".chapter-heading .chapter-lock")?.textContent).toBe(
      lockTexts.badge,
    );
    expect(screen.getByTitle("第1章 标题1（已锁定）")).toBeTruthy();
    expect(screen.getByText(lockTexts.textNote)).toBeTruthy();
    expect(screen.getByText(lockTexts.actionsNote)).toBeTruthy();
    expect(editor().isEditable).toBe(false);
    const offered = (name: string) => {
      const button = screen.getByRole("button", { name }) as HTMLButtonElement;
      return [name, !button.disabled, button.title];
    };
    const writing = ["生成章纲", "生成正文", "续写", "润色", "改写选中", "扩写选中", "缩写选中"];
    expect(writing.map(offered)).toEqual(
      writing.map((name) => [name, false, lockTexts.actionRefused]),
    );
    expect(["同步进展", "AI 审稿"].map(offered)).toEqual([
      ["同步进展", true, ""],
      ["AI 审稿", true, ""],
    ]);
  });

  it.each([
    ["its own style", "quiet", "quiet"],
    ["no style of its own", undefined, "plain"],
    ["a style deleted since (runs take the default)", "gone", "plain"],
  ])(
    "shows as the chapter's style, for a chapter with %s, the style its runs use",
    (_, styleId, shown) => {
      const style = (id: string, name: string) => ({ ...writingStyleFields, id, name });
      const workspace = workspaceWith([makeChapter(1, { content: startText, styleId })]);
      render(
        <WorkbenchHarness
          initial={{
            ...workspace,
            writingStyles: [style("plain", "白描"), style("quiet", "冷峻")],
            activeStyleId: "plain",
          }}
          handle={{ current: null }}
        />,
      );
      expect((screen.getByLabelText("本章文风") as HTMLSelectElement).value).toBe(shown);
    },
  );

  it("shows an open chapter without a lock and offers every action", () => {
    mount();
    expect(document.querySelector(".chapter-lock, .chapter-row-lock")).toBeNull();
    expect(screen.queryByText(lockTexts.actionsNote)).toBeNull();
    const disabled = Array.from(document.querySelectorAll<HTMLButtonElement>(".action-button"))
      .filter((button) => button.disabled)
      .map((button) => button.textContent);
    expect(disabled).toEqual([]);
  });
});

describe("ChapterWorkbench background upkeep", () => {
  it("stores the stage summary of chapters 1-5 once five chapters are done, without a click", async () => {
    const handle: { current: HarnessHandle | null } = { current: null };
    const chapters = [1, 2, 3, 4, 5].map((number) =>
      makeChapter(number, { status: "done", content: `<p>${prose(80, number)}</p>` }),
    );
    render(<WorkbenchHarness initial={workspaceWith(chapters)} handle={handle} />);
    await waitFor(() =>
      expect(
        handle.current?.novel().contextSummaries?.map((item) => [item.fromChapter, item.toChapter]),
      ).toEqual([[1, 5]]),
    );
    expect(handle.current?.novel().volumes[0].summary).toContain("第1章");
  });
});

describe("ChapterWorkbench selection edits and strict mode", () => {
  it("rewrites the selected text in place through the editor", async () => {
    const rewritten = prose(40, 9);
    const model = installFakeModel([{ chunks: [rewritten] }]);
    const handle = mount({ content: "<p>甲乙丙丁戊己庚辛</p><p>第二段</p>" });
    act(() => {
      editor().commands.setTextSelection({ from: 3, to: 5 });
    });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "改写选中" })));
    await waitFor(() => expect(handle.current.pending()).not.toBeNull());
    expect(model.calls[0].request.userPrompt).toContain("丙丁");
    fireEvent.click(screen.getByRole("button", { name: "确认写入" }));
    const stored = handle.current.chapter();
    expect(stored.content).toBe(`<p>甲乙${rewritten}戊己庚辛</p><p>第二段</p>`);
    expect(editor().getHTML()).toBe(stored.content);
    expect(stored.versions[0]).toMatchObject({
      label: "AI 改写前",
      content: "<p>甲乙丙丁戊己庚辛</p><p>第二段</p>",
    });
  });

  it("types, streams and confirms under strict mode, as the application renders it", async () => {
    installFakeModel([{ chunks: [continuation] }]);
    const handle: { current: HarnessHandle | null } = { current: null };
    render(
      <StrictMode>
        <WorkbenchHarness
          initial={workspaceWith([makeChapter(1, { content: "<p>起</p>" })])}
          handle={handle}
        />
      </StrictMode>,
    );
    act(() => {
      editor().view.dispatch(editor().state.tr.insertText("字", 2));
    });
    // Held by the editor; the continuation takes it in before it reads the chapter.
    expect(handle.current?.chapter().content).toBe("<p>起</p>");
    await act(async () => continueKeys());
    await waitFor(() => expect(handle.current?.pending()).not.toBeNull());
    fireEvent.click(screen.getByRole("button", { name: "确认写入" }));
    expect(handle.current?.chapter().versions[0]).toMatchObject({
      label: "AI 续写前",
      content: "<p>起字</p>",
    });
    expect(handle.current?.chapter().content).toBe(`<p>起字</p><p>${continuation}</p>`);
    expect(editor().getHTML()).toBe(handle.current?.chapter().content);
  });
});

describe("ChapterWorkbench queue across chapters", () => {
  it("keeps an action queued on another chapter until the run left going ends, then runs it", async () => {
    const hold = gate();
    const report = JSON.stringify({ summary: "雨夜。", items: [] });
    const model = installFakeModel([
      { chunks: [report], hold: hold.promise },
      { chunks: [continuation] },
    ]);
    const handle: { current: HarnessHandle | null } = { current: null };
    const chapters = [
      makeChapter(1, { content: startText }),
      makeChapter(2, { content: `<p>${prose(90, 2)}</p>` }),
    ];
    render(<WorkbenchHarness initial={workspaceWith(chapters)} handle={handle} />);
    const [first, second] = chapters;
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "同步进展" })));
    await act(() => model.callsReached(1));

    // The author opens chapter 2 while chapter 1 still syncs, and asks for a continuation.
    fireEvent.click(screen.getByRole("button", { name: /第2章/ }));
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "续写" })));
    expect(message()).toBe("续写已加入队列，将在当前任务结束后自动执行。");
    // Waiting does not hand the task to the runner over and over: the page stays
    // responsive and the task stays as it was queued.
    const queued = () =>
      handle.current?.workspace().generationTasks.find((task) => task.chapterId === second.id);
    const updatedAt = queued()?.updatedAt;
    await act(async () => {
      for (let turn = 0; turn < 20; turn += 1) await new Promise((done) => setTimeout(done, 0));
    });
    expect(queued()).toMatchObject({ status: "queued", updatedAt });
    expect(model.calls).toHaveLength(1);

    await act(async () => hold.open());
    await waitFor(() => expect(handle.current?.pending()?.chapterId).toBe(second.id));
    expect(model.calls[1].taskId).toBe(queued()?.id);
    expect(handle.current?.chapter(first.id).intelligenceDraft?.summary).toBe("雨夜。");
  });

  it("shows a run left going as running when the author comes back to its chapter, which stops it", async () => {
    const hold = gate();
    const model = installFakeModel([{ chunks: [continuation.slice(0, 40)], hold: hold.promise }]);
    const handle: { current: HarnessHandle | null } = { current: null };
    const chapters = [
      makeChapter(1, { content: startText }),
      makeChapter(2, { content: `<p>${prose(90, 2)}</p>` }),
    ];
    render(<WorkbenchHarness initial={workspaceWith(chapters)} handle={handle} />);
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "续写" })));
    await act(() => model.callsReached(1));
    const task = () => handle.current?.workspace().generationTasks[0];
    await waitFor(() => expect(task()?.status).toBe("running"));

    // Away to chapter 2 and back while the continuation streams.
    fireEvent.click(screen.getByRole("button", { name: /第2章/ }));
    expect(screen.queryByRole("button", { name: "停止生成（Esc）" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: /第1章/ }));
    expect(message()).toBe("续写已进入队列，正在调用 主模型 · main-model…");
    expect(screen.getByRole("button", { name: "停止生成（Esc）" })).toBeTruthy();
    expect(screen.getByTitle("请先停止当前生成任务，再删除章节")).toHaveProperty("disabled", true);

    await act(async () => fireEvent.keyDown(window, { key: "Escape" }));
    expect(task()).toMatchObject({ status: "cancelled", error: queueTexts.cancelledError });
    expect(message()).toBe(queueTexts.cancelledMessage);
    await waitFor(() => expect(model.cancels).toEqual([task()?.id]));
    await act(async () => hold.open());
    expect(handle.current?.pending()).toBeNull();
    expect(screen.queryByRole("button", { name: "停止生成（Esc）" })).toBeNull();
    expect(screen.getByTitle("删除当前章节")).toHaveProperty("disabled", false);
  });

  it("tells what a run left going streams and ends with in its chapter's workbench once the author is back", async () => {
    const hold = gate();
    const [early, late] = [continuation.slice(0, 40), continuation.slice(40)];
    installFakeModel([
      { chunks: [early], hold: hold.promise, lateChunks: [late], content: continuation },
    ]);
    const handle: { current: HarnessHandle | null } = { current: null };
    const chapters = [
      makeChapter(1, { content: startText }),
      makeChapter(2, { content: `<p>${prose(90, 2)}</p>` }),
    ];
    render(<WorkbenchHarness initial={workspaceWith(chapters)} handle={handle} />);
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "续写" })));
    await waitFor(() => expect(message()).toBe(early));
    fireEvent.click(screen.getByRole("button", { name: /第2章/ }));
    fireEvent.click(screen.getByRole("button", { name: /第1章/ }));

    await act(async () => hold.open());
    await waitFor(() => expect(handle.current?.pending()).not.toBeNull());
    expect(message()).toBe(editReadyMessage("续写", 150));
    expect(screen.queryByRole("button", { name: "停止生成（Esc）" })).toBeNull();
    // A run's messages reach only its own chapter's workbench.
    fireEvent.click(screen.getByRole("button", { name: /第2章/ }));
    expect(message()).toBe("选择一项操作开始 AI 创作");
  });
});

describe("ChapterWorkbench runs left going in another novel", () => {
  function twoNovels() {
    const handle: { current: HarnessHandle | null } = { current: null };
    const workspace = workspaceWith([makeChapter(1, { content: startText })]);
    const other = makeNovel({
      id: "novel-2",
      title: "另一部",
      chapters: [makeChapter(1, { id: "other-chapter-1", title: "别处", content: "<p>别处</p>" })],
    });
    render(
      <WorkbenchHarness
        initial={{ ...workspace, novels: [...workspace.novels, other] }}
        handle={handle}
      />,
    );
    return { handle: handle as { current: HarnessHandle }, other };
  }

  it("leaves a continuation's preview on its own chapter while another novel is open", async () => {
    const hold = gate();
    installFakeModel([{ chunks: [continuation], hold: hold.promise }]);
    const { handle, other } = twoNovels();
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "续写" })));
    act(() => handle.current.openNovel("novel-2"));
    await act(async () => hold.open());

    await waitFor(() => expect(handle.current.pending()).not.toBeNull());
    expect(handle.current.pending()).toMatchObject({
      novelId: "novel-1",
      chapterId: "chapter-1",
    });
    // The open novel's workbench shows no preview of another chapter.
    expect(screen.queryByRole("button", { name: "确认写入" })).toBeNull();
    const novels = handle.current.workspace().novels;
    expect(novels[0].chapters[0].content).toBe(startText);
    expect(novels[1].chapters).toEqual(other.chapters);
  });

  it("records the agent's proposal on its own novel's record while another novel is open", async () => {
    const hold = gate();
    const answer = JSON.stringify({
      changes: [{ operation: "update", chapterNumber: 1, outline: "新的章纲" }],
    });
    installFakeModel([
      { content: JSON.stringify({ chapterNumbers: [], reason: "无需" }), hold: hold.promise },
      { chunks: [answer] },
    ]);
    const { handle, other } = twoNovels();
    fireEvent.click(screen.getByRole("tab", { name: "安全 Agent" }));
    fireEvent.change(screen.getByLabelText("Agent 任务"), { target: { value: "改写本章章纲" } });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "制定执行方案" })));
    act(() => handle.current.openNovel("novel-2"));
    await act(async () => hold.open());

    const sessions = () => handle.current.workspace().agentSessions;
    await waitFor(() => expect(sessions()[0]?.status).toBe("awaiting_confirmation"));
    expect(sessions().map((session) => [session.novelId, session.chapterId])).toEqual([
      ["novel-1", "chapter-1"],
    ]);
    expect(sessions()[0].proposal?.changes[0]).toMatchObject({ chapterNumber: 1 });
    expect(handle.current.workspace().novels[1]).toEqual(other);
  });

  it("stores the review report of a run whose author opened another novel meanwhile", async () => {
    const hold = gate();
    const report = JSON.stringify({
      overallScore: 81,
      summary: "结尾有力。",
      dimensions: [{ name: "节奏", score: 80, issues: [], suggestions: ["保留钩子"] }],
    });
    installFakeModel([{ chunks: [report], hold: hold.promise }]);
    const { handle, other } = twoNovels();
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "AI 审稿" })));
    act(() => handle.current.openNovel("novel-2"));
    expect(screen.getByLabelText("章节标题")).toHaveProperty("value", "别处");
    await act(async () => hold.open());

    const novels = () => handle.current.workspace().novels;
    await waitFor(() => expect(novels()[0].chapters[0].reviewReport?.summary).toBe("结尾有力。"));
    expect(handle.current.workspace().generationTasks[0].status).toBe("completed");
    // The run wrote nothing into the novel open now (whose workbench may keep
    // its own derived summaries current meanwhile).
    expect(novels()[1].chapters).toEqual(other.chapters);
    expect(novels()[1].updatedAt).toBe(other.updatedAt);
  });
});

describe("ChapterWorkbench agent undo of a chapter with AI work under way", () => {
  // Chapter 2 was created by an agent apply started on chapter 1; the author
  // runs 续写 on it, goes back to chapter 1 and undoes the apply there.
  function mountApplied() {
    const base = makeNovel({
      chapters: [makeChapter(1, { content: startText, outline: "雨夜查旧信。" })],
    });
    const applied = applyAgentProposal(
      base,
      {
        summary: "",
        changes: [
          {
            id: "new-chapter",
            selected: true,
            operation: "create",
            title: "新章",
            goal: "",
            conflict: "",
            turningPoint: "",
            outline: "新章纲",
            content: prose(120, 5),
            characterNames: [],
            plotLineNames: [],
            foreshadowTitles: [],
          },
        ],
      },
      { now: "2026-01-05T00:00:00.000Z", makeId: () => "chapter-2" },
    );
    const session: AgentSession = {
      id: "agent-run",
      novelId: base.id,
      chapterId: "chapter-1",
      providerId: "main",
      request: "新增一章",
      status: "completed",
      undoSnapshot: applied.snapshot,
      createdAt: "2026-01-05T00:00:00.000Z",
      updatedAt: "2026-01-05T00:00:00.000Z",
      steps: [],
      toolCalls: [],
    };
    const workspace = workspaceWith(applied.novel.chapters);
    const handle: { current: HarnessHandle | null } = { current: null };
    render(
      <WorkbenchHarness
        initial={{ ...workspace, activeChapterId: "chapter-2", agentSessions: [session] }}
        handle={handle}
      />,
    );
    return handle as { current: HarnessHandle };
  }

  it.each([
    ["still streams", true],
    ["left its preview", false],
  ])("leaves nothing of a run that %s on the removed chapter", async (_, streaming) => {
    const hold = gate();
    const model = installFakeModel([
      { chunks: [continuation], ...(streaming ? { hold: hold.promise } : {}) },
      { chunks: [continuation] },
    ]);
    const handle = mountApplied();
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "续写" })));
    await act(() => model.callsReached(1));
    if (!streaming) await waitFor(() => expect(handle.current.pending()).not.toBeNull());

    fireEvent.click(document.querySelectorAll(".chapter-row")[0]);
    fireEvent.click(screen.getByRole("tab", { name: "安全 Agent" }));
    fireEvent.click(screen.getByRole("button", { name: "撤销本次修改" }));
    expect(handle.current.novel().chapters.map((chapter) => chapter.id)).toEqual(["chapter-1"]);
    await act(async () => hold.open());

    // No task of the removed chapter is left to hold the queue, and no
    // preview of it holds back the next action.
    expect(handle.current.workspace().generationTasks).toEqual([]);
    expect(handle.current.pending()).toBeNull();
    fireEvent.click(screen.getByRole("tab", { name: "快捷创作" }));
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "续写" })));
    await act(() => model.callsReached(2));
    await waitFor(() => expect(handle.current.pending()?.chapterId).toBe("chapter-1"));
  });
});
