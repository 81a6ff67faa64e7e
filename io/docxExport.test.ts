import { copyFileSync, mkdirSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { chapter } from "../store/workspace/testing/fixtures";
import type { Novel } from "../store/workspace/types";
import { defaultExportTemplates } from "../store/workspace/defaults";
import { buildDocxBlob, CHAPTERS_MARK } from "./docxExport";
import { buildPlainTextExport } from "./exportText";
import { buildCoverDataUrl } from "./localPublishing";
import {
  colourBox,
  MISLABELLED_COVERS,
  PNG_COVER,
  readPpm,
  runTool,
  sampleNovel,
  solidPngDataUrl,
  tempFolder,
  writeBlob,
  zipTexts,
} from "./testing/exportFixtures";

const folder = tempFolder();
afterAll(() => folder.remove());

/** Converts a DOCX file with LibreOffice (a profile of its own, so runs side by side do not meet). */
async function libreOfficeConvert(path: string, format: string) {
  const profile = `file://${join(folder.path, "office-profile")}`;
  return runTool("soffice", [
    `-env:UserInstallation=${profile}`,
    "--headless",
    "--convert-to",
    format,
    "--outdir",
    folder.path,
    path,
  ]);
}

describe("buildDocxBlob", () => {
  it("opens in LibreOffice and reads back as the book's text", async () => {
    const book = sampleNovel();
    const path = await writeBlob(folder.path, "book.docx", await buildDocxBlob(book));
    const result = await libreOfficeConvert(path, "txt:Text (encoded):UTF8");
    expect(result.code, result.stderr).toBe(0);
    const text = readFileSync(join(folder.path, "book.txt"), "utf8").replace(/^\ufeff/, "");
    const lines = (value: string) =>
      value
        .split(/\r?\n/)
        .map((line) => line.trim())
        .filter(Boolean);
    // The plain-text export holds the same title, author line, headings and
    // paragraphs (line breaks inside a paragraph included).
    const plain = buildPlainTextExport(book, "txt").content;
    expect(lines(text)).toEqual(lines(plain));
  }, 300_000);

  it("keeps every part well formed when the title, author and font hold characters XML forbids", async () => {
    const forbidden = "\u0001\ud800\ufffe\uffff";
    const book = sampleNovel({
      title: `雾港${forbidden} & ]]> \u200f夜雨`,
      author: `沈${forbidden}砚`,
      coverDataUrl: PNG_COVER,
      exportTemplates: [{ ...defaultExportTemplates()[0], fontFamily: `Noto "Serif"${forbidden}` }],
      chapters: [chapter("a", 1, { title: `灯${forbidden}塔`, content: `<p>雾${forbidden}</p>` })],
    });
    const blob = await buildDocxBlob(book);
    const path = await writeBlob(folder.path, "forbidden.docx", blob);
    const parts = Object.keys(await zipTexts(blob)).filter((name) => /\.(xml|rels)$/.test(name));
    const partsFolder = join(folder.path, "forbidden-parts");
    expect((await runTool("unzip", ["-q", "-o", path, "-d", partsFolder])).code).toBe(0);
    const lint = await runTool("xmllint", [
      "--noout",
      ...parts.map((name) => join(partsFolder, name)),
    ]);
    expect(lint.code, lint.stderr).toBe(0);
    const result = await libreOfficeConvert(path, "txt:Text (encoded):UTF8");
    expect(result.code, result.stderr).toBe(0);
    const text = readFileSync(join(folder.path, "forbidden.txt"), "utf8");
    expect(text).toContain("雾港 & ]]> \u200f夜雨");
    expect(text).toContain("作者：沈砚");
    expect(text).toContain("第1章 灯塔");
  }, 300_000);

  it("writes the template's sizes into the document and its default style", async () => {
    const xml = await zipTexts(await buildDocxBlob(sampleNovel()));
    const document = xml["word/document.xml"];
    const styles = xml["word/styles.xml"];
    // The default web template: 16 pt, line 1.8, indent 2 characters.
    expect(styles).toMatch(/<w:docDefaults>.*<w:sz w:val="32"\/>.*<\/w:docDefaults>/s);
    expect(styles).toMatch(
      /<w:docDefaults>.*<w:spacing w:after="120" w:line="432" w:lineRule="auto"\/>.*<\/w:docDefaults>/s,
    );
    expect(styles).toMatch(
      /w:ascii="思源宋体" w:cs="思源宋体" w:eastAsia="思源宋体" w:hAnsi="思源宋体"/,
    );
    const bodyParagraphs =
      document.match(/<w:p>(?:(?!<\/w:p>).)*<w:ind w:firstLine="640"\/>/gs) ?? [];
    expect(bodyParagraphs).toHaveLength(5);
    expect(
      document.match(/<w:spacing w:line="432" w:lineRule="auto" w:after="120"\/>/g),
    ).toHaveLength(5);
    expect(document.match(/<w:pageBreakBefore\/>/g)).toHaveLength(3);
    expect(document).toContain('<w:pStyle w:val="Title"/>');
    expect(document.match(/<w:pStyle w:val="Heading1"\/>/g)).toHaveLength(3);
    // A line feed inside a paragraph is a line break, and text is escaped.
    expect(document).toMatch(/结，<\/w:t><\/w:r><w:r><w:br\/><w:t xml:space="preserve">等那艘船。/);
    expect(document).toContain("&lt;不会回来&gt;");
    expect(document).toMatch(/<w:i\/>.*作者：沈砚/s);
  });

  const template = (changes: object) => ({
    exportTemplates: [{ ...defaultExportTemplates()[0], ...changes }],
  });
  it.each([
    ["an active template that does not exist", { activeExportTemplateId: "gone" }, 24, 432, 480],
    ["font size 11, indent 2", template({ fontSize: 11, fontFamily: "楷体" }), 22, 432, 440],
    // What the author stored, beyond what a printed page is clamped to.
    [
      "font size 26, line 3.5, indent 2.6",
      template({ fontSize: 26, lineHeight: 3.5, paragraphIndent: 2.6 }),
      52,
      840,
      1352,
    ],
    [
      "font size 7, line 0.9, no indent",
      template({ fontSize: 7, lineHeight: 0.9, paragraphIndent: 0 }),
      14,
      216,
      0,
    ],
    // Values no document can hold give way to the defaults.
    [
      "a font size that is no number, a negative indent",
      template({ fontSize: Number.NaN, paragraphIndent: -5 }),
      24,
      432,
      480,
    ],
    ["a font size and line height of 0", template({ fontSize: 0, lineHeight: 0 }), 24, 432, 480],
    ["numbers stored as text", template({ fontSize: "18", lineHeight: "2" }), 24, 432, 480],
    // Whole numbers a reader holds: JavaScript writes 2e+21 or Infinity beyond.
    [
      "sizes too large for a document",
      template({ fontSize: 1e21, lineHeight: 1e300, paragraphIndent: 1e300 }),
      2_147_483_647,
      2_147_483_647,
      2_147_483_647,
    ],
  ])("%s", async (_name, changes, halfPoints, line, indent) => {
    const xml = await zipTexts(await buildDocxBlob(sampleNovel(changes as Partial<Novel>)));
    expect(xml["word/styles.xml"]).toContain(`<w:sz w:val="${halfPoints}"/>`);
    expect(xml["word/styles.xml"]).toContain(`w:line="${line}" w:lineRule="auto"`);
    expect(xml["word/document.xml"]).toContain(`<w:ind w:firstLine="${indent}"/>`);
    expect(xml["word/document.xml"]).toContain(`<w:spacing w:line="${line}" w:lineRule="auto"`);
    // No value of any part is written with an exponent or as Infinity.
    expect(xml["word/styles.xml"] + xml["word/document.xml"]).not.toMatch(/="[^"]*(e\+|Infinity)/);
  });

  it("shows the cover whole, and the spacing in proportion, in LibreOffice's PDF of it", async () => {
    const blue: [number, number, number] = [24, 96, 200];
    const book = sampleNovel({ coverDataUrl: solidPngDataUrl(30, 40, blue) });
    const path = await writeBlob(folder.path, "cover.docx", await buildDocxBlob(book));
    const converted = await libreOfficeConvert(path, "pdf");
    expect(converted.code, converted.stderr).toBe(0);
    const page = join(folder.path, "cover-page");
    const dpi = 48;
    const rendered = await runTool("pdftoppm", [
      "-r",
      String(dpi),
      "-f",
      "1",
      "-l",
      "1",
      "-singlefile",
      join(folder.path, "cover.pdf"),
      page,
    ]);
    expect(rendered.code, rendered.stderr).toBe(0);
    const box = colourBox(readPpm(readFileSync(`${page}.ppm`)), blue);
    // Kept to be looked at: the first page as LibreOffice lays it out.
    await runTool("pdftoppm", [
      "-r",
      "72",
      "-f",
      "1",
      "-l",
      "1",
      "-singlefile",
      "-png",
      join(folder.path, "cover.pdf"),
      page,
    ]);
    const artifacts = resolve("e2e/artifacts");
    mkdirSync(artifacts, { recursive: true });
    copyFileSync(`${page}.png`, join(artifacts, "docx-cover-libreoffice.png"));
    // 405 x 540 pixels at 96 per inch: 4.22 x 5.63 inches. A fixed line
    // height would have cut it to a strip one line (21.6 pt) high.
    expect(box).not.toBeNull();
    expect(Math.abs(box!.width - (405 / 96) * dpi)).toBeLessThan(3);
    expect(Math.abs(box!.height - (540 / 96) * dpi)).toBeLessThan(3);
  }, 300_000);

  it("puts a PNG cover centred above the title and leaves an SVG cover out", async () => {
    const withPng = await zipTexts(await buildDocxBlob(sampleNovel({ coverDataUrl: PNG_COVER })));
    const media = Object.keys(withPng).filter((name) => name.startsWith("word/media/"));
    expect(media).toHaveLength(1);
    const document = withPng["word/document.xml"];
    expect(document.indexOf("<w:drawing>")).toBeLessThan(document.indexOf('w:val="Title"'));
    expect(document).toMatch(/<w:jc w:val="center"\/>.*<w:drawing>/s);
    expect(document).toContain('<wp:extent cx="3857625" cy="5143500"/>');
    expect(document).toMatch(/<wp:docPr [^>]*name="cover" descr="雾港夜雨封面" title="雾港夜雨"/);

    const svg = sampleNovel();
    const withSvg = await zipTexts(
      await buildDocxBlob({ ...svg, coverDataUrl: buildCoverDataUrl(svg) }),
    );
    expect(Object.keys(withSvg).filter((name) => name.startsWith("word/media/"))).toEqual([]);
  });

  it.each(Object.entries(MISLABELLED_COVERS))(
    "leaves out a cover that is not the picture it says: %s",
    async (_, coverDataUrl) => {
      const parts = await zipTexts(await buildDocxBlob(sampleNovel({ coverDataUrl })));
      expect(Object.keys(parts).filter((name) => name.startsWith("word/media/"))).toEqual([]);
      expect(parts["word/document.xml"]).not.toContain("<w:drawing>");
    },
  );

  it("keeps a title, author and cover that hold the chapters' place mark, and writes the chapters once", async () => {
    const xml = await zipTexts(
      await buildDocxBlob(
        sampleNovel({
          title: `书${CHAPTERS_MARK}`,
          author: CHAPTERS_MARK,
          coverDataUrl: PNG_COVER,
          chapters: [chapter("a", 1, { title: "灯塔", content: "<p>雾起。</p>" })],
        }),
      ),
    );
    const document = xml["word/document.xml"];
    const texts = [...document.matchAll(/<w:t[^>]*>([^<]*)<\/w:t>/g)].map((match) => match[1]);
    expect(texts).toEqual([`书${CHAPTERS_MARK}`, `作者：${CHAPTERS_MARK}`, "第1章 灯塔", "雾起。"]);
    expect(document).toContain(`descr="书${CHAPTERS_MARK}封面"`);
  });

  it("gives an empty chapter its heading only and never writes empty paragraphs", async () => {
    const xml = await zipTexts(
      await buildDocxBlob(
        sampleNovel({
          chapters: [
            chapter("a", 1, { content: "<p></p><p> </p>" }),
            chapter("b", 2, { content: "<p>x</p><p></p><p></p><p>y</p>" }),
          ],
        }),
      ),
    );
    expect(xml["word/document.xml"].match(/<w:ind w:firstLine=/g)).toHaveLength(2);
  });
});
