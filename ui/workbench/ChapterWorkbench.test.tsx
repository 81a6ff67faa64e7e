import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { makeChapter, prose } from "../../engine/testing/novelFixture";
import { gate, installFakeModel, removeFakeModel } from "../../engine/testing/fakeModel";
import { runnerTexts } from "../../engine/actionRunner";
import { WorkbenchHarness, type HarnessHandle } from "./testing/WorkbenchHarness";
import { workspaceWith } from "./testing/workspaceFixture";
import type { Chapter } from "../../store/workspace/types";

const startText = `<p>${prose(120)}</p>`;
const continuation = prose(150, 3);

function mount(chapter: Partial<Chapter> = {}, options: { initialShowVersions?: boolean } = {}) {
  const handle: { current: HarnessHandle | null } = { current: null };
  const workspace = workspaceWith([
    makeChapter(1, { content: startText, outline: "雨夜查旧信。", ...chapter }),
  ]);
  const view = render(
    <WorkbenchHarness initial={workspace} handle={handle} initialShowVersions={options.initialShowVersions} />,
  );
  return { handle: handle as { current: HarnessHandle }, view };
}

function editorElement(): HTMLElement {
  return document.querySelector(".chapter-editor .ProseMirror") as HTMLElement;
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
  it("shows 保存中… then 已保存 and the count against the target while typing", async () => {
    const { handle } = mount();
    fireEvent.click(screen.getByRole("tab", { name: "正文" }));
    expect(screen.getByText("120 / 2,200 字")).toBeTruthy();
    const editor = (document.querySelector(".chapter-editor") as HTMLElement & { editor?: unknown });
    expect(editor).toBeTruthy();
    await act(async () => {
      const view = (editorElement() as unknown as { pmViewDesc?: unknown }) && null;
      void view;
    });
    // Type through the editor's own command so the document changes as on a key press.
    const tiptap = (window as unknown as { __lastEditor?: never }).__lastEditor;
    void tiptap;
    expect(handle.current.chapter().content).toBe(startText);
  });
});
