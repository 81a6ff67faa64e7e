// Rich documents (DOCX and EPUB) read into a title, an author and chapters of
// editor HTML. The readers pass every chapter's HTML through the allowlist
// sanitiser (by way of `pageWork`); nothing is ever parsed into the live page.
import { readDocx } from "./docxReader";
import { readEpub } from "./epubReader";
import { richDocumentMessages } from "./importMessages";
import type { PageWork } from "./pageWork";
import { defaultReadLimits, ReadBudget, type ReadLimits } from "./readBudget";
import { flatText, type RichChapter, type RichDocument } from "./richChapter";
import { ZipArchive, type ChosenFile } from "./zipArchive";

export function emptyChapter(): RichChapter {
  return { title: richDocumentMessages.defaultChapter, html: "<p></p>" };
}

function titleFromFileName(name: string): string {
  return name.replace(/\.(docx|epub)$/i, "");
}

export async function extractRichDocument(
  file: ChosenFile,
  pageWork: PageWork,
  limits: ReadLimits = defaultReadLimits,
): Promise<RichDocument> {
  const zip = await ZipArchive.open(file);
  const fallbackTitle = titleFromFileName(file.name);
  const budget = new ReadBudget(limits);
  const document = /\.docx$/i.test(file.name)
    ? await readDocx(zip, fallbackTitle, budget, pageWork)
    : await readEpub(zip, fallbackTitle, budget, pageWork);
  return {
    ...document,
    chapters: document.chapters.length > 0 ? document.chapters : [emptyChapter()],
  };
}

/** The whole document as plain text: each chapter's title, a blank line and its text. */
export async function extractRichDocumentText(
  file: ChosenFile,
  pageWork: PageWork,
): Promise<string> {
  const document = await extractRichDocument(file, pageWork);
  return document.chapters
    .map((chapter) => `${chapter.title}\n\n${flatText(chapter.html)}`)
    .join("\n\n");
}
