// @vitest-environment jsdom
// Documents built to make a reader do unbounded work: entity definitions that
// expand into gigabytes, one page or picture referenced thousands of times,
// and a picture of a few hundred kilobytes that decodes into hundreds of
// megabytes. Each is refused with a text that names what was refused.
import { describe, expect, it } from "vitest";
import { pageWorkInPage } from "./pageWorkInPage";
import { readLimitMessages, richDocumentMessages } from "./importMessages";
import { defaultReadLimits, type ReadLimits } from "./readBudget";
import { extractRichDocument } from "./richDocument";
import { documentXml, docxBytes, para, relationshipsXml } from "./testing/docxParts";
import {
  entityBomb,
  entityDocxBytes,
  pictureDocxBytes,
  pixelDocxBytes,
  spineEpubBytes,
} from "./testing/hostileFiles.mjs";
import { avifDeclaring, pngDeclaring, rleBmpDeclaring } from "./testing/pictures";
import { maxXmlDepth, maxXmlElements } from "./xmlReader";
import { fileOf, pngBytes, zipBytes } from "./testing/realFiles";

const limits = (changes: Partial<ReadLimits>): ReadLimits => ({ ...defaultReadLimits, ...changes });

const container = (path = "OEBPS/content.opf") =>
  `<?xml version="1.0"?><container xmlns="urn:oasis:names:tc:opendocument:xmlns:container" version="1.0"><rootfiles><rootfile full-path="${path}" media-type="application/oebps-package+xml"/></rootfiles></container>`;

const opf = (spine: string[], doctype = "") =>
  `<?xml version="1.0"?>${doctype}<package xmlns="http://www.idpf.org/2007/opf" version="3.0"><metadata xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>书</dc:title></metadata>` +
  `<manifest><item id="a" href="a.xhtml" media-type="application/xhtml+xml"/><item id="b" href="b.xhtml" media-type="application/xhtml+xml"/></manifest>` +
  `<spine>${spine.map((id) => `<itemref idref="${id}"/>`).join("")}</spine></package>`;

const page = (body: string) =>
  `<?xml version="1.0" encoding="UTF-8"?><html xmlns="http://www.w3.org/1999/xhtml"><head><title>页</title></head><body>${body}</body></html>`;

function epub(files: Record<string, string | Uint8Array>): File {
  return fileOf(zipBytes({ mimetype: "application/epub+zip", ...files }, ["mimetype"]), "书.epub");
}

describe("XML entity declarations", () => {
  it("refuses the 360-byte DOCX that expands into 300 M characters", async () => {
    const bytes = entityDocxBytes();
    expect(bytes.length).toBeLessThan(512);
    await expect(extractRichDocument(fileOf(bytes, "炸弹.docx"), pageWorkInPage())).rejects.toThrow(
      richDocumentMessages.entityDeclarations("word/document.xml"),
    );
  });

  const bomb = entityBomb(3);
  const withEntities = (root: string) => `<?xml version="1.0"?><!DOCTYPE ${root} ${bomb.doctype}>`;
  it.each([
    [
      "word/_rels/document.xml.rels",
      () =>
        fileOf(
          docxBytes(para("正文"), {
            "word/_rels/document.xml.rels": relationshipsXml({}).replace(
              '<?xml version="1.0" encoding="UTF-8"?>',
              withEntities("Relationships"),
            ),
          }),
          "a.docx",
        ),
    ],
    [
      "word/document.xml",
      () =>
        fileOf(
          zipBytes({
            // An internal subset that declares only a parameter entity is refused too.
            "word/document.xml": documentXml(para("正文")).replace(
              "?>",
              '?><!DOCTYPE w:document [<!ENTITY % p "x">]>',
            ),
          }),
          "b.docx",
        ),
    ],
    [
      "META-INF/container.xml",
      () =>
        epub({
          "META-INF/container.xml": container().replace(
            '<?xml version="1.0"?>',
            withEntities("container"),
          ),
        }),
    ],
    [
      "OEBPS/content.opf",
      () =>
        epub({
          "META-INF/container.xml": container(),
          "OEBPS/content.opf": opf(["a"], `<!DOCTYPE package ${bomb.doctype}>`),
          "OEBPS/a.xhtml": page(`<p>${bomb.reference}</p>`),
        }),
    ],
  ])("refuses entity declarations in %s", async (part, file) => {
    await expect(extractRichDocument(file(), pageWorkInPage())).rejects.toThrow(
      richDocumentMessages.entityDeclarations(part),
    );
  });

  it("still reads a page whose HTML names a public document type", async () => {
    const xhtml11 =
      '<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.1//EN" "http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd">';
    const document = await extractRichDocument(
      epub({
        "META-INF/container.xml": container(),
        "OEBPS/content.opf": opf(["a"]),
        "OEBPS/a.xhtml": page("<h1>第一章 雾</h1><p>港口&nbsp;很静。</p>").replace(
          "?>",
          `?>${xhtml11}`,
        ),
      }),
      pageWorkInPage(),
    );
    expect(document.chapters).toEqual([{ title: "雾", html: "<p>港口&nbsp;很静。</p>" }]);
  });
});

describe("references counted against the read's output", () => {
  it("refuses the EPUB that names one 200 KB page 20,000 times", async () => {
    const bytes = spineEpubBytes();
    expect(bytes.length).toBeLessThan(4096);
    await expect(extractRichDocument(fileOf(bytes, "长夜.epub"), pageWorkInPage())).rejects.toThrow(
      readLimitMessages.spineEntries(defaultReadLimits.spineEntries),
    );
  });

  it("refuses the DOCX that shows one 2 MB picture in 5,000 paragraphs", async () => {
    const bytes = pictureDocxBytes();
    expect(bytes.length).toBeLessThan(8192);
    await expect(extractRichDocument(fileOf(bytes, "图.docx"), pageWorkInPage())).rejects.toThrow(
      readLimitMessages.pictureBytes(defaultReadLimits.pictureBytes),
    );
  });

  it("refuses the 1.4 KB DOCX whose one picture decodes into 400 MB", async () => {
    const bytes = pixelDocxBytes();
    expect(bytes.length).toBeLessThan(2048);
    await expect(extractRichDocument(fileOf(bytes, "巨图.docx"), pageWorkInPage())).rejects.toThrow(
      readLimitMessages.picturePixels("word/media/p.png"),
    );
  });

  it.each([
    ["a BMP", rleBmpDeclaring],
    ["an AVIF", avifDeclaring],
  ])(
    "refuses the DOCX whose picture named .png is %s header of 108 M pixels",
    async (_, declaring) => {
      const docx = (image: Uint8Array) =>
        fileOf(
          docxBytes(picture("rId1"), {
            "word/_rels/document.xml.rels": relationshipsXml({ rId1: "media/p.png" }),
            "word/media/p.png": image,
          }),
          "图.docx",
        );
      const read = await extractRichDocument(docx(declaring(300, 200)), pageWorkInPage());
      expect(read.chapters[0].html).toMatch(/<img src="data:image\/png;base64,/);
      await expect(
        extractRichDocument(docx(declaring(12_000, 9_000)), pageWorkInPage()),
      ).rejects.toThrow(readLimitMessages.picturePixels("word/media/p.png"));
    },
  );

  const base64 = (bytes: Uint8Array) => btoa(String.fromCharCode(...bytes));
  const percent = (bytes: Uint8Array) =>
    Array.from(bytes, (byte) => `%${byte.toString(16).padStart(2, "0")}`).join("");
  it.each([
    [
      "in the archive",
      (png: Uint8Array) => ({ img: "p.png", "OEBPS/p.png": png }),
      readLimitMessages.picturePixels("OEBPS/p.png"),
    ],
    [
      "as base64 in the page",
      (png: Uint8Array) => ({ img: `data:image/png;base64,${base64(png)}` }),
      readLimitMessages.inlinePicturePixels("OEBPS/a.xhtml"),
    ],
    [
      "percent-encoded in the page",
      (png: Uint8Array) => ({ img: `data:image/png,${percent(png)}` }),
      readLimitMessages.inlinePicturePixels("OEBPS/a.xhtml"),
    ],
  ])(
    "reads an EPUB picture of 100 M pixels %s, and refuses one of more",
    async (_, placed, refusal) => {
      const book = (width: number) => {
        const { img, ...files } = placed(pngDeclaring(width, 10_000));
        return epub({
          "META-INF/container.xml": container(),
          "OEBPS/content.opf": opf(["a"]),
          "OEBPS/a.xhtml": page(`<h1>第一章</h1><p>雾港</p><img src="${img}"/>`),
          ...files,
        });
      };
      const read = await extractRichDocument(book(10_000), pageWorkInPage());
      expect(read.chapters[0].html).toMatch(/<img src="data:image\/png[;,]/);
      await expect(extractRichDocument(book(10_001), pageWorkInPage())).rejects.toThrow(refusal);
    },
  );

  const picture = (id: string) =>
    `<w:p><w:r><w:drawing><wp:inline><a:graphic><a:graphicData><pic:pic><pic:blipFill><a:blip r:embed="${id}"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>`;
  const pictures = (count: number) =>
    fileOf(
      docxBytes(picture("rId1").repeat(count), {
        "word/_rels/document.xml.rels": relationshipsXml({ rId1: "media/p.png" }),
        "word/media/p.png": pngBytes(),
      }),
      "图.docx",
    );
  const png = pngBytes().length;

  it.each([
    ["pictures", { pictures: 3 }, readLimitMessages.pictures(3)],
    ["picture bytes", { pictureBytes: 3 * png }, readLimitMessages.pictureBytes(3 * png)],
  ])("counts every showing of one picture against the %s", async (_, changes, message) => {
    const document = await extractRichDocument(pictures(3), pageWorkInPage(), limits(changes));
    expect(document.chapters[0].html.match(/<img /g)).toHaveLength(3);
    await expect(
      extractRichDocument(pictures(4), pageWorkInPage(), limits(changes)),
    ).rejects.toThrow(message);
  });

  it("counts a page each time the reading order names it", async () => {
    const text = "雾".repeat(1000);
    const book = (spine: string[]) =>
      epub({
        "META-INF/container.xml": container(),
        "OEBPS/content.opf": opf(spine),
        "OEBPS/a.xhtml": page(`<p>${text}</p>`),
        "OEBPS/b.xhtml": page("<p>短</p>"),
      });
    const pageLength = page(`<p>${text}</p>`).length;
    const narrow = limits({ characters: 2 * pageLength + 200 });
    expect(
      (await extractRichDocument(book(["a", "b", "a"]), pageWorkInPage(), narrow)).chapters,
    ).toHaveLength(3);
    await expect(
      extractRichDocument(book(["a", "a", "a"]), pageWorkInPage(), narrow),
    ).rejects.toThrow(readLimitMessages.characters(narrow.characters));
    await expect(
      extractRichDocument(book(["b", "b", "b"]), pageWorkInPage(), limits({ spineEntries: 2 })),
    ).rejects.toThrow(readLimitMessages.spineEntries(2));
  });

  it("counts the characters of a DOCX as its paragraphs are made", async () => {
    const book = (paragraphs: number) =>
      fileOf(docxBytes(para("雾港".repeat(50)).repeat(paragraphs)), "长.docx");
    const narrow = limits({ characters: 10 * 107 });
    expect(
      (await extractRichDocument(book(10), pageWorkInPage(), narrow)).chapters[0].html,
    ).toContain("雾港");
    await expect(extractRichDocument(book(11), pageWorkInPage(), narrow)).rejects.toThrow(
      readLimitMessages.characters(narrow.characters),
    );
  });

  // Each paragraph outside the body looked at all its open ancestors for the
  // body, and every element outside the body's paragraphs was kept: a 44 KB
  // file held the import for most of a minute and took over a gigabyte.
  it("reads the 44 KB DOCX of 5 million paragraphs nested 2,000 deep outside its body", async () => {
    const w = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"';
    const depth = maxXmlDepth - 3;
    const bytes = zipBytes({
      "word/document.xml":
        `<?xml version="1.0"?><w:document ${w}>${"<w:x>".repeat(depth)}${"<w:p/>".repeat(5_000_000)}` +
        `${"</w:x>".repeat(depth)}<w:body>${para("正文")}</w:body></w:document>`,
    });
    expect(bytes.length).toBeLessThan(48 * 1024);
    const document = await extractRichDocument(fileOf(bytes, "深.docx"), pageWorkInPage());
    expect(document.chapters).toEqual([{ title: "正文", html: "<p>正文</p>" }]);
  });

  // Every element of an XML part read whole is held as an object of a few
  // hundred bytes: a part of 128 MB of empty elements, a few hundred
  // kilobytes packed, asked for gigabytes and ran the reader out of memory.
  describe("an XML part of more elements than a real document holds", () => {
    const w = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"';
    const many = "<w:x/>".repeat(maxXmlElements);
    it.each([
      [
        "word/footnotes.xml",
        () =>
          fileOf(
            docxBytes(para("正文"), {
              "word/footnotes.xml": `<?xml version="1.0"?><w:footnotes ${w}>${many}</w:footnotes>`,
            }),
            "注.docx",
          ),
      ],
      ["word/document.xml", () => fileOf(docxBytes(`<w:p><w:r>${many}</w:r></w:p>`), "段.docx")],
      [
        "OEBPS/content.opf",
        () =>
          epub({
            "META-INF/container.xml": container(),
            "OEBPS/content.opf": opf(["a"]).replace("<spine>", `<spine>${many}`),
            "OEBPS/a.xhtml": page("<p>正文</p>"),
          }),
      ],
    ])("refuses %s", async (part, file) => {
      await expect(extractRichDocument(file(), pageWorkInPage())).rejects.toThrow(
        richDocumentMessages.tooManyElements(part, maxXmlElements),
      );
    });

    it("reads a part of as many elements as a real document may hold", async () => {
      const fewer = "<w:x/>".repeat(maxXmlElements - 10);
      const document = await extractRichDocument(
        fileOf(docxBytes(`<w:p><w:r>${fewer}<w:t>正文</w:t></w:r></w:p>`), "段.docx"),
        pageWorkInPage(),
      );
      expect(document.chapters).toEqual([{ title: "正文", html: "<p>正文</p>" }]);
    });
  });
});
