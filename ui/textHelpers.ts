// Text and download helpers shared by several screens.
import { buildPlainTextExport, type PlainTextKind, type PlainTextNovel } from "../io/exportText";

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
 * How long an object URL outlives the click that downloads it: the web view
 * reads the blob after the click returns, so revoking it at once can cancel
 * the download.
 */
export const downloadUrlLifetimeMs = 1500;

/** Saves a blob as a file through the web view: a link with a download name, clicked once. */
export function downloadBlob(filename: string, blob: Blob): void {
  const url = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = url;
  link.download = filename;
  link.click();
  setTimeout(() => URL.revokeObjectURL(url), downloadUrlLifetimeMs);
}

/** Saves a text as a file through the web view. */
export function downloadText(
  filename: string,
  text: string,
  type = "text/plain;charset=utf-8",
): void {
  downloadBlob(filename, new Blob([text], { type }));
}

/** Saves the novel's plain-text or Markdown export. */
export function downloadPlainTextExport(novel: PlainTextNovel, format: PlainTextKind): void {
  const file = buildPlainTextExport(novel, format);
  downloadText(file.filename, file.content, file.mimeType);
}
