// The library's quick import: one chosen file straight into a new novel, with
// no preview. The import wizard replaces it on the library page; it stays for
// pages without the wizard.
import { nowIso } from "../store/clock";
import { textToChapterHtml } from "../engine/outputParsers";
import { createNovel, newId } from "../store/workspace";
import type { Chapter, Novel } from "../store/workspace/types";
import { parseChineseNumber } from "./chapterHeadings";
import { textImportMessages } from "./importMessages";
import { decodeImportText, maxTextFileBytes } from "./importText";
import { readProjectNovel } from "./packages";
import { pageWorkInPage } from "./pageWorkInPage";
import { extractRichDocument } from "./richDocument";

const headingLine = /^(?:#{1,3}\s*)?第\s*(\d+)\s*章(?:\s+|\s*[：:]?)(.*)$/;

function textChapters(text: string, template: Chapter, now: string): Chapter[] {
  const lines = text.replace(/\r\n?/g, "\n").split("\n");
  const starts = lines.flatMap((line, index) => (headingLine.test(line) ? [index] : []));
  if (starts.length === 0)
    return [
      {
        ...template,
        id: newId(),
        title: textImportMessages.wholeTextTitle,
        content: textToChapterHtml(text),
        updatedAt: now,
      },
    ];
  return starts.map((start, index) => {
    const match = headingLine.exec(lines[start])!;
    const position = index + 1;
    const number = parseChineseNumber(match[1]) || position;
    const body = lines.slice(start + 1, starts[index + 1] ?? lines.length).join("\n");
    return {
      ...template,
      id: newId(),
      number,
      title: match[2].trim() || `第${position}章`,
      content: textToChapterHtml(body),
      updatedAt: now,
    };
  });
}

export async function importFileToLibrary(file: File): Promise<Novel> {
  const now = nowIso();
  if (/\.zip$/i.test(file.name)) {
    const novel = await readProjectNovel(file, pageWorkInPage());
    return {
      ...novel,
      id: newId(),
      title: `${novel.title}（导入）`,
      createdAt: now,
      updatedAt: now,
    };
  }
  const baseName =
    file.name.replace(/\.(txt|md|docx|epub)$/i, "") || textImportMessages.defaultTitle;
  const novel = createNovel(baseName);
  const template = novel.chapters[0];
  if (/\.(docx|epub)$/i.test(file.name)) {
    const document = await extractRichDocument(file, pageWorkInPage());
    const chapters = document.chapters.map((chapter, index) => ({
      ...template,
      id: newId(),
      number: index + 1,
      title: chapter.title,
      content: chapter.html,
      updatedAt: now,
    }));
    return { ...novel, title: document.title || baseName, author: document.author, chapters };
  }
  if (file.size > maxTextFileBytes)
    throw new Error(textImportMessages.tooLarge(maxTextFileBytes / 1024 / 1024));
  // The same decoding as the wizard's, so a GB18030 file is not read as mojibake.
  const { text } = decodeImportText(new Uint8Array(await file.arrayBuffer()));
  return { ...novel, chapters: textChapters(text, template, now) };
}
