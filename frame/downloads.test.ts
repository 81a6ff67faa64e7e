import { afterEach, describe, expect, it, vi } from "vitest";
import { downloadFailedEvent, downloadSavedEvent, offerDownload } from "./downloads";

/** Marks the page as the desktop shell's; no command is called here. */
function installFakeShell() {
  window.__INKMEADOW_IPC__ = {
    invoke: async () => ({ err: "no commands here", sent: {} }),
    registerChannel: () => undefined,
    unregisterChannel: () => undefined,
  };
}

/** Object URLs numbered as made, and what the shell does with each link clicked. */
function capture(onClick: (uri: string, name: string) => void = () => {}) {
  let made = 0;
  const revoked: string[] = [];
  vi.spyOn(URL, "createObjectURL").mockImplementation(() => `blob:app://localhost/${++made}`);
  vi.spyOn(URL, "revokeObjectURL").mockImplementation((uri) => void revoked.push(uri));
  vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (
    this: HTMLAnchorElement,
  ) {
    onClick(this.href, this.download);
  });
  return { revoked };
}

const tell = (name: string, detail: unknown) =>
  window.dispatchEvent(new CustomEvent(name, { detail }));

afterEach(() => {
  delete window.__INKMEADOW_IPC__;
  vi.useRealTimers();
});

describe("offerDownload", () => {
  it("answers the name the desktop shell saved each file under, told apart by address", async () => {
    installFakeShell();
    const clicked: Array<[string, string]> = [];
    const { revoked } = capture((uri, name) => clicked.push([uri, name]));
    const first = offerDownload("潮声𠀀录🌊.txt", new Blob(["一"]));
    const second = offerDownload("潮声𠀀录🌊.txt", new Blob(["二"]));
    expect(clicked.map(([, name]) => name)).toEqual(["潮声𠀀录🌊.txt", "潮声𠀀录🌊.txt"]);
    // The second finishes first; an event for another address changes nothing.
    tell(downloadSavedEvent, { path: "/home/作者/下载/其他.txt", uri: "blob:app://localhost/9" });
    tell(downloadSavedEvent, { path: "/home/作者/下载/潮声𠀀录🌊 (1).txt", uri: clicked[1][0] });
    tell(downloadSavedEvent, { path: "/home/作者/下载/潮声𠀀录🌊.txt", uri: clicked[0][0] });
    expect(await second).toBe("潮声𠀀录🌊 (1).txt");
    expect(await first).toBe("潮声𠀀录🌊.txt");
    // Each address is let go once the shell has read it, not before.
    expect(revoked).toEqual([clicked[1][0], clicked[0][0]]);
  });

  it("rejects with the shell's reason when the file could not be saved", async () => {
    installFakeShell();
    const { revoked } = capture((uri) =>
      queueMicrotask(() => tell(downloadFailedEvent, { uri, error: "No space left on device" })),
    );
    await expect(offerDownload("书.epub", new Blob(["x"]))).rejects.toThrow(
      "文件未能保存：No space left on device",
    );
    expect(revoked).toEqual(["blob:app://localhost/1"]);
  });

  it("answers the name asked for at once in a plain browser, and lets the address go later", async () => {
    vi.useFakeTimers();
    const clicked: string[] = [];
    const { revoked } = capture((_, name) => clicked.push(name));
    expect(await offerDownload("书.txt", new Blob(["x"]))).toBe("书.txt");
    expect(clicked).toEqual(["书.txt"]);
    expect(revoked).toEqual([]);
    vi.advanceTimersByTime(1500);
    expect(revoked).toEqual(["blob:app://localhost/1"]);
  });
});
