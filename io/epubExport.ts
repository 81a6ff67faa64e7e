// The novel as an EPUB 3 e-book: one XHTML page per chapter, a navigation
// page, a style sheet from the active export template and, when the novel
// has a JPEG or PNG cover, that cover.
import { rasterCover } from "./coverImage";
import { prepareExportBook, type ExportBook, type ExportNovel } from "./exportBook";
import { emptyEpubMessage } from "./exportMessages";
import { storedTemplateValues, type TemplateNovel } from "./exportTemplate";
import { StoredZip } from "./storedZip";
import { dropXmlForbidden, escapeXml } from "./xmlText";

const EPUB_FONT_SIZE_PX = 16;
const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;

/**
 * A CSS string literal. Quotes, backslashes and line breaks are written as
 * hexadecimal escapes, which every CSS reader (e-book checkers included)
 * understands.
 */
export function cssString(text: string): string {
  const body = dropXmlForbidden(text).replace(/["\\\r\n\f]/g, (character) => {
    return `\\${character.charCodeAt(0).toString(16)} `;
  });
  return `"${body}"`;
}

/**
 * A CSS number in plain decimal notation. A template number from 1e21 up or
 * below 1e-6 would be written with an exponent ("1e+21"), which e-book
 * checkers refuse in a style sheet; the value is kept, to 20 decimals.
 */
export function cssNumber(value: number): string {
  return value.toLocaleString("en-US", { useGrouping: false, maximumFractionDigits: 20 });
}

/**
 * Whether `text` shows nothing once the characters XML forbids are left out:
 * an element of the package or a page title may not be empty.
 */
function blank(text: string): boolean {
  return dropXmlForbidden(text).trim() === "";
}

function chapterLabel(number: number, title: string): string {
  return blank(title) ? `第${number}章` : `第${number}章 ${title}`;
}

function modifiedStamp(now: Date): string {
  return `${now.toISOString().slice(0, 19)}Z`;
}

const CONTAINER = `<?xml version="1.0"?>
<container version="1.0" xmlns="urn:oasis:names:tc:opendocument:xmlns:container">
  <rootfiles>
    <rootfile full-path="OEBPS/content.opf" media-type="application/oebps-package+xml"/>
  </rootfiles>
</container>
`;

function xhtmlPage(title: string, body: string, head = ""): string {
  return `<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE html>
<html xmlns="http://www.w3.org/1999/xhtml" xmlns:epub="http://www.idpf.org/2007/ops" xml:lang="zh-CN" lang="zh-CN">
<head><meta charset="UTF-8"/><title>${title}</title>${head}</head>
<body>
${body}
</body>
</html>
`;
}

export function epubStyleSheet(novel: TemplateNovel): string {
  const values = storedTemplateValues(novel, EPUB_FONT_SIZE_PX);
  const family = values.fontFamily ? `${cssString(values.fontFamily)}, serif` : "serif";
  return `body { font-family: ${family}; font-size: ${cssNumber(values.fontSize)}px; line-height: ${cssNumber(values.lineHeight)}; margin: 8%; }
h1 { text-align: center; }
p { text-indent: ${cssNumber(values.paragraphIndent)}em; margin: .7em 0; }
`;
}

export const EPUB_MEDIA_TYPE = "application/epub+zip";

/** The archive of the e-book, prepared and written in the page. */
export async function buildEpubBlob(novel: ExportNovel, now = new Date()): Promise<Blob> {
  const bytes = await writeEpub(await prepareExportBook(novel), now);
  return new Blob([bytes as BlobPart], { type: EPUB_MEDIA_TYPE });
}

/** The archive of a prepared book; a book without chapters is refused. */
export async function writeEpub(novel: ExportBook, now = new Date()): Promise<Uint8Array> {
  const chapters = novel.chapters;
  if (chapters.length === 0) throw new Error(emptyEpubMessage);
  const zip = new StoredZip();
  await zip.add("mimetype", EPUB_MEDIA_TYPE);
  await zip.add("META-INF/container.xml", CONTAINER);

  const cover = rasterCover(novel.coverDataUrl);
  if (cover) await zip.add(`OEBPS/cover.${cover.kind}`, cover.bytes);

  // A blank title or author is none: the package's elements may not be empty.
  const title = blank(novel.title) ? "未命名小说" : escapeXml(novel.title);
  const author = blank(novel.author) ? "未署名" : escapeXml(novel.author);
  const identifier = UUID.test(novel.id)
    ? `urn:uuid:${novel.id.toLowerCase()}`
    : `urn:inkmeadow:novel:${escapeXml(novel.id)}`;
  const manifest = [
    `<item id="nav" href="nav.xhtml" media-type="application/xhtml+xml" properties="nav"/>`,
    `<item id="css" href="style.css" media-type="text/css"/>`,
    ...(cover
      ? [
          `<item id="cover-image" href="cover.${cover.kind}" media-type="${cover.mediaType}" properties="cover-image"/>`,
        ]
      : []),
    ...chapters.map(
      (_, index) =>
        `<item id="c${index + 1}" href="chapter-${index + 1}.xhtml" media-type="application/xhtml+xml"/>`,
    ),
  ];
  const spine = chapters.map((_, index) => `<itemref idref="c${index + 1}"/>`);
  await zip.add(
    "OEBPS/content.opf",
    `<?xml version="1.0" encoding="UTF-8"?>
<package xmlns="http://www.idpf.org/2007/opf" unique-identifier="bookid" version="3.0">
  <metadata xmlns:dc="http://purl.org/dc/elements/1.1/">
    <dc:identifier id="bookid">${identifier}</dc:identifier>
    <dc:title>${title}</dc:title>
    <dc:creator>${author}</dc:creator>
    <dc:language>zh-CN</dc:language>
    <meta property="dcterms:modified">${modifiedStamp(now)}</meta>
${cover ? '    <meta name="cover" content="cover-image"/>\n' : ""}  </metadata>
  <manifest>
    ${manifest.join("\n    ")}
  </manifest>
  <spine>
    ${spine.join("\n    ")}
  </spine>
</package>
`,
  );

  const toc = chapters
    .map(
      (chapter, index) =>
        `<li><a href="chapter-${index + 1}.xhtml">${escapeXml(chapterLabel(chapter.number, chapter.title))}</a></li>`,
    )
    .join("\n");
  await zip.add(
    "OEBPS/nav.xhtml",
    xhtmlPage("目录", `<nav epub:type="toc" id="toc"><h1>目录</h1><ol>\n${toc}\n</ol></nav>`),
  );
  await zip.add("OEBPS/style.css", epubStyleSheet(novel));

  for (const [index, chapter] of chapters.entries()) {
    // A line feed inside a paragraph is a line break: as text, readers show it as a space.
    const paragraphs = chapter.paragraphs
      .map((text) => `<p>${escapeXml(text).replace(/\n/g, "<br/>")}</p>`)
      .join("\n");
    const pageTitle = escapeXml(
      blank(chapter.title) ? `第${chapter.number}章` : chapter.title.trim(),
    );
    await zip.add(
      `OEBPS/chapter-${index + 1}.xhtml`,
      xhtmlPage(
        pageTitle,
        `<h1>${escapeXml(chapterLabel(chapter.number, chapter.title))}</h1>\n${paragraphs}`,
        `<link rel="stylesheet" type="text/css" href="style.css"/>`,
      ),
    );
  }
  return await zip.finishBytes();
}
