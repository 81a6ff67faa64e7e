// Reading a chapter file of the Markdown mirror: "# 第{n}章 {title}", the
// status line, "## 章纲" and the outline, "## 正文" and the text, "## 章节摘要"
// and the summary.
import type { Chapter } from "../store/workspace/types";

const TITLE_LINE = /^#[^\S\n]+第\d+章[^\S\n](.*)$/m;
// The headings around the text part are whole lines: an outline may hold a
// heading that begins with "## 正文" and the text a line "## 章节摘要" (a
// model's draft often ends with one).
const BODY_START = /^## 正文[^\S\n]*$/gm;
const BODY_END = /\n## 章节摘要[^\S\n]*(?=\n|$)/g;

/** The title of a chapter file's title line; null without one. */
export function readTitle(text: string): string | null {
  return TITLE_LINE.exec(text)?.[1].trim() || null;
}

/**
 * The text part of a chapter file (line feeds only). The file wrote the
 * chapter's outline before the text heading and its summary after the summary
 * heading: where the outline or the summary holds such a heading line too, the
 * heading beside the chapter's own outline or summary bounds the text;
 * otherwise (an edited outline or summary) the first text heading and the
 * last summary heading, which the file writes after the text.
 */
export function readBody(text: string, chapter: Pick<Chapter, "outline" | "summary">): string {
  const starts = Array.from(text.matchAll(BODY_START));
  if (starts.length === 0) return "";
  const outlinePart = `\n## 章纲\n\n${chapter.outline || "暂无"}\n\n`;
  const afterOutline = text.indexOf(outlinePart) + outlinePart.length;
  const start = starts.find((match) => match.index === afterOutline) ?? starts[0];
  // The end is sought before the white space after the heading is skipped,
  // so an emptied text part ends at the summary heading, not inside it.
  const rest = text.slice(start.index + start[0].length);
  const ends = Array.from(rest.matchAll(BODY_END));
  const summary = (chapter.summary || "暂无").trim();
  const end =
    ends.find((match) => rest.slice(match.index + match[0].length).trim() === summary) ??
    ends.at(-1);
  return (end ? rest.slice(0, end.index) : rest).trim();
}
