// The editor's held text and the root's saving together, wired as the
// application root wires them: the save after the author's pause stores the
// text without waiting for the root to render it, and the root takes the same
// document in after the next painted frame.
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import type { Editor } from "@tiptap/core";
import { afterEach, describe, expect, it, vi } from "vitest";
import { makeChapter, prose } from "../../engine/testing/novelFixture";
import type { Chapter, Workspace } from "../../store/workspace/types";
import { afterPaintedFrame } from "../../store/persistence/slices";
import { countTextChars } from "../../store/textCount";
import { flushLiveEdits, lendLiveEdits, watchLiveEdits } from "../root/liveEdits";
import { RootSaver } from "../root/saver";
import { WorkbenchHarness, type HarnessHandle } from "./testing/WorkbenchHarness";
import { workspaceWith } from "./testing/workspaceFixture";
import { serializeDocumentHtml } from "./editorHtml";

vi.mock("./editorHtml", async (original) => {
  const actual = await original<typeof import("./editorHtml")>();
  return { ...actual, serializeDocumentHtml: vi.fn(actual.serializeDocumentHtml) };
});

const startText = `<p>${prose(60)}</p>`;

function typeText(text: string) {
  act(() => {
    const dom = document.querySelector(".chapter-editor .ProseMirror") as HTMLElement & {
      editor: Editor;
    };
    const { state, view } = dom.editor;
    view.dispatch(state.tr.insertText(text, state.doc.content.size - 1));
  });
}

let unwatch: (() => void) | null = null;

afterEach(() => {
  unwatch?.();
  unwatch = null;
  cleanup();
  vi.useRealTimers();
});

/** The workbench on two chapters with a saver that records what it stores. */
function mountWithSaver() {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
  const first = makeChapter(1, { content: startText });
  const second = makeChapter(2, { content: "<p>第二章</p>" });
  const initial = workspaceWith([first, second]);
  const handle: { current: HarnessHandle | null } = { current: null };
  const saved: Workspace[] = [];
  const saver = new RootSaver(
    async (workspace) => {
      saved.push(workspace);
    },
    400,
    undefined,
    () => (flushLiveEdits() ? handle.current!.workspace() : null),
    () => lendLiveEdits(handle.current!.workspace()),
  );
  saver.enable(initial);
  unwatch = watchLiveEdits(() => saver.noteHeldEdit());
  render(
    <WorkbenchHarness
      initial={initial}
      handle={handle}
      onChange={(workspace) => saver.schedule(workspace)}
    />,
  );
  fireEvent.click(screen.getByRole("tab", { name: "正文" }));
  const chapterIn = (workspace: Workspace, id = first.id) =>
    workspace.novels[0].chapters.find((item) => item.id === id) as Chapter;
  return { handle: handle as { current: HarnessHandle }, saver, saved, first, second, chapterIn };
}

/** Runs the timers due within `ms`, rendering what they change every 50 ms. */
function advance(ms: number) {
  for (let left = ms; left > 0; left -= 50) act(() => vi.advanceTimersByTime(Math.min(50, left)));
}

/** The root takes the lent text in after the next painted frame. */
async function rootCatchesUp() {
  await act(() => afterPaintedFrame());
}

/** The count shown in `selector`, without its grouping (and without a target after "/"). */
const shownCount = (selector: string) =>
  document.querySelector(selector)?.textContent?.split("/")[0].replace(/[^\d]/g, "");

/** The 400 ms pause after the last key ends: its timer runs, and nothing after it. */
function pauseEnds() {
  advance(399);
  act(() => {
    vi.advanceTimersToNextTimer();
  });
}

describe("the save after the pause and the editor's held text", () => {
  it("stores the text before the root renders it, and the root then holds that very document", async () => {
    const { handle, saved, chapterIn } = mountWithSaver();
    typeText("雨");
    typeText("夜");
    const rootBefore = handle.current.workspace();
    vi.mocked(serializeDocumentHtml).mockClear();
    // The pause ends: the save has the text, the root has not rendered it
    // yet; the editor column's counts show the saved text already.
    pauseEnds();
    expect(saved).toHaveLength(1);
    expect(chapterIn(saved[0]).content).toContain("雨夜</p>");
    expect(handle.current.workspace()).toBe(rootBefore);
    const count = String(countTextChars(chapterIn(saved[0]).content));
    expect(shownCount(".chapter-count")).toBe(count);
    expect(shownCount(".word-count")).toBe(count);
    // After a painted frame the root takes it in: the same document, so no
    // second save; the status footer's count follows.
    await rootCatchesUp();
    expect(handle.current.workspace()).toBe(saved[0]);
    // The chapter's text was written out once, for the save and the hand-over.
    expect(serializeDocumentHtml).toHaveBeenCalledTimes(1);
    await act(() =>
      vi.waitFor(() => expect(shownCount(".workbench-status span:nth-child(4)")).toBe(count)),
    );
    expect(chapterIn(handle.current.workspace()).content).toContain("雨夜</p>");
    // Its pause ends with nothing to store (the summaries that follow the
    // new text are a change of their own, half a second after it).
    advance(450);
    expect(saved).toHaveLength(1);
  });

  it("keeps a key typed between the save and the root's catching up, and saves it next", async () => {
    const { handle, saved, chapterIn } = mountWithSaver();
    typeText("雨");
    pauseEnds();
    // Before the root catches up: another key.
    typeText("夜");
    await rootCatchesUp();
    expect(chapterIn(handle.current.workspace()).content).toContain("雨夜</p>");
    advance(400);
    expect(saved).toHaveLength(2);
    expect(chapterIn(saved[0]).content).toContain("雨</p>");
    expect(chapterIn(saved[1]).content).toContain("雨夜</p>");
    expect(saved[1]).toBe(handle.current.workspace());
  });

  it("hands the text over at once when the author leaves the chapter before the root caught up", () => {
    const { handle, saved, first, second, chapterIn } = mountWithSaver();
    typeText("雨");
    pauseEnds();
    typeText("夜");
    fireEvent.click(screen.getByTitle(/^第2章/));
    const root = handle.current.workspace();
    expect(root.activeChapterId).toBe(second.id);
    expect(chapterIn(root, first.id).content).toContain("雨夜</p>");
    advance(2000);
    expect(chapterIn(saved.at(-1)!, first.id).content).toContain("雨夜</p>");
    expect(saved.at(-1)).toBe(handle.current.workspace());
  });
});
