// The text side of an import: which format a file name means, how the bytes
// of a plain-text file are decoded, and the small conversions between plain
// text and the paragraph HTML that chapters store.
import { textImportMessages } from "./importMessages";
import { anyTag } from "../store/htmlTags";

/** Plain text files may hold up to this many bytes. */
export const maxTextFileBytes = 100 * 1024 * 1024;

export type ImportFormat = "txt" | "md" | "docx" | "epub" | "zip";

export function detectImportFormat(name: string): ImportFormat {
  const lower = name.toLowerCase();
  if (lower.endsWith(".txt")) return "txt";
  if (lower.endsWith(".md") || lower.endsWith(".markdown")) return "md";
  if (lower.endsWith(".docx")) return "docx";
  if (lower.endsWith(".epub")) return "epub";
  if (lower.endsWith(".zip")) return "zip";
  throw new Error(textImportMessages.unsupported);
}

/** The novel title a file name proposes: the name without its import extension. */
export function fallbackTitleOf(name: string): string {
  return (
    name.replace(/\.(txt|md|markdown|docx|epub|zip)$/i, "").trim() ||
    textImportMessages.defaultTitle
  );
}

export function escapeImportHtml(text: string): string {
  return text
    .replace(/&/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;");
}

/** The character references that escaping (`escapeImportHtml`) and the HTML serialiser write. */
export const basicEntities: Readonly<Record<string, string>> = {
  "&nbsp;": " ",
  "&amp;": "&",
  "&lt;": "<",
  "&gt;": ">",
  "&quot;": '"',
  "&#39;": "'",
};

/**
 * Plain text of chapter HTML by simple tag removal: paragraph ends and line
 * breaks become newlines. References are decoded in one pass, so the text of
 * "&amp;lt;" stays "&lt;".
 */
export function importHtmlToText(html: string): string {
  return html
    .replace(/<\/p>/gi, "\n")
    .replace(/<br\s*\/?>/gi, "\n")
    .replace(anyTag, "")
    .replace(/&(?:nbsp|amp|lt|gt|quot|#39);/g, (entity) => basicEntities[entity])
    .trim();
}

/** Paragraph HTML of plain text: a paragraph per block between blank lines, single newlines as line breaks. */
export function textToParagraphHtml(text: string): string {
  const pieces = text
    .replace(/^\ufeff/, "")
    .split(/\n\s*\n/)
    .map((piece) => piece.trim())
    .filter((piece) => piece !== "");
  if (pieces.length === 0) return "<p></p>";
  return pieces.map((piece) => `<p>${escapeImportHtml(piece).replace(/\n/g, "<br>")}</p>`).join("");
}

/** Characters of the chapter's text that are not white space (UTF-16 code units). */
export function countImportChars(html: string): number {
  return importHtmlToText(html).replace(/\s+/g, "").length;
}

export interface DecodedText {
  text: string;
  encoding: string;
  warnings: string[];
}

function decode(label: string, bytes: Uint8Array, fatal = false): string {
  return new TextDecoder(label, { fatal, ignoreBOM: true }).decode(bytes);
}

function tryDecode(label: string, bytes: Uint8Array): string | null {
  try {
    return decode(label, bytes, true);
  } catch {
    return null;
  }
}

/** Decodes the bytes of a plain-text file; it never fails (the last rule takes any bytes). */
export function decodeImportText(bytes: Uint8Array): DecodedText {
  if (bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf) {
    const afterMark = bytes.subarray(3);
    const text = tryDecode("utf-8", afterMark);
    // A mark before bytes that are no UTF-8 does not tell the encoding.
    return text === null
      ? decodeWithoutUtf8(afterMark)
      : { text, encoding: "UTF-8 BOM", warnings: [] };
  }
  if (bytes[0] === 0xff && bytes[1] === 0xfe)
    return { text: decode("utf-16le", bytes.subarray(2)), encoding: "UTF-16 LE", warnings: [] };
  if (bytes[0] === 0xfe && bytes[1] === 0xff)
    return { text: decode("utf-16be", bytes.subarray(2)), encoding: "UTF-16 BE", warnings: [] };

  let even = 0;
  let odd = 0;
  const sample = Math.min(bytes.length, 4000);
  for (let index = 0; index < sample; index += 1) {
    if (bytes[index] !== 0) continue;
    if (index % 2 === 0) even += 1;
    else odd += 1;
  }
  const inferred = [textImportMessages.inferredUtf16];
  if (odd > Math.max(4, 3 * even))
    return { text: decode("utf-16le", bytes), encoding: "UTF-16 LE（推断）", warnings: inferred };
  if (even > Math.max(4, 3 * odd))
    return { text: decode("utf-16be", bytes), encoding: "UTF-16 BE（推断）", warnings: inferred };

  const utf8 = tryDecode("utf-8", bytes);
  if (utf8 !== null) return { text: utf8, encoding: "UTF-8", warnings: [] };
  return decodeWithoutUtf8(bytes);
}

function replacements(text: string): number {
  let count = 0;
  for (let at = text.indexOf("\ufffd"); at >= 0; at = text.indexOf("\ufffd", at + 1)) count += 1;
  return count;
}

/**
 * Bytes that are not valid UTF-8: GB18030 when they are valid there, or when
 * all but a few of them are (a damaged byte in a GB18030 book: at most one
 * character in a hundred replaced, and fewer than UTF-8 would replace), else
 * UTF-8 read leniently.
 */
function decodeWithoutUtf8(bytes: Uint8Array): DecodedText {
  const gbText = (text: string): DecodedText => ({
    text,
    encoding: "GB18030/GBK",
    warnings: [textImportMessages.gb18030],
  });
  const strict = tryDecode("gb18030", bytes);
  if (strict !== null) return gbText(strict);
  const gb = decode("gb18030", bytes);
  const utf8 = decode("utf-8", bytes);
  const damaged = replacements(gb);
  if (damaged * 100 <= gb.length && damaged < replacements(utf8)) return gbText(gb);
  return { text: utf8, encoding: "UTF-8（容错）", warnings: [textImportMessages.lenientUtf8] };
}
