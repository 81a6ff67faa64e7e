import type { ReactElement } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { makeChapter } from "../../engine/testing/novelFixture";
import { WorkbenchHarness } from "./testing/WorkbenchHarness";
import { workspaceWith } from "./testing/workspaceFixture";

afterEach(() => {
  vi.restoreAllMocks();
  vi.useRealTimers();
  vi.resetModules();
});

/** A fresh copy of the module (it prepares once per program), with fake timers. */
async function freshPrepare() {
  vi.resetModules();
  vi.useFakeTimers();
  const { Editor } = await import("@tiptap/core");
  const { prepareWorkbench } = await import("./prepareWorkbench");
  return {
    prepareWorkbench,
    made: vi.spyOn(Editor.prototype, "mount"),
    destroyed: vi.spyOn(Editor.prototype, "destroy"),
  };
}

const libraryPage = '<div class="library-page"><p>作品库</p></div>';
const pageNow = () => [document.head.innerHTML, document.body.innerHTML];

describe("preparing the workbench's first opening ahead", () => {
  it("makes one editor and takes it down, in tasks after the call, and leaves the page as it was", async () => {
    const { prepareWorkbench, made, destroyed } = await freshPrepare();
    document.body.innerHTML = libraryPage;
    const page = pageNow();
    const checks = vi.fn(() => true);

    prepareWorkbench(checks, () => null);
    expect(checks).not.toHaveBeenCalled();
    await vi.runAllTimersAsync();
    expect(checks).toHaveBeenCalledTimes(5);
    expect(made).toHaveBeenCalledOnce();
    expect(destroyed).toHaveBeenCalledOnce();
    expect(pageNow()).toEqual(page);

    // Once per program.
    prepareWorkbench(checks, () => null);
    await vi.runAllTimersAsync();
    expect(checks).toHaveBeenCalledTimes(5);
    expect(made).toHaveBeenCalledOnce();
  });

  it("lays the workbench the card opens out unseen, in one task of its own, without mounting it", async () => {
    const { prepareWorkbench, made, destroyed } = await freshPrepare();
    document.body.innerHTML = libraryPage;
    const page = pageNow();
    const workspace = workspaceWith([makeChapter(1, { title: "雾港的灯" }), makeChapter(2)]);
    const opened = vi.fn((): ReactElement => (
      <WorkbenchHarness initial={workspace} handle={{ current: null }} />
    ));
    // What the page held each time a box was measured.
    const laidOut: Array<{ inPage: boolean; text: string; visibility: string; hidden: boolean }> =
      [];
    vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (
      this: HTMLElement,
    ) {
      laidOut.push({
        inPage: this.isConnected,
        text: this.textContent ?? "",
        visibility: this.style.visibility,
        hidden: this.getAttribute("aria-hidden") === "true" && this.inert,
      });
      return new DOMRect();
    });

    prepareWorkbench(() => true, opened);
    await vi.runAllTimersAsync();
    expect(opened).toHaveBeenCalledTimes(2);
    expect(laidOut).toEqual([
      expect.objectContaining({ inPage: true, visibility: "hidden", hidden: true }),
    ]);
    // The chapter list, the chapter's heading and the assistant, as opened.
    expect(laidOut[0].text).toContain("雾港的灯");
    expect(laidOut[0].text).toContain("AI 创作助手");
    // Nothing stays: no element, no workbench of the page, no editor.
    expect(pageNow()).toEqual(page);
    expect(destroyed).toHaveBeenCalledTimes(made.mock.calls.length);
  });

  it("does nothing more once the library is left", async () => {
    const { prepareWorkbench, made } = await freshPrepare();
    const opened = vi.fn(() => null);
    prepareWorkbench(() => false, opened);
    await vi.runAllTimersAsync();
    expect(made).not.toHaveBeenCalled();
    expect(opened).not.toHaveBeenCalled();
  });
});
