// The DOCX reader: WordprocessingML paragraphs become editor paragraphs and
// headings, chapters start at heading paragraphs and "第…章" lines, pictures
// are embedded, footnotes gathered at the end of the book. The chapters' HTML
// is made here, off the page; the page's sanitiser then cleans it.
import { ArchiveImages, resolveArchivePath } from "./archivePaths";
import { richDocumentMessages } from "./importMessages";
import { escapeImportHtml } from "./importText";
import type { PageWork } from "./pageWork";
import type { ReadBudget } from "./readBudget";
import {
  chapterPattern,
  chapterTitleOf,
  flatText,
  type RichChapter,
  type RichDocument,
} from "./richChapter";
import { attr, childElements, descendants, parseXml } from "./xmlParts";
import { readXml, type XmlElement } from "./xmlReader";
import { utf8Text, type ZipArchive } from "./zipArchive";

const parts = {
  document: "word/document.xml",
  relationships: "word/_rels/document.xml.rels",
  footnotes: "word/footnotes.xml",
  styles: "word/styles.xml",
};

interface Relationship {
  target: string;
  external: boolean;
}

interface DocxParts {
  relationships: Map<string, Relationship>;
  footnotes: Map<string, string>;
  styleNames: Map<string, string>;
  images: ArchiveImages;
  budget: ReadBudget;
}

interface Paragraph {
  html: string;
  text: string;
  heading: boolean;
}

/** Containers whose runs belong to the paragraph's text (tracked insertions, fields, content controls…). */
const runContainers = new Set([
  "ins",
  "moveTo",
  "smartTag",
  "customXml",
  "sdt",
  "sdtContent",
  "fldSimple",
  "bdo",
  "dir",
]);

/**
 * An alternative content block offers the same content twice (a text box as a
 * drawing and again as a legacy shape): only its first choice is read.
 */
const skipAlternative = (element: XmlElement) => element.localName === "Fallback";

/**
 * A run's own pictures and footnote references: a paragraph inside it (a
 * text box's) is read as a paragraph of its own, with its own.
 */
const skipNestedParagraphs = (element: XmlElement) =>
  skipAlternative(element) || element.localName === "p";

function textOf(element: XmlElement): string {
  return descendants(element, ["t"])
    .map((t) => t.textContent ?? "")
    .join("");
}

function readRelationships(xml: string | undefined): Map<string, Relationship> {
  const map = new Map<string, Relationship>();
  if (xml === undefined) return map;
  for (const element of descendants(parseXml(xml, parts.relationships), ["Relationship"])) {
    const id = element.getAttribute("Id");
    const target = element.getAttribute("Target");
    if (id && target !== null)
      map.set(id, { target, external: element.getAttribute("TargetMode") === "External" });
  }
  return map;
}

function readFootnotes(xml: string | undefined): Map<string, string> {
  const map = new Map<string, string>();
  if (xml === undefined) return map;
  for (const note of descendants(parseXml(xml, parts.footnotes), ["footnote"])) {
    const id = attr(note, "id") ?? "";
    const text = textOf(note);
    if (id !== "" && !id.startsWith("-") && text !== "") map.set(id, text);
  }
  return map;
}

function readStyleNames(xml: string | undefined): Map<string, string> {
  const map = new Map<string, string>();
  if (xml === undefined) return map;
  for (const style of descendants(parseXml(xml, parts.styles), ["style"])) {
    const id = attr(style, "styleId");
    const name = childElements(style, "name")[0];
    if (id && name) map.set(id, attr(name, "val") ?? "");
  }
  return map;
}

/** A picture's relationship id as the document names it (any prefix), found without parsing. */
const embedReference = /:embed\s*=\s*["']([^"']+)["']/g;

const headingStyle = /(?:heading|标题)\s*([1-6])/i;

/** Heading level 1 to 6 of a paragraph style (by its id, or the name the styles part gives it), or 0. */
function headingLevel(styleId: string, styleNames: Map<string, string>): number {
  const match = headingStyle.exec(styleId) ?? headingStyle.exec(styleNames.get(styleId) ?? "");
  return match ? Number(match[1]) : 0;
}

/** A toggle property is on unless its value says off (`w:b w:val="0"` is not bold). */
function isOn(property: XmlElement | undefined, offValues: readonly string[] = []): boolean {
  if (!property) return false;
  const value = (attr(property, "val") ?? "").toLowerCase();
  return !["0", "false", "off", ...offValues].includes(value);
}

interface RunResult {
  html: string;
  text: string;
}

function runHtml(run: XmlElement, docx: DocxParts, notes: Map<string, string>): RunResult {
  let html = "";
  let text = "";
  for (const child of run.children) {
    switch (child.localName) {
      case "t":
        html += escapeImportHtml(child.textContent ?? "");
        text += child.textContent ?? "";
        break;
      case "tab":
        html += "&emsp;";
        break;
      case "br":
      case "cr":
        html += "<br>";
        break;
    }
  }
  for (const reference of descendants(run, ["footnoteReference"], skipNestedParagraphs)) {
    const id = attr(reference, "id") ?? "";
    const note = docx.footnotes.get(id);
    if (note === undefined) continue;
    notes.set(id, note);
    html += `<sup data-footnote="${escapeImportHtml(id)}">[${escapeImportHtml(id)}]</sup>`;
  }
  const blip = descendants(run, ["blip"], skipNestedParagraphs).find((element) =>
    attr(element, "embed"),
  );
  const picture = blip && docx.relationships.get(attr(blip, "embed") ?? "");
  let embedded = 0;
  if (picture && !picture.external) {
    const url = docx.images.embed(resolveArchivePath("word", picture.target));
    if (url) {
      html += `<img src="${escapeImportHtml(url)}" alt="${richDocumentMessages.importedImage}">`;
      embedded = url.length;
    }
  }
  const properties = childElements(run, "rPr")[0];
  if (properties && html !== "") {
    const has = (name: string, off?: readonly string[]) =>
      isOn(childElements(properties, name)[0], off);
    if (has("b")) html = `<strong>${html}</strong>`;
    if (has("i")) html = `<em>${html}</em>`;
    if (has("u", ["none"])) html = `<u>${html}</u>`;
    if (has("strike") || has("dstrike")) html = `<s>${html}</s>`;
  }
  docx.budget.addCharacters(html.length - embedded);
  return { html, text };
}

/** The runs of a paragraph or hyperlink, in order, with those of the containers that hold text. */
function contentOf(
  container: XmlElement,
  docx: DocxParts,
  notes: Map<string, string>,
  inLink = false,
): RunResult {
  let html = "";
  let text = "";
  for (const child of container.children) {
    let part: RunResult | null = null;
    if (child.localName === "r") part = runHtml(child, docx, notes);
    else if (child.localName === "hyperlink") {
      part = contentOf(child, docx, notes, true);
      const link = docx.relationships.get(attr(child, "id") ?? "");
      if (!inLink && link && /^http/i.test(link.target)) {
        const open = `<a href="${escapeImportHtml(link.target)}">`;
        docx.budget.addCharacters(open.length);
        part = { ...part, html: `${open}${part.html}</a>` };
      }
    } else if (runContainers.has(child.localName)) part = contentOf(child, docx, notes, inLink);
    if (part) {
      html += part.html;
      text += part.text;
    }
  }
  return { html, text };
}

function readParagraph(
  paragraph: XmlElement,
  docx: DocxParts,
  notes: Map<string, string>,
): Paragraph {
  const properties = childElements(paragraph, "pPr")[0];
  const styleElement = properties && childElements(properties, "pStyle")[0];
  const style = styleElement ? (attr(styleElement, "val") ?? "") : "";
  const content = contentOf(paragraph, docx, notes);
  const level = headingLevel(style, docx.styleNames);
  const html = level
    ? `<h${level}>${content.html}</h${level}>`
    : `<p>${content.html === "" ? "<br>" : content.html}</p>`;
  docx.budget.addCharacters(html.length - content.html.length);
  return { html, text: content.text.trim(), heading: level > 0 };
}

interface OpenChapter extends RichChapter {
  /** Started by a heading or a "第…章" line (not the leading "正文" part). */
  headed: boolean;
  /** Started by a "第…章" line. */
  byHeading: boolean;
  /**
   * Nothing but white space added yet. Kept as the paragraphs are added: a
   * look at the whole text for each paragraph took time growing with the
   * square of the chapter's length (a minute for 10,000 paragraphs).
   */
  blank: boolean;
}

function splitChapters(paragraphs: Paragraph[]): RichChapter[] {
  const chapters: RichChapter[] = [];
  let current: OpenChapter = {
    title: richDocumentMessages.defaultChapter,
    html: "",
    headed: false,
    byHeading: false,
    blank: true,
  };
  const close = (keepBlank = current.byHeading) => {
    if (!current.blank || keepBlank) chapters.push({ title: current.title, html: current.html });
  };
  for (const paragraph of paragraphs) {
    const numbered = chapterPattern.test(paragraph.text);
    const blank = current.blank;
    // A "第…章" line also ends a chapter that a heading started and that has
    // no text yet, so an empty chapter is kept instead of swallowing the next
    // one; the very first such line names the first chapter instead of
    // staying in its text.
    if ((paragraph.heading || numbered) && (!blank || (numbered && current.headed))) {
      close(current.headed);
      current = {
        title: chapterTitleOf(paragraph.text, chapters.length + 1),
        html: "",
        headed: true,
        byHeading: numbered,
        blank: true,
      };
    } else if (numbered && blank && chapters.length === 0) {
      current = {
        title: chapterTitleOf(paragraph.text, 1),
        html: "",
        headed: true,
        byHeading: true,
        blank: true,
      };
    } else {
      current.html += paragraph.html;
      current.blank &&= paragraph.html.trim() === "";
    }
  }
  close();
  return chapters;
}

function footnoteList(notes: Map<string, string>): string {
  const items = [...notes]
    .map(
      ([id, text]) =>
        `<li data-footnote-id="${escapeImportHtml(id)}">${escapeImportHtml(text)}</li>`,
    )
    .join("");
  return `<hr><h3>${richDocumentMessages.footnotes}</h3><ol>${items}</ol>`;
}

/**
 * The book title and author from the text before the first "第…章" line, and
 * the leading chapter dropped when it held nothing but them.
 */
function applyFrontMatter(document: RichDocument, texts: string[]): RichDocument {
  const firstChapter = texts.findIndex((text) => chapterPattern.test(text));
  const front = firstChapter === -1 ? texts : texts.slice(0, firstChapter);
  const authorLine = front.find((text) => /^作者\s*[：:]/.test(text));
  const author = authorLine ? authorLine.replace(/^作者\s*[：:]/, "").trim() : "";
  const title = front.find((text) => text !== authorLine) ?? document.title;
  const chapters = [...document.chapters];
  if (chapters.length > 1 && chapters[0].title === richDocumentMessages.defaultChapter) {
    let rest = flatText(chapters[0].html);
    const removeOnce = (part: string) => {
      const clean = part.replace(/\s+/g, " ").trim();
      if (clean !== "") rest = rest.replace(clean, "").trim();
    };
    removeOnce(title);
    if (author !== "") {
      if (authorLine) removeOnce(authorLine);
      removeOnce(`作者：${author}`);
      removeOnce(author);
    }
    if (rest === "") chapters.shift();
  }
  return { title: title || document.title, author, chapters };
}

/**
 * Whether the innermost of open elements `ancestors` is the body or inside it.
 * Each element's answer is kept, so an element is looked at once however many
 * paragraphs it holds: looking at every ancestor for each paragraph took time
 * growing with the nesting depth times the paragraphs.
 */
function bodyTest(): (ancestors: readonly XmlElement[]) => boolean {
  const known = new WeakMap<XmlElement, boolean>();
  return (ancestors) => {
    let at = ancestors.length - 1;
    while (at >= 0 && !known.has(ancestors[at])) at -= 1;
    let inside = at >= 0 && known.get(ancestors[at])!;
    for (at += 1; at < ancestors.length; at += 1) {
      inside ||= ancestors[at].localName === "body";
      known.set(ancestors[at], inside);
    }
    return inside;
  };
}

export async function readDocx(
  zip: ZipArchive,
  fallbackTitle: string,
  budget: ReadBudget,
  pageWork: PageWork,
): Promise<RichDocument> {
  const files = zip.readMany(Object.values(parts));
  const text = (name: string) => {
    const bytes = files.get(name);
    return bytes === undefined ? undefined : utf8Text(bytes);
  };
  const documentXml = text(parts.document);
  if (documentXml === undefined) throw new Error(richDocumentMessages.missingDocx);
  const docx: DocxParts = {
    relationships: readRelationships(text(parts.relationships)),
    footnotes: readFootnotes(text(parts.footnotes)),
    styleNames: readStyleNames(text(parts.styles)),
    images: new ArchiveImages(zip, budget),
    budget,
  };
  // The pictures the document may show, read ahead in one pass.
  docx.images.preload(
    Array.from(documentXml.matchAll(embedReference), (match) => {
      const relation = docx.relationships.get(match[1]);
      return relation && !relation.external ? resolveArchivePath("word", relation.target) : "";
    }).filter((path) => path !== ""),
  );

  // The body's paragraphs are read one at a time as the document is parsed
  // (a paragraph's text boxes right after it), so no more than one of them
  // is held as elements at once, and nothing else is held.
  const notes = new Map<string, string>();
  const paragraphs: Paragraph[] = [];
  const insideBody = bodyTest();
  readXml(documentXml, parts.document, {
    keepTree: false,
    drop: skipAlternative,
    take: (element, ancestors) => element.localName === "p" && insideBody(ancestors),
    taken: (paragraph) => {
      for (const each of [paragraph, ...descendants(paragraph, ["p"], skipAlternative)])
        paragraphs.push(readParagraph(each, docx, notes));
    },
  });
  const chapters = splitChapters(paragraphs);
  if (notes.size > 0 && chapters.length > 0) {
    const list = footnoteList(notes);
    budget.addCharacters(list.length);
    chapters[chapters.length - 1].html += list;
  }

  const cleaned = await pageWork.sanitize(chapters.map((chapter) => chapter.html));
  const document: RichDocument = {
    title: fallbackTitle,
    author: "",
    chapters: chapters.map((chapter, index) => ({
      title: chapter.title,
      html: cleaned[index].trim(),
    })),
  };
  return applyFrontMatter(
    document,
    paragraphs.map((paragraph) => paragraph.text).filter((text) => text !== ""),
  );
}
