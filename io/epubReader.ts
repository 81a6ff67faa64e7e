// The EPUB reader: the package named by the container, its reading order, and
// the pages it names, each counted against the read's budget every time it is
// named. The pages become chapters in the page (./epubPages), which asks back
// here for the archive pictures they show.
import { ArchiveImages, folderOf, resolveArchivePath } from "./archivePaths";
import { richDocumentMessages } from "./importMessages";
import type { EpubPage, PageWork, PictureSource } from "./pageWork";
import { shownLine, type RichChapter, type RichDocument } from "./richChapter";
import type { ReadBudget } from "./readBudget";
import { descendants, namespaces, parseXml } from "./xmlParts";
import type { XmlDocument } from "./xmlReader";
import { utf8Text, type ZipArchive } from "./zipArchive";

function dublinCore(opf: XmlDocument, name: string): string {
  const element = descendants(opf, [name]).find(
    (candidate) =>
      candidate.namespaceURI === namespaces.dublinCore || candidate.tagName === `dc:${name}`,
  );
  return shownLine(element?.textContent ?? "");
}

export async function readEpub(
  zip: ZipArchive,
  fallbackTitle: string,
  budget: ReadBudget,
  pageWork: PageWork,
): Promise<RichDocument> {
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
  const pictures: PictureSource = async (paths) =>
    Object.fromEntries(paths.map((path) => [path, images.embed(path)]));
  const inOrder = pagePaths.flatMap((path): EpubPage[] => {
    const html = pages.get(path);
    return html === undefined ? [] : [{ path, html }];
  });
  const chapters = (await pageWork.epubChapters(inOrder, 1, pictures)).filter(
    (chapter): chapter is RichChapter => chapter !== null,
  );
  return {
    title: dublinCore(opf, "title") || fallbackTitle,
    author: dublinCore(opf, "creator"),
    chapters,
  };
}
