// Rich documents (DOCX and EPUB) read into a title, an author and chapters of
// editor HTML. The readers pass every chapter's HTML through the allowlist
// sanitiser; nothing is ever parsed into the live page.
import { readDocx } from "./docxReader";
import { readEpub } from "./epubReader";
import { richDocumentMessages } from "./importMessages";
import { defaultReadLimits, ReadBudget, type ReadLimits } from "./readBudget";
import { flatText, type RichChapter, type RichDocument } from "./richChapter";
import { ZipArchive } from "./zipArchive";

export function emptyChapter(): RichChapter {
  return { title: richDocumentMessages.defaultChapter, html: "<p></p>" };
}

function titleFromFileName(name: string): string {
  return name.replace(/\.(docx|epub)$/i, "");
}

export async function extractRichDocument(
  file: File,
  limits: ReadLimits = defaultReadLimits,
): Promise<RichDocument> {
  const zip = await ZipArchive.open(file);
  const fallbackTitle = titleFromFileName(file.name);
  const budget = new ReadBudget(limits);
  const document = /\.docx$/i.test(file.name)
    ? readDocx(zip, fallbackTitle, budget)
    : readEpub(zip, fallbackTitle, budget);
  return {
    ...document,
    chapters: document.chapters.length > 0 ? document.chapters : [emptyChapter()],
  };
}

/** The whole document as plain text: each chapter's title, a blank line and its text. */
export async function extractRichDocumentText(file: File): Promise<string> {
  const document = await extractRichDocument(file);
  return document.chapters
    .map((chapter) => `${chapter.title}\n\n${flatText(chapter.html)}`)
    .join("\n\n");
}
