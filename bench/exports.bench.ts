// EPUB, DOCX and Markdown-mirror export of a 1,500-chapter x 3,000-character
// novel: the whole time of each, and the longest stretch in which the page
// could not run anything else (measured by a 5 ms timer that notes how late
// it fires). EPUB and DOCX run in two parts: the page prepares the chapters'
// text and copies them to a worker thread (measured here with the copy that
// postMessage makes), the worker writes the file (measured here in-process,
// where its hold is not the page's). Floor measured in the same run: the
// novel's JSON text, the cheapest whole-book copy there is.
// Goal: each under 3 s, the page never held for more than 100 ms at a time.
// The page's hold in the real window: e2e/run.sh bench/window/exports.bench.mjs
// Run with: npx vitest bench --run bench/exports.bench.ts
import { beforeAll, bench, describe } from "vitest";
import { buildDocxBlob, writeDocx } from "../io/docxExport";
import { buildEpubBlob, writeEpub } from "../io/epubExport";
import { prepareChapters, prepareExportBook } from "../io/exportBook";
import { buildMarkdownMirrorBlob } from "../io/markdownMirror";
import { largeWorkspace } from "./largeNovel";
import { measured } from "./pageHold";

const book = largeWorkspace().novels[0];

beforeAll(async () => {
  console.log(`novel: ${book.chapters.length} chapters x 3,000 characters`);
  await measured("floor: JSON text of the novel", async () => JSON.stringify(book));
  await measured("page's part of EPUB and DOCX: chapters prepared and copied", async () => {
    let characters = 0;
    await prepareChapters(book, (batch) => {
      for (const chapter of structuredClone(batch))
        characters += chapter.paragraphs.join("").length;
    });
    return "x".repeat(characters / 2);
  });
  const prepared = await prepareExportBook(book);
  await measured(
    "worker's part of EPUB: the archive written",
    async () => (await writeEpub(prepared)).length,
  );
  await measured(
    "worker's part of DOCX: the document written",
    async () => (await writeDocx(prepared)).length,
  );
  await measured("EPUB all in one thread, for comparison", () => buildEpubBlob(book));
  await measured("DOCX all in one thread, for comparison", () => buildDocxBlob(book));
  await measured("Markdown mirror", () => buildMarkdownMirrorBlob(book));
}, 600_000);

describe("exports of a 1,500-chapter novel", () => {
  bench(
    "EPUB",
    async () => {
      await buildEpubBlob(book);
    },
    { iterations: 1, time: 0 },
  );
});
