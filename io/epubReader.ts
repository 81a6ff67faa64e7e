// The EPUB reader: the spine's pages in order, each parsed into an inert HTML
// document, cleaned, its archive pictures embedded, its first heading taken as
// the chapter title.
import { ArchiveImages, folderOf, resolveArchivePath } from "./archivePaths";
import { sanitizeHtml } from "./htmlSanitizer";
import { richDocumentMessages } from "./importMessages";
import { chapterTitleOf, type RichChapter, type RichDocument } from "./richChapter";
import type { ReadBudget } from "./readBudget";
import { descendants, namespaces, parseXml } from "./xmlParts";
import type { XmlDocument } from "./xmlReader";
import { utf8Text, type ZipArchive } from "./zipArchive";

/** Removed with everything inside them before the allowlist sanitiser runs. */
const removedElements =
  "script, style, iframe, object, embed, form, button, input, textarea, select, link, meta";

function dublinCore(opf: XmlDocument, name: string): string {
  const element = descendants(opf, [name]).find(
    (candidate) =>
      candidate.namespaceURI === namespaces.dublinCore || candidate.tagName === `dc:${name}`,
  );
  return element?.textContent.trim() ?? "";
}

function isKeptSource(source: string): boolean {
  return source === "" || /^(data:|https?:)/i.test(source);
}

function readChapter(
  html: string,
  chapterPath: string,
  images: ArchiveImages,
  position: number,
): RichChapter | null {
  const page = new DOMParser().parseFromString(html, "text/html");
  for (const element of Array.from(page.querySelectorAll(removedElements))) element.remove();
  const folder = folderOf(chapterPath);
  for (const image of Array.from(page.querySelectorAll("img"))) {
    const source = image.getAttribute("src") ?? "";
    if (isKeptSource(source.trim())) continue;
    const url = images.embed(resolveArchivePath(folder, source));
    if (url) image.setAttribute("src", url);
    else image.remove();
  }
  const heading = page.querySelector("h1, h2, h3");
  const headingText = heading?.textContent?.trim() ?? "";
  const titleText = headingText || page.title.trim();
  heading?.remove();
  const body = sanitizeHtml(page.body?.innerHTML ?? "").trim();
  // A page with a chapter heading and no text is an empty chapter, kept (and
  // left out of the import by default); a page with neither is no chapter.
  if (body === "" && headingText === "") return null;
  return { title: titleText ? chapterTitleOf(titleText, position) : `第${position}章`, html: body };
}

export function readEpub(zip: ZipArchive, fallbackTitle: string, budget: ReadBudget): RichDocument {
  const containerXml = zip.text("META-INF/container.xml");
  if (containerXml === undefined) throw new Error(richDocumentMessages.missingContainer);
  const rootfile = descendants(parseXml(containerXml, "META-INF/container.xml"), ["rootfile"])[0];
  const packagePath = rootfile?.getAttribute("full-path") ?? "";
  if (packagePath === "") throw new Error(richDocumentMessages.noRootfile);
  const packageXml = zip.text(packagePath);
  if (packageXml === undefined) throw new Error(richDocumentMessages.missingPackage);
  const opf = parseXml(packageXml, packagePath);
  const packageFolder = folderOf(packagePath);

  const hrefs = new Map<string, string>();
  for (const item of descendants(opf, ["item"])) {
    const id = item.getAttribute("id");
    const href = item.getAttribute("href");
    if (id && href !== null) hrefs.set(id, href);
  }
  const pagePaths = descendants(opf, ["itemref"]).flatMap((itemref) => {
    const href = hrefs.get(itemref.getAttribute("idref") ?? "");
    return href === undefined ? [] : [resolveArchivePath(packageFolder, href)];
  });
  budget.checkSpine(pagePaths.length);
  const pages = new Map<string, string>();
  for (const [path, bytes] of zip.readMany(pagePaths)) pages.set(path, utf8Text(bytes));
  // A page is read once but parsed at every place the spine names it.
  budget.addCharacters(pagePaths.reduce((sum, path) => sum + (pages.get(path)?.length ?? 0), 0));
  const images = new ArchiveImages(zip, budget);

  const chapters: RichChapter[] = [];
  for (const path of pagePaths) {
    const html = pages.get(path);
    if (html === undefined) continue;
    const chapter = readChapter(html, path, images, chapters.length + 1);
    if (chapter) chapters.push(chapter);
  }
  return {
    title: dublinCore(opf, "title") || fallbackTitle,
    author: dublinCore(opf, "creator"),
    chapters,
  };
}
