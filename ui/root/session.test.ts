import { afterEach, describe, expect, it, vi } from "vitest";
import {
  abandonReload,
  connectRoot,
  holdRootForReplacement,
  prepareForReload,
  resetSessionForTests,
} from "./session";

function fakeRoot(flush: () => Promise<void>) {
  const root = { flush: vi.fn(flush), hold: vi.fn(), release: vi.fn(), update: vi.fn() };
  connectRoot(root);
  return root;
}

afterEach(() => resetSessionForTests());

describe("holding the root while the stored library is replaced from below", () => {
  it.each([
    ["its last change is stored", async () => {}],
    ["the store takes no writes any more", async () => Promise.reject(new Error("disk I/O error"))],
  ])("stores the root's last change, then holds its saves, even when %s", async (_, flush) => {
    const root = fakeRoot(flush);
    await holdRootForReplacement();
    expect(root.flush).toHaveBeenCalledOnce();
    expect(root.hold).toHaveBeenCalledOnce();
    expect(root.flush.mock.invocationCallOrder[0]).toBeLessThan(
      root.hold.mock.invocationCallOrder[0],
    );
    abandonReload();
    expect(root.release).toHaveBeenCalledOnce();
  });
});

describe("holding the root before a save then reload", () => {
  it("holds the root once its last change is stored", async () => {
    const root = fakeRoot(async () => {});
    await prepareForReload();
    expect(root.hold).toHaveBeenCalledOnce();
  });

  it("fails, and leaves the root saving, when its last change cannot be stored", async () => {
    const root = fakeRoot(async () => Promise.reject(new Error("disk I/O error")));
    await expect(prepareForReload()).rejects.toThrow("disk I/O error");
    expect(root.hold).not.toHaveBeenCalled();
  });
});
