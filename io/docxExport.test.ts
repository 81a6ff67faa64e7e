import { readFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { chapter } from "../store/workspace/testing/fixtures";
import { defaultExportTemplates } from "../store/workspace/defaults";
import { buildDocxBlob } from "./docxExport";
import { buildPlainTextExport } from "./exportText";
import { buildCoverDataUrl } from "./localPublishing";
import {
  PNG_COVER,
  runTool,
  sampleNovel,
  tempFolder,
  writeBlob,
  zipTexts,
} from "./testing/exportFixtures";

const folder = tempFolder();
afterAll(() => folder.remove());

describe("buildDocxBlob", () => {
  it("opens in LibreOffice and reads back as the book's text", async () => {
    const book = sampleNovel();
    const path = await writeBlob(folder.path, "book.docx", await buildDocxBlob(book));
    // A profile of its own, so runs beside another office program do not meet.
    const profile = `file://${join(folder.path, "office-profile")}`;
    const result = await runTool("soffice", [
      `-env:UserInstallation=${profile}`,
      "--headless",
      "--convert-to",
      "txt:Text (encoded):UTF8",
      "--outdir",
      folder.path,
      path,
    ]);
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

  it("writes the template's sizes into the document and its default style", async () => {
    const xml = await zipTexts(await buildDocxBlob(sampleNovel()));
    const document = xml["word/document.xml"];
    const styles = xml["word/styles.xml"];
    // The default web template: 16 pt, line 1.8, indent 2 characters.
    expect(styles).toMatch(/<w:docDefaults>.*<w:sz w:val="32"\/>.*<\/w:docDefaults>/s);
    expect(styles).toMatch(
      /<w:docDefaults>.*<w:spacing w:after="120" w:line="432"\/>.*<\/w:docDefaults>/s,
    );
    expect(styles).toMatch(
      /w:ascii="思源宋体" w:cs="思源宋体" w:eastAsia="思源宋体" w:hAnsi="思源宋体"/,
    );
    const bodyParagraphs =
      document.match(/<w:p>(?:(?!<\/w:p>).)*<w:ind w:firstLine="640"\/>/gs) ?? [];
    expect(bodyParagraphs).toHaveLength(5);
    expect(document.match(/<w:spacing w:line="432" w:after="120"\/>/g)).toHaveLength(5);
    expect(document.match(/<w:pageBreakBefore\/>/g)).toHaveLength(3);
    expect(document).toContain('<w:pStyle w:val="Title"/>');
    expect(document.match(/<w:pStyle w:val="Heading1"\/>/g)).toHaveLength(3);
    // A line feed inside a paragraph is a line break, and text is escaped.
    expect(document).toMatch(/结，<\/w:t><\/w:r><w:r><w:br\/><w:t xml:space="preserve">等那艘船。/);
    expect(document).toContain("&lt;不会回来&gt;");
    expect(document).toMatch(/<w:i\/>.*作者：沈砚/s);
  });

  it.each([
    [
      "an active template that does not exist",
      { activeExportTemplateId: "gone" },
      "24",
      "480",
      "宋体",
    ],
    [
      "font size 11, indent 2",
      { exportTemplates: [{ ...defaultExportTemplates()[0], fontSize: 11, fontFamily: "楷体" }] },
      "22",
      "440",
      "楷体",
    ],
    [
      "a negative indent and a font size that is no number",
      {
        exportTemplates: [
          { ...defaultExportTemplates()[0], fontSize: Number.NaN, paragraphIndent: -5 },
        ],
      },
      "24",
      "0",
      "思源宋体",
    ],
  ])("%s", async (_name, changes, halfPoints, indent, font) => {
    const xml = await zipTexts(await buildDocxBlob(sampleNovel(changes)));
    expect(xml["word/styles.xml"]).toContain(`<w:sz w:val="${halfPoints}"/>`);
    expect(xml["word/styles.xml"]).toContain(`w:eastAsia="${font}"`);
    expect(xml["word/document.xml"]).toContain(`<w:ind w:firstLine="${indent}"/>`);
  });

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
