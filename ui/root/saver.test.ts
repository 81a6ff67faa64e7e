import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Workspace } from "../../store/workspace/types";
import { RootSaver } from "./saver";

const doc = (n: number) => ({ novels: [], activeNovelId: String(n) }) as unknown as Workspace;

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

function enabledSaver() {
  const save = vi.fn(async (_workspace: Workspace) => {});
  const saver = new RootSaver(save, 400);
  saver.enable();
  return { save, saver };
}

describe("root saver", () => {
  it("saves a burst of changes once, 400 ms after the last, with the last document", async () => {
    const { save, saver } = enabledSaver();
    saver.schedule(doc(1));
    await vi.advanceTimersByTimeAsync(150);
    saver.schedule(doc(2));
    await vi.advanceTimersByTimeAsync(150);
    saver.schedule(doc(3));
    await vi.advanceTimersByTimeAsync(399);
    expect(save).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(save).toHaveBeenCalledTimes(1);
    expect(save).toHaveBeenCalledWith(doc(3));
  });

  it("saves at once on request and keeps the pending timer", async () => {
    const { save, saver } = enabledSaver();
    saver.schedule(doc(1));
    await saver.saveNow(doc(2));
    expect(save).toHaveBeenCalledWith(doc(2));
    await vi.advanceTimersByTimeAsync(400);
    expect(save).toHaveBeenCalledTimes(2);
    expect(save).toHaveBeenLastCalledWith(doc(1));
  });

  it("never writes back the document it was loaded with, nor one it has stored", async () => {
    const save = vi.fn(async (_workspace: Workspace) => {});
    const saver = new RootSaver(save, 400);
    const loaded = doc(1);
    saver.enable(loaded);
    saver.schedule(loaded);
    await saver.saveNow(loaded);
    await vi.advanceTimersByTimeAsync(1000);
    expect(save).not.toHaveBeenCalled();

    // A change, then back to the stored document before the pause ends: nothing to write.
    saver.schedule(doc(2));
    saver.schedule(loaded);
    await vi.advanceTimersByTimeAsync(1000);
    expect(save).not.toHaveBeenCalled();

    const changed = doc(3);
    saver.schedule(changed);
    await vi.advanceTimersByTimeAsync(400);
    saver.schedule(changed);
    await saver.saveNow(changed);
    await vi.advanceTimersByTimeAsync(1000);
    expect(save.mock.calls).toEqual([[changed]]);
  });

  it("confirms a save to a page only once the document is stored", async () => {
    let fail = true;
    const save = vi.fn(async () => {
      if (fail) throw new Error("database or disk is full");
    });
    const saver = new RootSaver(save, 400);
    await expect(saver.saveAndConfirm(doc(1))).rejects.toThrow("保存已暂停");
    expect(save).not.toHaveBeenCalled();
    const loaded = doc(0);
    saver.enable(loaded);
    // The document the store already holds is confirmed without a write.
    await expect(saver.saveAndConfirm(loaded)).resolves.toBeUndefined();
    await expect(saver.saveAndConfirm(doc(1))).rejects.toThrow("磁盘空间不足");
    fail = false;
    await expect(saver.saveAndConfirm(doc(2))).resolves.toBeUndefined();
    saver.hold();
    await expect(saver.saveAndConfirm(doc(3))).rejects.toThrow("保存已暂停");
    expect(save).toHaveBeenCalledTimes(2);
  });

  it("saves nothing before it is enabled by a successful load", async () => {
    const save = vi.fn(async () => {});
    const saver = new RootSaver(save, 400);
    saver.schedule(doc(1));
    await saver.saveNow(doc(1));
    await saver.flush();
    await vi.advanceTimersByTimeAsync(1000);
    expect(save).not.toHaveBeenCalled();
  });

  it("flushes the pending change, waits for saves under way, then holds", async () => {
    let finish!: () => void;
    const save = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
    const saver = new RootSaver(save, 400);
    saver.enable();
    saver.schedule(doc(7));
    let flushed = false;
    const flushing = saver.flush().then(() => (flushed = true));
    expect(save).toHaveBeenCalledWith(doc(7));
    await Promise.resolve();
    expect(flushed).toBe(false);
    finish();
    await flushing;
    expect(flushed).toBe(true);

    saver.hold();
    saver.schedule(doc(8));
    await saver.saveNow(doc(9));
    await vi.advanceTimersByTimeAsync(1000);
    expect(save).toHaveBeenCalledTimes(1);

    saver.release();
    saver.schedule(doc(10));
    await vi.advanceTimersByTimeAsync(400);
    expect(save).toHaveBeenLastCalledWith(doc(10));
  });

  // A restore that held the saves and then failed: a change made meanwhile (a
  // setting, a generation's result) is stored, and the window's close keeps it.
  it("stores once released the change made while held", async () => {
    const { save, saver } = enabledSaver();
    saver.hold();
    saver.schedule(doc(1));
    saver.schedule(doc(2));
    await vi.advanceTimersByTimeAsync(1000);
    expect(save).not.toHaveBeenCalled();
    saver.release();
    expect(await saver.prepareClose()).toBe(true);
    expect(save).toHaveBeenCalledExactlyOnceWith(doc(2));
  });

  it("keeps working after a failed save", async () => {
    const save = vi.fn().mockRejectedValueOnce("disk full").mockResolvedValue(undefined);
    const saver = new RootSaver(save, 400);
    saver.enable();
    vi.spyOn(console, "error").mockImplementation(() => {});
    await saver.saveNow(doc(1));
    saver.schedule(doc(2));
    await vi.advanceTimersByTimeAsync(400);
    expect(save).toHaveBeenCalledTimes(2);
  });

  it("reports every outcome, and lets the window close only once the change is stored", async () => {
    const save = vi.fn(async (_workspace: Workspace) => {});
    const outcomes: (string | null)[] = [];
    const saver = new RootSaver(save, 400, (failure) => outcomes.push(failure));
    saver.enable();
    vi.spyOn(console, "error").mockImplementation(() => {});

    // A change still inside the 400 ms pause is stored before the window goes.
    saver.schedule(doc(1));
    expect(await saver.prepareClose()).toBe(true);
    expect(save).toHaveBeenLastCalledWith(doc(1));

    // A failed save keeps the window open once; the next request tries the
    // document again and goes whatever the outcome.
    save.mockRejectedValue(new Error("database or disk is full"));
    saver.schedule(doc(2));
    expect(await saver.prepareClose()).toBe(false);
    expect(outcomes.at(-1)).toBe("磁盘空间不足");
    save.mockClear();
    expect(await saver.prepareClose()).toBe(true);
    expect(save).toHaveBeenCalledExactlyOnceWith(doc(2));

    // After a save that works, the next failure keeps it open again; once the
    // cause is gone, the retry of the close request stores the change.
    save.mockResolvedValue(undefined);
    await saver.saveNow(doc(2));
    save.mockRejectedValue("database is locked");
    saver.schedule(doc(3));
    expect(await saver.prepareClose()).toBe(false);
    save.mockResolvedValue(undefined);
    save.mockClear();
    expect(await saver.prepareClose()).toBe(true);
    expect(save).toHaveBeenCalledExactlyOnceWith(doc(3));
    expect(outcomes.at(-1)).toBeNull();
    expect(outcomes).toEqual([
      null,
      "磁盘空间不足",
      "磁盘空间不足",
      null,
      "数据库正忙，请稍后重试",
      null,
    ]);
  });
});

describe("root saver with text an editor holds", () => {
  /**
   * A saver whose editor holds `held.current` until it is taken in; taking it
   * in schedules its document at once, as the root's effect does after the
   * editor's rendered hand-over. `save` stores a document.
   */
  function holdingSaver(save = vi.fn(async (_workspace: Workspace) => {})) {
    const held: { current: Workspace | null } = { current: null };
    const saver: RootSaver = new RootSaver(save, 400, undefined, () => {
      const taken = held.current;
      held.current = null;
      if (taken) saver.schedule(taken);
      return taken;
    });
    saver.enable();
    return { save, saver, held };
  }

  it("waits for the pause after the last held change, then saves the document with it", async () => {
    const { save, saver, held } = holdingSaver();
    saver.schedule(doc(1));
    await vi.advanceTimersByTimeAsync(300);
    expect(saver.noteHeldEdit()).toBe(true);
    held.current = doc(2);
    await vi.advanceTimersByTimeAsync(399);
    expect(save).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    await vi.advanceTimersByTimeAsync(2000);
    expect(save.mock.calls).toEqual([[doc(2)]]);

    // Held changes alone start the pause too.
    saver.noteHeldEdit();
    held.current = doc(3);
    await vi.advanceTimersByTimeAsync(400);
    expect(save).toHaveBeenLastCalledWith(doc(3));
  });

  it.each([
    ["Ctrl+S", (saver: RootSaver) => saver.saveNow(doc(1))],
    ["a page's save", (saver: RootSaver) => saver.saveAndConfirm(doc(1))],
    ["the shell's flush", (saver: RootSaver) => saver.storeAll()],
    ["closing the window", (saver: RootSaver) => saver.prepareClose()],
  ])("takes the held text in before %s, and saves no older document after it", async (_, act) => {
    const { save, saver, held } = holdingSaver();
    const withText = doc(2);
    saver.schedule(doc(1));
    saver.noteHeldEdit();
    held.current = withText;
    await act(saver);
    expect(save).toHaveBeenCalledExactlyOnceWith(withText);
    // The root schedules the document it rendered with the text once more.
    saver.schedule(withText);
    await vi.advanceTimersByTimeAsync(2000);
    expect(save).toHaveBeenCalledExactlyOnceWith(withText);
  });

  it.each([
    ["the root's document", "document"],
    ["text an editor holds", "held text"],
  ])(
    "stores a change to %s made while the window's close waits for a save, before the window goes",
    async (_, kind) => {
      const finishes: Array<() => void> = [];
      const { save, saver, held } = holdingSaver(
        vi.fn((_workspace: Workspace) => new Promise<void>((resolve) => finishes.push(resolve))),
      );
      saver.schedule(doc(1));
      let closed: boolean | null = null;
      const closing = saver.prepareClose().then((close) => (closed = close));
      expect(save).toHaveBeenCalledExactlyOnceWith(doc(1));
      // The author types on while the save runs.
      if (kind === "document") saver.schedule(doc(2));
      else {
        saver.noteHeldEdit();
        held.current = doc(2);
      }
      while (closed === null && finishes.length > 0) {
        finishes.shift()?.();
        await vi.advanceTimersByTimeAsync(0);
      }
      await closing;
      expect(closed).toBe(true);
      expect(save.mock.calls).toEqual([[doc(1)], [doc(2)]]);
    },
  );

  it.each([
    ["stored", true],
    ["refused", false],
  ])(
    "lets the window's close end once the document is %s while an editor keeps text a lock refuses",
    async (_, stores) => {
      const save = vi.fn(async (_workspace: Workspace) => {
        if (!stores) throw new Error("database or disk is full");
      });
      vi.spyOn(console, "error").mockImplementation(() => {});
      // The editor answers that it held text each time, and the document stays as it was.
      const document = doc(1);
      const saver = new RootSaver(save, 400, undefined, () => document);
      saver.enable();
      saver.schedule(document);
      expect(await saver.prepareClose()).toBe(stores);
      expect(save).toHaveBeenCalledExactlyOnceWith(document);
    },
  );

  it("leaves held text to the editor while saving is off", async () => {
    const { save, saver } = holdingSaver();
    saver.hold();
    expect(saver.noteHeldEdit()).toBe(false);
    const fresh = new RootSaver(save, 400);
    expect(fresh.noteHeldEdit()).toBe(false);
    await vi.advanceTimersByTimeAsync(1000);
    expect(save).not.toHaveBeenCalled();
  });
});
