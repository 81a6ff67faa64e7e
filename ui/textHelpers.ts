// Text and download helpers shared by several screens.
import { buildPlainTextExport, type PlainTextKind, type PlainTextNovel } from "../io/exportText";

/**
 * The length used by every length rule and every "字" figure: tags removed,
 * every whitespace character removed, UTF-16 code units counted. Character
 * entities are not decoded.
 */
export function countTextChars(text: string): number {
  return text.replace(/<[^>]*>/g, "").replace(/\s/g, "").length;
}

/** Local hour and minute of an ISO time, two digits each ("09:05"). */
export function formatClockTime(iso: string): string {
  const time = new Date(iso);
  if (Number.isNaN(time.getTime())) return "";
  return time.toLocaleTimeString("zh-CN", { hour: "2-digit", minute: "2-digit", hourCycle: "h23" });
}

/**
 * How long an object URL outlives the click that downloads it: the web view
 * reads the blob after the click returns, so revoking it at once can cancel
 * the download.
 */
export const downloadUrlLifetimeMs = 1500;

/** Saves a text as a file through the web view. */
export function downloadText(
  filename: string,
  text: string,
  type = "text/plain;charset=utf-8",
): void {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = filename;
  link.click();
  setTimeout(() => URL.revokeObjectURL(url), downloadUrlLifetimeMs);
}

/** Saves the novel's plain-text or Markdown export. */
export function downloadPlainTextExport(novel: PlainTextNovel, format: PlainTextKind): void {
  const file = buildPlainTextExport(novel, format);
  downloadText(file.filename, file.content, file.mimeType);
}
