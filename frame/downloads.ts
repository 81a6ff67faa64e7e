// Offering a file for download. The desktop shell saves every download in the
// user's downloads folder under a free name (a second "书.txt" becomes
// "书 (1).txt") and then tells the page, by the address it downloaded, where
// the file went or why it was not saved (platform/downloads.cpp): so the page
// can name the file that was saved, not the one it asked for.
import { isDesktopShell } from "./desktop";

/** Detail {path, uri}: the saved file's path as the author reads it, the address downloaded. */
export const downloadSavedEvent = "inkmeadow:download-saved";
/** Detail {uri, error}: the address downloaded and why it was not saved. */
export const downloadFailedEvent = "inkmeadow:download-failed";

export interface SavedDownload {
  path: string;
  uri: string;
}

/** A saved download's detail, or null for an event that is not one. */
export function savedDownload(event: Event): SavedDownload | null {
  const detail = (event as CustomEvent<unknown>).detail as Partial<SavedDownload> | null;
  if (typeof detail?.path !== "string" || detail.path === "") return null;
  return { path: detail.path, uri: typeof detail.uri === "string" ? detail.uri : "" };
}

/** The last component of a path. */
export function fileNameOf(path: string): string {
  return path.slice(path.lastIndexOf("/") + 1);
}

/**
 * How long an object URL outlives the click in a plain browser, which never
 * says when it has read the blob: revoking it at once can cancel the download.
 */
const browserUrlLifetimeMs = 1500;

export class DownloadFailedError extends Error {}

/** C0 controls, DEL and C1 controls. */
export const CONTROL_CHARS = /[\u0000-\u001f\u007f-\u009f]/g;

/** Waits for the shell's word on the download of `uri`. */
function shellAnswer(uri: string): Promise<string> {
  return new Promise((resolve, reject) => {
    const settle = () => {
      window.removeEventListener(downloadSavedEvent, onSaved);
      window.removeEventListener(downloadFailedEvent, onFailed);
      URL.revokeObjectURL(uri);
    };
    const onSaved = (event: Event) => {
      const saved = savedDownload(event);
      if (saved?.uri !== uri) return;
      settle();
      resolve(fileNameOf(saved.path));
    };
    const onFailed = (event: Event) => {
      const detail = (event as CustomEvent<{ uri?: unknown; error?: unknown }>).detail;
      if (detail?.uri !== uri) return;
      settle();
      reject(new DownloadFailedError(`文件未能保存：${String(detail.error ?? "")}`));
    };
    window.addEventListener(downloadSavedEvent, onSaved);
    window.addEventListener(downloadFailedEvent, onFailed);
  });
}

/**
 * Offers `blob` for download under `filename` (a link with a download name,
 * clicked once). Answers the name of the file as it was saved: in the desktop
 * program once the shell has written it (rejecting with
 * `DownloadFailedError` when it could not), in a plain browser the name asked
 * for, at once.
 */
export function offerDownload(filename: string, blob: Blob): Promise<string> {
  const uri = URL.createObjectURL(blob);
  const answer = isDesktopShell() ? shellAnswer(uri) : null;
  const link = document.createElement("a");
  link.href = uri;
  // A control character of a title as "_", as the shell writes it: the shell
  // is handed the name as a C string, which a NUL would end.
  link.download = filename.replace(CONTROL_CHARS, "_");
  link.click();
  if (answer) return answer;
  setTimeout(() => URL.revokeObjectURL(uri), browserUrlLifetimeMs);
  return Promise.resolve(link.download);
}
