import { readFileSync } from "node:fs";
import { afterAll, describe, expect, it } from "vitest";
import { chapter } from "../store/workspace/testing/fixtures";
import { defaultExportTemplates } from "../store/workspace/defaults";
import { buildEpubBlob, cssString, epubStyleSheet } from "./epubExport";
import { buildCoverDataUrl } from "./localPublishing";
import {
  epubcheck,
  MISLABELLED_COVERS,
  PNG_COVER,
  runTool,
  sampleNovel,
  tempFolder,
  writeBlob,
  zipTexts,
} from "./testing/exportFixtures";

const folder = tempFolder();
afterAll(() => folder.remove());

const NOW = new Date("2026-03-04T05:06:07.890Z");

/** The sample with a cover, and one novel with every edge that once broke the package. */
const CHECKED_NOVELS = {
  sample: sampleNovel({ coverDataUrl: PNG_COVER }),
  'edges: chapters with blank titles, characters XML forbids, a font family with " and ;':
    sampleNovel({
      title: "雾\u0001港\uffff",
      author: "沈\u0008砚",
      exportTemplates: [
        { ...defaultExportTemplates()[0], fontFamily: 'Noto "Serif"; color:red\\' },
      ],
      chapters: [
        chapter("a", 1, {
          title: " \u000b ",
          content: "<p>雾\u0000从\u001f海上来\ufffe。\ud800</p>",
        }),
        chapter("b", 2, { title: "\u0001 \u0001", content: "<p>潮声。</p>" }),
      ],
    }),
  "a title and an author of blanks only": sampleNovel({ title: "  ", author: " \t " }),
  "template numbers JavaScript writes with an exponent": sampleNovel({
    exportTemplates: [
      { ...defaultExportTemplates()[0], fontSize: 1e21, lineHeight: 1e-7, paragraphIndent: 1e300 },
    ],
  }),
  "a cover that is no PNG though its data URL says so": sampleNovel({
    coverDataUrl: "data:image/png;base64,AAAA",
  }),
};

describe("buildEpubBlob", () => {
  it("passes epubcheck without errors or warnings for the sample and the edge novels", async () => {
    const results = await Promise.all(
      Object.entries(CHECKED_NOVELS).map(async ([name, novel], index) => {
        const path = await writeBlob(folder.path, `book-${index}.epub`, await buildEpubBlob(novel));
        return { name, ...(await epubcheck(path)) };
      }),
    );
    for (const result of results) {
      expect(result.code, `${result.name}: ${result.stdout}${result.stderr}`).toBe(0);
      expect(`${result.stdout}${result.stderr}`, result.name).not.toMatch(/WARNING|ERROR|FATAL/);
    }
  }, 300_000);

  it("starts with the stored mimetype, then the container, with folder entries", async () => {
    const path = await writeBlob(
      folder.path,
      "order.epub",
      await buildEpubBlob(sampleNovel(), NOW),
    );
    const bytes = readFileSync(path);
    // The first local header: signature, version, flags, method 0 (stored), then the name.
    expect(bytes.readUInt32LE(0)).toBe(0x04034b50);
    expect(bytes.readUInt16LE(8)).toBe(0);
    const nameLength = bytes.readUInt16LE(26);
    const extraLength = bytes.readUInt16LE(28);
    expect(bytes.subarray(30, 30 + nameLength).toString()).toBe("mimetype");
    const start = 30 + nameLength + extraLength;
    expect(bytes.subarray(start, start + 20).toString()).toBe("application/epub+zip");
    const listing = await runTool("unzip", ["-Z1", path]);
    expect(listing.stdout.trim().split("\n")).toEqual([
      "mimetype",
      "META-INF/",
      "META-INF/container.xml",
      "OEBPS/",
      "OEBPS/content.opf",
      "OEBPS/nav.xhtml",
      "OEBPS/style.css",
      "OEBPS/chapter-1.xhtml",
      "OEBPS/chapter-2.xhtml",
      "OEBPS/chapter-3.xhtml",
    ]);
    const verbose = await runTool("unzip", ["-v", path]);
    expect(verbose.stdout).not.toMatch(/Defl/);
  });

  it("writes the package, navigation and chapter pages the reader needs", async () => {
    const files = await zipTexts(await buildEpubBlob(sampleNovel({ author: "" }), NOW));
    const opf = files["OEBPS/content.opf"];
    expect(opf).toContain(
      '<dc:identifier id="bookid">urn:uuid:8b1f0c3e-2f6a-4c1d-9d7e-0a5b6c7d8e9f</dc:identifier>',
    );
    expect(opf).toContain("<dc:creator>未署名</dc:creator>");
    expect(opf).toContain('<meta property="dcterms:modified">2026-03-04T05:06:07Z</meta>');
    expect(opf.match(/<itemref idref="c(\d)"\/>/g)).toEqual([
      '<itemref idref="c1"/>',
      '<itemref idref="c2"/>',
      '<itemref idref="c3"/>',
    ]);
    expect(opf).not.toContain("cover");
    expect(files["OEBPS/nav.xhtml"]).toContain('<a href="chapter-2.xhtml">第2章 潮汐 &amp; 灯</a>');
    const second = files["OEBPS/chapter-2.xhtml"];
    expect(second).toContain("<title>潮汐 &amp; 灯</title>");
    expect(second).toContain("<h1>第2章 潮汐 &amp; 灯</h1>");
    expect(second).toContain("<p>他数着缆绳上的结，<br/>等那艘船。</p>\n<p>&lt;不会回来&gt;</p>");
  });

  it("orders equal numbers as stored and names a blank title by its number", async () => {
    const files = await zipTexts(
      await buildEpubBlob(
        sampleNovel({
          chapters: [
            chapter("a", 5, { title: "甲" }),
            chapter("b", 5, { title: "" }),
            chapter("c", 4, { title: "丁" }),
          ],
        }),
        NOW,
      ),
    );
    expect(files["OEBPS/chapter-1.xhtml"]).toContain("<h1>第4章 丁</h1>");
    expect(files["OEBPS/chapter-2.xhtml"]).toContain("<h1>第5章 甲</h1>");
    expect(files["OEBPS/chapter-3.xhtml"]).toContain("<title>第5章</title>");
    expect(files["OEBPS/chapter-3.xhtml"]).toContain("<h1>第5章</h1>");
  });

  it("escapes a blank-titled chapter's number that is text (a package's JSON may hold any)", async () => {
    const number = "<1>&" as unknown as number;
    const files = await zipTexts(
      await buildEpubBlob(sampleNovel({ chapters: [chapter("a", number, { title: "" })] }), NOW),
    );
    expect(files["OEBPS/chapter-1.xhtml"]).toContain("<title>第&lt;1&gt;&amp;章</title>");
  });

  it("carries a PNG cover and leaves the generated SVG cover out", async () => {
    const png = await zipTexts(await buildEpubBlob(sampleNovel({ coverDataUrl: PNG_COVER }), NOW));
    expect(Object.keys(png)).toContain("OEBPS/cover.png");
    expect(png["OEBPS/content.opf"]).toContain('<meta name="cover" content="cover-image"/>');
    expect(png["OEBPS/content.opf"]).toContain(
      '<item id="cover-image" href="cover.png" media-type="image/png" properties="cover-image"/>',
    );
    const book = sampleNovel();
    const svg = await zipTexts(
      await buildEpubBlob({ ...book, coverDataUrl: buildCoverDataUrl(book) }, NOW),
    );
    expect(Object.keys(svg).some((name) => name.includes("cover"))).toBe(false);
  });

  it.each(Object.entries(MISLABELLED_COVERS))(
    "leaves out a cover that is not the picture it says: %s",
    async (_, coverDataUrl) => {
      const entries = await zipTexts(await buildEpubBlob(sampleNovel({ coverDataUrl }), NOW));
      expect(Object.keys(entries).filter((name) => name.includes("cover"))).toEqual([]);
      expect(entries["OEBPS/content.opf"]).not.toContain("cover");
    },
  );

  it("refuses a novel without chapters", async () => {
    await expect(buildEpubBlob(sampleNovel({ chapters: [] }))).rejects.toThrow(
      "这部作品还没有章节，无法生成 EPUB：请先添加至少一章。",
    );
  });
});

describe("epubStyleSheet", () => {
  it("writes the font family as a CSS string and the sizes as stored", () => {
    const css = (changes: object) =>
      epubStyleSheet(
        sampleNovel({ exportTemplates: [{ ...defaultExportTemplates()[0], ...changes }] }),
      );
    expect(
      css({ fontFamily: 'A"B;C\\', fontSize: 30, lineHeight: 3.4, paragraphIndent: 2.5 }),
    ).toContain('font-family: "A\\22 B;C\\5c ", serif; font-size: 30px; line-height: 3.4;');
    expect(css({ paragraphIndent: 2.5 })).toContain("text-indent: 2.5em");
    expect(css({ paragraphIndent: 0 })).toContain("text-indent: 0em");
    // Values no style sheet can hold give way to the defaults (not to a clamp).
    expect(css({ fontSize: 0, lineHeight: 0, paragraphIndent: -1 })).toMatch(
      /font-size: 16px; line-height: 1.8;.*text-indent: 2em/s,
    );
    // Numbers from 1e21 up or below 1e-6 keep their value in plain notation.
    expect(css({ fontSize: 1e21, lineHeight: 2.5e-7, paragraphIndent: 1e-25 })).toMatch(
      /font-size: 1000000000000000000000px; line-height: 0.00000025;.*text-indent: 0em/s,
    );
    expect(cssString("a\nb")).toBe('"a\\a b"');
    expect(epubStyleSheet(sampleNovel({ activeExportTemplateId: null }))).toContain(
      "font-family: serif; font-size: 16px; line-height: 1.8;",
    );
  });
});
