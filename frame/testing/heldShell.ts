// The desktop shell saving downloads, held: each offered file is saved under a
// free name (a second "书.md" becomes "书 (1).md"), and the page is told once
// `release` has been called, so a test can click again while a file waits.
import { vi } from "vitest";

export function heldShell() {
  const offered: string[] = [];
  const waiting: Array<() => void> = [];
  let released = false;
  let made = 0;
  URL.createObjectURL = vi.fn(() => `blob:app://localhost/${++made}`);
  URL.revokeObjectURL = vi.fn();
  vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (
    this: HTMLAnchorElement,
  ) {
    const { href: uri, download } = this;
    const dot = download.lastIndexOf(".");
    const taken = offered.filter((name) => name.startsWith(download.slice(0, dot))).length;
    const name =
      taken === 0 ? download : `${download.slice(0, dot)} (${taken})${download.slice(dot)}`;
    offered.push(name);
    const tell = () =>
      window.dispatchEvent(
        new CustomEvent("inkmeadow:download-saved", { detail: { uri, path: `/下载/${name}` } }),
      );
    if (released) queueMicrotask(tell);
    else waiting.push(tell);
  });
  window.__INKMEADOW_IPC__ = {
    invoke: async () => ({ err: "no commands here", sent: {} }),
    registerChannel: () => undefined,
    unregisterChannel: () => undefined,
  };
  return {
    offered,
    release() {
      released = true;
      for (const tell of waiting.splice(0)) tell();
    },
  };
}
