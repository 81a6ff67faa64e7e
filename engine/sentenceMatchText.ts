// The text a chapter names its characters in, as name matching reads it.
import { normalizeMatchText } from "../store/workspace/matchText";
import { htmlToLines } from "./studioText";

// The tags that start or end a block of chapter text (a paragraph, heading,
// list item, quote or code block) or break a line.
const blockBreak =
  /<\/?(?:p|h[1-6]|ul|ol|li|blockquote|pre|div)(?:\s[^<>]*)?>|<(?:br|hr)(?:\s[^<>]*)?\/?>/gi;

// Where one sentence of a field ends: a name is never read across it.
const sentenceBreak = /[\n。！？!?]+/;

/**
 * The comparison form of each sentence of the given plain-text fields and of
 * the chapter HTML after them, one a line (a line, paragraph, heading or list
 * item ends one too): a name matches inside one of them only, so "小李"
 * closing the title and "四处" opening the goal do not name "李四".
 */
export function sentenceMatchText(
  fields: ReadonlyArray<string | null | undefined>,
  html: string | null | undefined,
): string {
  return [...fields, htmlToLines((html ?? "").replace(blockBreak, "\n"))]
    .flatMap((field) => (typeof field === "string" ? field.split(sentenceBreak) : []))
    .map(normalizeMatchText)
    .filter((sentence) => sentence !== "")
    .join("\n");
}
