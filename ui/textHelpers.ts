// Text and download helpers shared by several screens.
import { offerDownload } from "../frame/downloads";
import { plainTextExportFile, type PlainTextKind, type PlainTextNovel } from "../io/exportText";

// One formatter for every date and time shown: the web view builds a new one
// on each `toLocaleString` call, about a millisecond apiece, which a list of a
// few hundred dates turns into a visible pause (and every key typed into a
// chapter shows its edit time again). Each is made on first use: loading the
// locale's calendar data is the same millisecond, which the page's start
// need not spend.
let clockTimeFormat: Intl.DateTimeFormat | null = null;

/** Local hour and minute of an ISO time, two digits each ("09:05"). */
export function formatClockTime(iso: string): string {
  const time = new Date(iso);
  if (Number.isNaN(time.getTime())) return "";
  clockTimeFormat ??= new Intl.DateTimeFormat("zh-CN", {
    hour: "2-digit",
    minute: "2-digit",
    hourCycle: "h23",
  });
  return clockTimeFormat.format(time);
}

/**
 * Local date of an ISO time in the zh-CN form ("2026/1/5"), as
 * `toLocaleDateString("zh-CN")` writes it; nothing for a text that is no time.
 * Written from the date's own fields: the library's cards show it in the
 * page's first frame, where the web view's first locale formatter would load
 * the locale's calendar data (about 10 ms) first.
 */
export function formatDate(iso: string): string {
  const time = new Date(iso);
  if (Number.isNaN(time.getTime())) return "";
  return `${time.getFullYear()}/${time.getMonth() + 1}/${time.getDate()}`;
}

let dateTimeFormat: Intl.DateTimeFormat | null = null;

/** Local date and time of an ISO time in the zh-CN form ("2026/1/5 08:00:00"); the text itself when it is no time. */
export function formatDateTime(iso: string): string {
  const time = new Date(iso);
  if (Number.isNaN(time.getTime())) return iso;
  dateTimeFormat ??= new Intl.DateTimeFormat("zh-CN", {
    year: "numeric",
    month: "numeric",
    day: "numeric",
    hour: "numeric",
    minute: "numeric",
    second: "numeric",
  });
  return dateTimeFormat.format(time);
}

/**
 * Saves a blob as a file through the web view; answers the name it was saved
 * under (frame/downloads.ts).
 */
export function downloadBlob(filename: string, blob: Blob): Promise<string> {
  return offerDownload(filename, blob);
}

/** Saves a text as a file through the web view; answers the name it was saved under. */
export function downloadText(
  filename: string,
  text: string,
  type = "text/plain;charset=utf-8",
): Promise<string> {
  return downloadBlob(filename, new Blob([text], { type }));
}

/** Saves the novel's plain-text or Markdown export; answers the name it was saved under. */
export async function downloadPlainTextExport(
  novel: PlainTextNovel,
  format: PlainTextKind,
): Promise<string> {
  const file = await plainTextExportFile(novel, format);
  return downloadBlob(file.filename, file.blob);
}
