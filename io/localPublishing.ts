// Two local publishing aids: a typographic cover drawn as SVG, and the whole
// novel as one self-contained HTML page for reading on a phone. Neither uses
// a model or the network.
import type { Chapter, Novel } from "../store/workspace/types";
import { chaptersInOrder } from "./exportTemplate";
import { exportOnce } from "./exportOnce";
import { saveBlob } from "./exportText";
import { sanitizeHtml } from "./htmlSanitizer";
import { escapeXml } from "./xmlText";
import { textBlobInPieces, workSlices } from "./yieldToPage";

export const COVER_PALETTE = ["#203d3c", "#6b3131", "#28344f", "#5b4934", "#443653"] as const;

/** The background of a title's cover: the same title always gets the same colour. */
export function coverColour(title: string): string {
  let sum = 0;
  for (const character of title) sum += character.charCodeAt(0);
  return COVER_PALETTE[sum % COVER_PALETTE.length];
}

/** One line, or two when the title is longer than 8 characters (the first takes the larger half). */
export function coverTitleLines(title: string): string[] {
  const characters = Array.from(title);
  if (characters.length <= 8) return [title];
  const half = Math.ceil(characters.length / 2);
  return [characters.slice(0, half).join(""), characters.slice(half).join("")];
}

export function buildCoverSvg(novel: Pick<Novel, "title" | "genre" | "author">): string {
  const lines = coverTitleLines(novel.title);
  const titleY = lines.length === 2 ? 490 : 530;
  const spans = lines
    .map(
      (line, index) => `<tspan x="450"${index > 0 ? ' dy="105"' : ""}>${escapeXml(line)}</tspan>`,
    )
    .join("");
  return `<svg xmlns="http://www.w3.org/2000/svg" width="900" height="1200" viewBox="0 0 900 1200">
<rect width="900" height="1200" fill="${coverColour(novel.title)}"/>
<circle cx="450" cy="390" r="240" fill="none" stroke="#d8b77d" stroke-width="2" opacity=".75"/>
<path d="M110 850 Q450 690 790 850 M110 900 Q450 740 790 900" fill="none" stroke="#d8b77d" opacity=".45"/>
<text x="450" y="${titleY}" fill="#fff8e8" font-family="serif" font-size="78" text-anchor="middle">${spans}</text>
<text x="450" y="1020" fill="#d8b77d" font-family="sans-serif" font-size="30" text-anchor="middle">${escapeXml(novel.genre || "长篇小说")}</text>
<text x="450" y="1090" fill="#fff8e8" font-family="serif" font-size="26" text-anchor="middle">${escapeXml(novel.author || "未署名")}</text>
</svg>`;
}

/** Base64 of the text's UTF-8 bytes (Chinese included). */
export function utf8Base64(text: string): string {
  const bytes = new TextEncoder().encode(text);
  let binary = "";
  const step = 0x8000;
  for (let i = 0; i < bytes.length; i += step) {
    binary += String.fromCharCode(...bytes.subarray(i, i + step));
  }
  return btoa(binary);
}

/** The cover as the data URL a novel stores. */
export function buildCoverDataUrl(novel: Pick<Novel, "title" | "genre" | "author">): string {
  return `data:image/svg+xml;base64,${utf8Base64(buildCoverSvg(novel))}`;
}

export const coverGeneratedMessage = "已生成本地原创排版封面，可在作品设定中查看或替换。";

export type ReadingNovel = Pick<Novel, "title" | "author"> & {
  chapters: ReadonlyArray<Pick<Chapter, "number" | "title" | "content">>;
};

/** Text safe in the page's content and in its double-quoted attribute values. */
function escapeText(text: string): string {
  return text
    .replace(/&/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;");
}

// The page runs nothing and loads nothing but embedded pictures.
const READING_PAGE_POLICY = "default-src 'none'; img-src data: https:; style-src 'unsafe-inline'";

/**
 * The phone-reading page in pieces, which joined are the page: the whole
 * novel, chapter HTML cleaned to the editor's schema. Cleaning a long book's
 * chapters takes seconds: the page is given back between chapters.
 */
async function readingPageParts(novel: ReadingNovel): Promise<string[]> {
  const slices = workSlices();
  const parts = [
    `<!doctype html>
<html lang="zh-CN"><head><meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="${READING_PAGE_POLICY}">
<meta name="viewport" content="width=device-width,initial-scale=1">
<title>${escapeText(novel.title)}</title>
<style>
body{max-width:48rem;margin:auto;padding:1.2rem;background:#f8f4eb;color:#24211d;font:18px/1.95 serif}
h1,h2{text-align:center}
section{margin:3rem 0}
p{text-indent:2em;margin:.75em 0}
@media (prefers-color-scheme:dark){body{background:#181715;color:#e8e0d4}}
</style></head><body>
<h1>${escapeText(novel.title)}</h1>
<p style="text-align:center;text-indent:0">${escapeText(novel.author || "未署名")}</p>
`,
  ];
  for (const [index, chapter] of chaptersInOrder(novel.chapters).entries()) {
    // A number read from a package or backup may be any text.
    const number = escapeText(String(chapter.number));
    parts.push(
      `${index > 0 ? "\n" : ""}<section id="c${number}"><h2>第${number}章 ${escapeText(chapter.title)}</h2>${sanitizeHtml(chapter.content)}</section>`,
    );
    await slices.pause();
  }
  parts.push("\n</body></html>\n");
  return parts;
}

/** The phone-reading page (see `readingPageParts`). */
export async function buildMobileReadingPage(novel: ReadingNovel): Promise<string> {
  return (await readingPageParts(novel)).join("");
}

/**
 * Downloads the phone-reading page and answers the name of the file saved.
 * The file is made a piece at a time: a long book's page is tens of megabytes.
 */
export function exportMobileReadingPage(novel: ReadingNovel): Promise<string> {
  return exportOnce("reading", [novel.chapters, novel.title, novel.author], async () =>
    saveBlob(
      `${novel.title}-手机阅读版.html`,
      await textBlobInPieces(await readingPageParts(novel), "text/html;charset=utf-8"),
    ),
  );
}
