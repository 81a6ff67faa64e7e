// An EPUB page made into a chapter in the page: parsed into an inert HTML
// document, stripped of what can run or load, its archive pictures embedded,
// its first heading taken as the chapter title, the rest through the
// allowlist sanitiser.
import { folderOf, resolveArchivePath } from "./archivePaths";
import { sanitizeHtml } from "./htmlSanitizer";
import { dataUrlDeclaresTooManyPixels } from "./imageSize";
import { readLimitMessages } from "./importMessages";
import type { EpubPage, PictureSource } from "./pageWork";
import { chapterTitleOf, type RichChapter } from "./richChapter";

/** Removed with everything inside them before the allowlist sanitiser runs. */
const removedElements =
  "script, style, iframe, object, embed, form, button, input, textarea, select, link, meta";

function isKeptSource(source: string): boolean {
  return source === "" || /^(data:|https?:)/i.test(source);
}

/**
 * The page as an HTML document. A well-formed XHTML page is read as XML first,
 * where "<title/>" or "<script … />" is an element closed at once: the HTML
 * parser takes everything after it for the title's or the script's text, and
 * the page's text was lost. Any other page is read as HTML, and so is one that
 * declares entities, which are never expanded here.
 */
function pageDocument(html: string): Document {
  const parser = new DOMParser();
  if (!html.includes("<!ENTITY")) {
    const xml = parser.parseFromString(html, "application/xhtml+xml");
    if (xml.getElementsByTagName("parsererror").length === 0 && xml.body) {
      const doc = parser.parseFromString("", "text/html");
      doc.title = xml.title;
      doc.body.replaceWith(doc.importNode(xml.body, true));
      return doc;
    }
  }
  return parser.parseFromString(html, "text/html");
}

/** The chapter of one page, or null for a page with neither text nor heading. */
export async function epubPageChapter(
  page: EpubPage,
  position: number,
  pictures: PictureSource,
): Promise<RichChapter | null> {
  const doc = pageDocument(page.html);
  for (const element of Array.from(doc.querySelectorAll(removedElements))) element.remove();
  const folder = folderOf(page.path);
  const images = Array.from(doc.querySelectorAll("img")).flatMap((image) => {
    const source = image.getAttribute("src") ?? "";
    // A picture the page holds as a data URL is checked as an archive picture is.
    if (dataUrlDeclaresTooManyPixels(source)) {
      throw new Error(readLimitMessages.inlinePicturePixels(page.path));
    }
    return isKeptSource(source.trim()) ? [] : [{ image, path: resolveArchivePath(folder, source) }];
  });
  const urls = images.length > 0 ? await pictures(images.map((found) => found.path)) : {};
  for (const { image, path } of images) {
    const url = urls[path];
    if (url) image.setAttribute("src", url);
    else image.remove();
  }
  const heading = doc.querySelector("h1, h2, h3");
  const headingText = heading?.textContent?.trim() ?? "";
  const titleText = headingText || doc.title.trim();
  heading?.remove();
  const body = sanitizeHtml(doc.body?.innerHTML ?? "").trim();
  // A page with a chapter heading and no text is an empty chapter, kept (and
  // left out of the import by default); a page with neither is no chapter.
  if (body === "" && headingText === "") return null;
  return { title: titleText ? chapterTitleOf(titleText, position) : `第${position}章`, html: body };
}
