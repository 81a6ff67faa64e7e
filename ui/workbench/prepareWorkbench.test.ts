import { afterEach, describe, expect, it, vi } from "vitest";

afterEach(() => {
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

describe("preparing the workbench's first opening ahead", () => {
  it("makes one editor and takes it down, in tasks after the call, and leaves the page as it was", async () => {
    const { prepareWorkbench, made, destroyed } = await freshPrepare();
    document.body.innerHTML = '<div class="library-page"><p>作品库</p></div>';
    const page = [document.head.innerHTML, document.body.innerHTML];
    const checks = vi.fn(() => true);

    prepareWorkbench(checks);
    expect(checks).not.toHaveBeenCalled();
    await vi.runAllTimersAsync();
    expect(checks).toHaveBeenCalledTimes(2);
    expect(made).toHaveBeenCalledOnce();
    expect(destroyed).toHaveBeenCalledOnce();
    expect([document.head.innerHTML, document.body.innerHTML]).toEqual(page);

    // Once per program.
    prepareWorkbench(checks);
    await vi.runAllTimersAsync();
    expect(checks).toHaveBeenCalledTimes(2);
    expect(made).toHaveBeenCalledOnce();
  });

  it("does nothing more once the library is left", async () => {
    const { prepareWorkbench, made } = await freshPrepare();
    prepareWorkbench(() => false);
    await vi.runAllTimersAsync();
    expect(made).not.toHaveBeenCalled();
  });
});
