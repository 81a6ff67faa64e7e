// @vitest-environment jsdom
// jsdom: the readers and the allowlist sanitiser need standard parsers.
// What the exports write comes back through the imports: the same chapters,
// in order, with the same titles and text.
import { describe, expect, it } from "vitest";
import { pageWorkInPage } from "./pageWorkInPage";
import type { Novel } from "../store/workspace/types";
import { buildDocxBlob } from "./docxExport";
import { buildEpubBlob } from "./epubExport";
import { chapterHtmlToText } from "./exportText";
import { readImportFile } from "./importDraft";
import { importFileToLibrary } from "./libraryImport";
import { sampleNovel } from "./testing/exportFixtures";
import { blobBytes, fileOf } from "./testing/realFiles";

const builders = {
  docx: buildDocxBlob,
  epub: (novel: Novel) => buildEpubBlob(novel),
};

/** Chapters as a reader sees them: in number order, title and plain text. */
function chaptersOf(novel: Pick<Novel, "chapters">) {
  return [...novel.chapters]
    .sort((a, b) => a.number - b.number)
    .map((chapter) => ({ title: chapter.title, text: chapterHtmlToText(chapter.content) }));
}

describe.each(["docx", "epub"] as const)("a %s written by the export", (format) => {
  const exported = async (novel: Novel) =>
    fileOf(await blobBytes(await builders[format](novel)), `雾港夜雨.${format}`);

  it("imports back into the library with the same title, author, chapters and text", async () => {
    const source = sampleNovel();
    const imported = await importFileToLibrary(await exported(source));
    expect([imported.title, imported.author]).toEqual([source.title, source.author]);
    expect(chaptersOf(imported)).toEqual(chaptersOf(source));
    // A line break inside a paragraph comes back as a break, not as a line
    // feed in the text, which readers and the editor show as a space.
    const tide = imported.chapters.find((chapter) => chapter.title === "潮汐 & 灯");
    expect(tide?.content).toMatch(/他数着缆绳上的结，<br>等那艘船。/);
  });

  it("drafts the same chapters in the wizard, the empty one left out by default", async () => {
    const draft = await readImportFile(await exported(sampleNovel()), pageWorkInPage());
    expect(draft.chapters.map((chapter) => [chapter.title, chapter.include])).toEqual([
      ["灯塔", true],
      ["潮汐 & 灯", true],
      ["空章", false],
    ]);
    expect(draft.warnings).toEqual(["部分章节正文为空，默认不导入。"]);
  });
});
