// @vitest-environment jsdom
// jsdom: the allowlist sanitiser needs a standard HTML parser, and the readers
// a namespace-aware XML parser, as in the web view.
import { describe, expect, it } from "vitest";
import { pageWorkInPage } from "./pageWorkInPage";
import { extractRichDocument, extractRichDocumentText } from "./richDocument";
import { docxBytes, footnotesXml, para, relationshipsXml, stylesXml } from "./testing/docxParts";
import { fileOf, fixtureBytes, pngBytes, zipBytes } from "./testing/realFiles";

const docx = (body: string, parts?: Record<string, string | Uint8Array>, name = "稿子.docx") =>
  extractRichDocument(fileOf(docxBytes(body, parts), name), pageWorkInPage());

describe("DOCX written by LibreOffice", () => {
  it("gives the title, author, chapters, formatting, picture and footnote", async () => {
    const document = await extractRichDocument(
      fileOf(fixtureBytes("libreoffice-book.docx"), "book.docx"),
      pageWorkInPage(),
    );
    expect(document.title).toBe("雾港来信");
    expect(document.author).toBe("林深");
    expect(document.chapters.map((chapter) => chapter.title)).toEqual(["风起", "小节", "夜谈"]);
    const [first, , last] = document.chapters;
    expect(first.html).toContain(
      '<p>李云飞和<strong>李云</strong>走进港口<sup data-footnote="2">[2]</sup>。<em>雨</em>下着，<em><strong>很大</strong></em>。</p>',
    );
    expect(first.html).toMatch(
      /<p><img src="data:image\/png;base64,[A-Za-z0-9+/=]+" alt="导入图片"><\/p>/,
    );
    expect(first.html).toContain("<p>表格里的字</p>");
    expect(last.html).toContain(
      '夜里，&lt;门&gt; &amp; 窗。<a href="https://example.com/x">链接</a>',
    );
    expect(last.html).toContain(
      '<hr><h3>脚注</h3><ol><li data-footnote-id="2">港口在北方。</li></ol>',
    );
  });
});

describe("DOCX reader", () => {
  it("reads a text box once, not from both its drawing and its legacy fallback", async () => {
    const box = (text: string) => `<w:txbxContent>${para(text)}</w:txbxContent>`;
    const document = await docx(
      `<w:p><w:r><mc:AlternateContent><mc:Choice Requires="wps"><w:drawing><wps:txbx>${box("框内文字")}</wps:txbx></w:drawing></mc:Choice>` +
        `<mc:Fallback><w:pict><v:shape><v:textbox>${box("框内文字")}</v:textbox></v:shape></w:pict></mc:Fallback></mc:AlternateContent></w:r></w:p>`,
    );
    expect(document.chapters[0].html.match(/框内文字/g)).toHaveLength(1);
  });

  it("shows a text box's picture and footnote marker once, where the box's own paragraph has them", async () => {
    const inBox =
      `<w:p><w:r><w:t>框内</w:t></w:r><w:r><w:footnoteReference w:id="2"/></w:r>` +
      `<w:r><w:drawing><a:blip r:embed="pic"/></w:drawing></w:r></w:p>`;
    const document = await docx(
      `<w:p><w:r><w:t>框外</w:t></w:r><w:r><w:drawing><wps:txbx><w:txbxContent>${inBox}</w:txbxContent></wps:txbx></w:drawing></w:r></w:p>`,
      {
        "word/_rels/document.xml.rels": relationshipsXml({ pic: "media/a.png" }),
        "word/media/a.png": pngBytes("#ff0000"),
        "word/footnotes.xml": footnotesXml({ "2": "注" }),
      },
    );
    const html = document.chapters[0].html.replace(/src="[^"]+"/g, 'src="…"');
    expect(html).toBe(
      '<p>框外</p><p>框内<sup data-footnote="2">[2]</sup><img src="…" alt="导入图片"></p>' +
        '<hr><h3>脚注</h3><ol><li data-footnote-id="2">注</li></ol>',
    );
  });

  it.each([
    ['<w:b w:val="0"/>', "字"],
    ['<w:b w:val="false"/><w:i w:val="off"/>', "字"],
    ['<w:u w:val="none"/>', "字"],
    ["<w:b/>", "<strong>字</strong>"],
    ['<w:b w:val="1"/><w:u w:val="single"/><w:strike/>', "<s><u><strong>字</strong></u></s>"],
  ])("run properties %s give %s", async (properties, html) => {
    const document = await docx(`<w:p><w:r><w:rPr>${properties}</w:rPr><w:t>字</w:t></w:r></w:p>`);
    expect(document.chapters[0].html).toBe(`<p>${html}</p>`);
  });

  it("resolves picture targets relative to word/ and from the archive root", async () => {
    const picture = (id: string) =>
      `<w:p><w:r><w:drawing><wp:inline><a:graphic><a:graphicData><pic:pic><pic:blipFill><a:blip r:embed="${id}"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>`;
    const document = await docx(
      `${picture("rIdA")}${picture("rIdB")}${picture("rIdMissing")}${picture("rIdWeb")}`,
      {
        "word/_rels/document.xml.rels": relationshipsXml(
          {
            rIdA: "media/a.png",
            rIdB: "/word/media/b.png",
            rIdMissing: "media/none.png",
            rIdWeb: "http://example.com/c.png",
          },
          ["rIdWeb"],
        ),
        "word/media/a.png": pngBytes("#ff0000"),
        "word/media/b.png": pngBytes("#00ff00"),
      },
    );
    const images = document.chapters[0].html.match(/<img [^>]+>/g) ?? [];
    expect(images).toHaveLength(2);
    expect(new Set(images).size).toBe(2);
  });

  it("keeps the text of tracked insertions, fields and content controls, not deleted text", async () => {
    const run = (text: string) => `<w:r><w:t>${text}</w:t></w:r>`;
    const document = await docx(
      `<w:p>${run("甲")}<w:ins w:id="1">${run("乙")}</w:ins><w:del w:id="2"><w:r><w:delText>删</w:delText></w:r></w:del>` +
        `<w:sdt><w:sdtContent>${run("丙")}</w:sdtContent></w:sdt><w:fldSimple w:instr="PAGE">${run("丁")}</w:fldSimple>` +
        `<w:r><w:instrText>TOC \\o</w:instrText></w:r><w:r><w:tab/></w:r>${run("戊")}<w:r><w:br/></w:r>${run("己")}</w:p>`,
    );
    expect(document.chapters[0].html).toBe("<p>甲乙丙丁\u2003戊<br>己</p>");
  });

  it("starts chapters at headings and 第…章 lines, takes front matter, and keeps an empty chapter", async () => {
    const document = await docx(
      para("雾港来信") +
        para("作者: 林深") +
        para("第一章 风起", "Heading1") +
        para("风很大。") +
        para("小节", "1") +
        para("小节正文。") +
        para("第二章 空章") +
        para("第三章 夜谈") +
        para("夜深了。"),
      { "word/styles.xml": stylesXml({ 1: "heading 2" }) },
    );
    expect(document.title).toBe("雾港来信");
    expect(document.author).toBe("林深");
    expect(document.chapters).toEqual([
      { title: "风起", html: "<p>风很大。</p>" },
      { title: "小节", html: "<p>小节正文。</p>" },
      { title: "空章", html: "" },
      { title: "夜谈", html: "<p>夜深了。</p>" },
    ]);
  });

  it.each([
    ["a plain", undefined],
    ["a heading", "Heading2"],
  ])(
    "starts a chapter at a 第…章 line in %s paragraph right after a heading without a number",
    async (_, style) => {
      const document = await docx(
        para("雾港来信") +
          para("序言。") +
          para("上卷 南港", "Heading1") +
          para("第一章 风起", style) +
          para("风很大。") +
          para("第二章 夜谈") +
          para("夜深了。"),
      );
      expect(document.chapters.map((chapter) => [chapter.title, chapter.html])).toEqual([
        ["正文", "<p>雾港来信</p><p>序言。</p>"],
        ["上卷 南港", ""],
        ["风起", "<p>风很大。</p>"],
        ["夜谈", "<p>夜深了。</p>"],
      ]);
    },
  );

  it("keeps paragraphs of prose that begin with 第…节 or 第…回 in their chapter", async () => {
    const document = await docx(
      para("第一章 风起") +
        para("第二节课开始了。") +
        para("第三回合，他倒下了。") +
        para("第二章 夜谈") +
        para("夜深了。"),
    );
    expect(document.chapters).toEqual([
      { title: "风起", html: "<p>第二节课开始了。</p><p>第三回合，他倒下了。</p>" },
      { title: "夜谈", html: "<p>夜深了。</p>" },
    ]);
  });

  it("names the first chapter by a 第…章 line that opens the document", async () => {
    const document = await docx(
      para("第一章 开篇") + para("正文。") + para("第二章") + para("再见。"),
      {},
      "无题.DOCX",
    );
    expect(document.title).toBe("无题");
    expect(document.chapters.map((chapter) => chapter.title)).toEqual(["开篇", "第2章"]);
  });

  it("keeps everything in one 正文 chapter without headings, titled by its first line", async () => {
    const document = await docx(para("港口") + para("") + para("一段。"));
    expect(document).toEqual({
      title: "港口",
      author: "",
      chapters: [{ title: "正文", html: "<p>港口</p><p><br></p><p>一段。</p>" }],
    });
  });

  // A chapter's text was looked at whole for every paragraph added to it:
  // 10,000 paragraphs without a heading took about a minute to read.
  it("reads a book of 10,000 paragraphs without a heading into its one chapter", async () => {
    const paragraphs = Array.from({ length: 10_000 }, (_, index) => `${index}${"雨".repeat(300)}`);
    const document = await docx(paragraphs.map((text) => para(text)).join(""));
    expect(document.chapters).toHaveLength(1);
    expect(document.chapters[0].html).toBe(paragraphs.map((text) => `<p>${text}</p>`).join(""));
  });

  it("marks footnote references and lists the footnotes after the last chapter", async () => {
    const reference = (id: string) => `<w:r><w:footnoteReference w:id="${id}"/></w:r>`;
    const document = await docx(
      `<w:p><w:r><w:t>甲</w:t></w:r>${reference("2")}${reference("-1")}</w:p>${para("第二章 乙")}<w:p><w:r><w:t>乙</w:t></w:r>${reference("3")}${reference("2")}</w:p>`,
      {
        "word/footnotes.xml": footnotesXml({
          "-1": "分隔",
          "2": "第一条 &amp; 注",
          "3": "第二条",
          "4": "",
        }),
      },
    );
    expect(document.chapters.at(-1)!.html).toBe(
      '<p>乙<sup data-footnote="3">[3]</sup><sup data-footnote="2">[2]</sup></p><hr><h3>脚注</h3>' +
        '<ol><li data-footnote-id="2">第一条 &amp; 注</li><li data-footnote-id="3">第二条</li></ol>',
    );
  });

  it("links only web addresses", async () => {
    const document = await docx(
      `<w:p><w:hyperlink r:id="web"><w:r><w:t>网页</w:t></w:r></w:hyperlink><w:hyperlink r:id="script"><w:r><w:t>脚本</w:t></w:r></w:hyperlink><w:hyperlink w:anchor="x"><w:r><w:t>书签</w:t></w:r></w:hyperlink></w:p>`,
      {
        "word/_rels/document.xml.rels": relationshipsXml(
          { web: "https://example.com/?a=1&amp;b=2", script: "javascript:alert(1)" },
          ["web", "script"],
        ),
      },
    );
    expect(document.chapters[0].html).toBe(
      '<p><a href="https://example.com/?a=1&amp;b=2">网页</a>脚本书签</p>',
    );
  });

  it.each([
    ["a DOCX without document.xml", { "word/other.xml": "<x/>" }, "DOCX 中缺少 document.xml"],
    [
      "malformed XML",
      { "word/document.xml": "<w:document><w:body>" },
      "word/document.xml 不是有效的 XML",
    ],
  ])("refuses %s", async (_, files, message) => {
    await expect(
      extractRichDocument(fileOf(zipBytes(files), "x.docx"), pageWorkInPage()),
    ).rejects.toThrow(message);
  });

  it("gives one empty 正文 chapter for a document without paragraphs", async () => {
    expect((await docx("")).chapters).toEqual([{ title: "正文", html: "<p></p>" }]);
  });
});

describe("a hostile EPUB", () => {
  const hostileEpub = () => {
    const root = "hostile-epub";
    const names = [
      "mimetype",
      "META-INF/container.xml",
      "OEBPS/content.opf",
      "OEBPS/text/chapter1.xhtml",
      "OEBPS/text/chapter2.xhtml",
    ];
    const files = Object.fromEntries(names.map((name) => [name, fixtureBytes(`${root}/${name}`)]));
    return fileOf(zipBytes(files, ["mimetype"]), "hostile.epub");
  };

  it("imports its text with nothing active left", async () => {
    const document = await extractRichDocument(hostileEpub(), pageWorkInPage());
    expect(document.chapters.map((chapter) => chapter.title)).toEqual(["暗流", "归航"]);
    const html = document.chapters.map((chapter) => chapter.html).join("\n");
    for (const text of ["港口的雾气很重。", "普通的链接", "雾散了，", "天亮了。", "外部链接"])
      expect(html).toContain(text);

    const body = new DOMParser().parseFromString(html, "text/html").body;
    const elements = Array.from(body.querySelectorAll("*"));
    const allowed = new Set([
      "p",
      "br",
      "strong",
      "em",
      "a",
      "img",
      "h1",
      "h2",
      "h3",
      "ul",
      "ol",
      "li",
    ]);
    expect(
      elements
        .filter((element) => !allowed.has(element.localName))
        .map((element) => element.localName),
    ).toEqual([]);
    for (const element of elements) {
      for (const attribute of Array.from(element.attributes)) {
        expect(attribute.name).not.toMatch(/^on|^style$|^srcdoc$|xlink/i);
        expect(attribute.value.replace(/\s/g, "")).not.toMatch(/^(javascript|data:text|vbscript)/i);
      }
    }
    expect(html).not.toMatch(/alert/);
    expect(body.querySelectorAll("a[href]")).toHaveLength(1);
    expect(body.querySelector("a[href]")!.getAttribute("href")).toBe("https://example.com/");
  });

  it("reads as plain text without markup", async () => {
    const text = await extractRichDocumentText(hostileEpub(), pageWorkInPage());
    expect(text.startsWith("暗流\n\n港口的雾气很重。")).toBe(true);
    expect(text).not.toMatch(/[<>]|alert/);
  });
});
