// The novel as one Word document: an optional cover picture, the title, the
// author line, and every chapter from a new page with its heading and body
// paragraphs, typeset with the novel's active export template.
//
// The DOCX writer builds the package (styles with the template's defaults,
// the cover, title and author); the chapters' paragraphs, which are most of
// the book, are written as WordprocessingML here, a chapter at a time: the
// writer would build a long novel's paragraphs as objects first, and slowly.
// It runs on the export's worker thread (bookFileExports.ts).
import { unzipSync } from "fflate";
import {
  AlignmentType,
  Document,
  HeadingLevel,
  ImageRun,
  LineRuleType,
  Packer,
  Paragraph,
  TextRun,
} from "docx";
import { rasterCover } from "./coverImage";
import {
  prepareExportBook,
  type ExportBook,
  type ExportFrontMatter,
  type ExportNovel,
} from "./exportBook";
import { storedTemplateValues, type TemplateNovel } from "./exportTemplate";
import { StoredZip } from "./storedZip";
import { dropXmlForbidden, escapeXml } from "./xmlText";
import { workSlices } from "./yieldToPage";

const COVER_WIDTH_PX = 405;
const COVER_HEIGHT_PX = 540;
const SPACE_AFTER_TWIPS = 120;
const DEFAULT_DOCX_FONT = "宋体";
export const DOCX_MEDIA_TYPE =
  "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
/** Stands in the writer's document for the chapters, which replace it. */
export const CHAPTERS_MARK = "INKMEADOW-CHAPTERS-8f3c1d2e";

export interface DocxMeasures {
  font: string;
  /** Default run size in half-points. */
  halfPoints: number;
  /** Line spacing in 240ths of a line. */
  line: number;
  /** First-line indent of body paragraphs in twips. */
  firstLineIndent: number;
}

/**
 * The largest measure written: the largest whole number word processors read
 * (32 bits). Beyond it a number would be written as "2e+21" or "Infinity",
 * which no reader takes for a whole number.
 */
const LARGEST_MEASURE = 2_147_483_647;

/** `value` rounded to a whole number from `least` to the largest measure. */
function measure(value: number, least: number): number {
  return Math.min(LARGEST_MEASURE, Math.max(least, Math.round(value)));
}

/**
 * The document values of the active template, as stored. A size or line so
 * small that it rounds to 0 is written as 1, the least the format holds, and
 * one too large as the largest measure.
 */
export function docxMeasures(novel: TemplateNovel): DocxMeasures {
  const values = storedTemplateValues(novel);
  return {
    font: dropXmlForbidden(values.fontFamily) || DEFAULT_DOCX_FONT,
    halfPoints: measure(values.fontSize * 2, 1),
    line: measure(values.lineHeight * 240, 1),
    firstLineIndent: measure(values.paragraphIndent * values.fontSize * 20, 0),
  };
}

function run(text: string, lineBreakBefore = false): string {
  return `<w:r>${lineBreakBefore ? "<w:br/>" : ""}<w:t xml:space="preserve">${escapeXml(text)}</w:t></w:r>`;
}

function headingXml(label: string): string {
  return `<w:p><w:pPr><w:pStyle w:val="Heading1"/><w:pageBreakBefore/></w:pPr>${run(label)}</w:p>`;
}

/**
 * Line spacing in 240ths of a line. The rule is written out: without it
 * LibreOffice reads the value as a fixed height (432 as exactly 21.6 pt),
 * which clips a picture to one line and loses the spacing's proportion.
 */
function spacingXml(measures: DocxMeasures): string {
  return `<w:spacing w:line="${measures.line}" w:lineRule="auto" w:after="${SPACE_AFTER_TWIPS}"/>`;
}

/** A body paragraph; its line feeds become line breaks. */
function bodyXml(text: string, measures: DocxMeasures): string {
  const runs = text
    .split("\n")
    .map((line, index) => run(line, index > 0))
    .join("");
  return `<w:p><w:pPr>${spacingXml(measures)}<w:ind w:firstLine="${measures.firstLineIndent}"/></w:pPr>${runs}</w:p>`;
}

/**
 * The package of the front matter, with the chapters' place marked. The
 * writer escapes text but passes on characters XML forbids (U+FFFE, U+FFFF),
 * which would leave the document unreadable: they are left out here.
 */
async function frontMatterPackage(
  novel: ExportFrontMatter,
  measures: DocxMeasures,
): Promise<ArrayBuffer> {
  const title = dropXmlForbidden(novel.title);
  const author = dropXmlForbidden(novel.author) || "未署名";
  const children: Paragraph[] = [];
  const cover = rasterCover(novel.coverDataUrl);
  if (cover) {
    children.push(
      new Paragraph({
        alignment: AlignmentType.CENTER,
        children: [
          new ImageRun({
            type: cover.kind,
            data: cover.bytes,
            transformation: { width: COVER_WIDTH_PX, height: COVER_HEIGHT_PX },
            altText: { title, description: `${title}封面`, name: "cover" },
          }),
        ],
      }),
    );
  }
  children.push(new Paragraph({ heading: HeadingLevel.TITLE, children: [new TextRun(title)] }));
  children.push(
    new Paragraph({
      children: [new TextRun({ text: `作者：${author}`, italics: true })],
    }),
  );
  children.push(new Paragraph({ children: [new TextRun(CHAPTERS_MARK)] }));
  const font = measures.font;
  const document = new Document({
    title,
    creator: author,
    styles: {
      default: {
        document: {
          run: {
            font: { ascii: font, eastAsia: font, cs: font, hAnsi: font },
            size: measures.halfPoints,
          },
          paragraph: {
            spacing: { line: measures.line, lineRule: LineRuleType.AUTO, after: SPACE_AFTER_TWIPS },
          },
        },
      },
    },
    sections: [{ children }],
  });
  return Packer.toArrayBuffer(document);
}

/** The document, prepared and written in the page. */
export async function buildDocxBlob(novel: ExportNovel): Promise<Blob> {
  const bytes = await writeDocx(await prepareExportBook(novel));
  return new Blob([bytes as BlobPart], { type: DOCX_MEDIA_TYPE });
}

/** The document of a prepared book. */
export async function writeDocx(novel: ExportBook): Promise<Uint8Array> {
  const measures = docxMeasures(novel);
  const slices = workSlices();
  // One piece of WordprocessingML per chapter.
  const chapterXml: string[] = [];
  for (const chapter of novel.chapters) {
    const paragraphs = chapter.paragraphs.map((text) => bodyXml(text, measures));
    chapterXml.push(headingXml(`第${chapter.number}章 ${chapter.title}`) + paragraphs.join(""));
    await slices.pause();
  }

  const parts = unzipSync(new Uint8Array(await frontMatterPackage(novel, measures)));
  const decoder = new TextDecoder();
  const zip = new StoredZip({ folderEntries: false });
  for (const [name, bytes] of Object.entries(parts)) {
    if (name !== "word/document.xml") {
      await zip.add(name, bytes);
      continue;
    }
    const document = decoder.decode(bytes);
    // The last: a title, author or cover text before it may hold the mark's words too.
    const mark = document.lastIndexOf(CHAPTERS_MARK);
    const start = document.lastIndexOf("<w:p>", mark);
    const end = document.indexOf("</w:p>", mark) + "</w:p>".length;
    if (mark < 0 || start < 0) throw new Error("DOCX 文档结构异常");
    await zip.addPieces(name, [document.slice(0, start), ...chapterXml, document.slice(end)]);
  }
  return await zip.finishBytes();
}
