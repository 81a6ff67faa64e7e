// EPUB, DOCX and Markdown-mirror export of a 1,500-chapter x 3,000-character
// novel: the whole time of each, and the longest stretch in which the page
// could not run anything else (measured by a 5 ms timer that notes how late
// it fires). Floor measured in the same run: the novel's JSON text, the
// cheapest whole-book copy there is.
// Goal: each under 3 s, the page never held for more than 100 ms at a time.
// Run with: npx vitest bench --run bench/exports.bench.ts
import { beforeAll, bench, describe } from "vitest";
import { buildDocxBlob } from "../io/docxExport";
import { buildEpubBlob } from "../io/epubExport";
import { buildMarkdownMirrorBlob } from "../io/markdownMirror";
import { largeWorkspace } from "./largeNovel";
import { measured } from "./pageHold";

const book = largeWorkspace().novels[0];

beforeAll(async () => {
  console.log(`novel: ${book.chapters.length} chapters x 3,000 characters`);
  await measured("floor: JSON text of the novel", async () => JSON.stringify(book));
  await measured("EPUB", () => buildEpubBlob(book));
  await measured("DOCX", () => buildDocxBlob(book));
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
