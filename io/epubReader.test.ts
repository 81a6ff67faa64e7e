// @vitest-environment jsdom
// jsdom: the EPUB pages are HTML documents, cleaned by the allowlist sanitiser.
import { describe, expect, it } from "vitest";
import { pageWorkInPage } from "./pageWorkInPage";
import { extractRichDocument } from "./richDocument";
import { fileOf, pngBytes, zipBytes } from "./testing/realFiles";
import { withDirectoryFields } from "./testing/zipRecords";

const container = (path = "OEBPS/content.opf") =>
  `<?xml version="1.0"?><container xmlns="urn:oasis:names:tc:opendocument:xmlns:container" version="1.0"><rootfiles><rootfile full-path="${path}" media-type="application/oebps-package+xml"/></rootfiles></container>`;

function opf(items: Record<string, string>, spine: string[], metadata = "") {
  const manifest = Object.entries(items)
    .map(([id, href]) => `<item id="${id}" href="${href}" media-type="application/xhtml+xml"/>`)
    .join("");
  const refs = spine.map((id) => `<itemref idref="${id}"/>`).join("");
  return `<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" version="3.0"><metadata xmlns:dc="http://purl.org/dc/elements/1.1/">${metadata}</metadata><manifest>${manifest}</manifest><spine>${refs}</spine></package>`;
}

const page = (body: string, title = "") =>
  `<?xml version="1.0" encoding="UTF-8"?><html xmlns="http://www.w3.org/1999/xhtml"><head><title>${title}</title></head><body>${body}</body></html>`;

function epub(files: Record<string, string | Uint8Array>) {
  return fileOf(zipBytes({ mimetype: "application/epub+zip", ...files }, ["mimetype"]), "书.epub");
}

describe("EPUB reader", () => {
  it("reads the spine in order with titles, pictures and metadata", async () => {
    const document = await extractRichDocument(
      epub({
        "META-INF/container.xml": container(),
        "OEBPS/content.opf": opf(
          {
            a: "text/a.xhtml",
            b: "text/b%20page.xhtml",
            empty: "text/empty.xhtml",
            gone: "text/gone.xhtml",
          },
          ["b", "missing-id", "empty", "gone", "a"],
          "<dc:title> 雾港 </dc:title><dc:creator>林深</dc:creator>",
        ),
        "OEBPS/text/a.xhtml": page(
          '<h2>第十章</h2><p style="text-align:center">居中</p><p><img src="../images/p.png" alt="图"/><img src="../images/none.png"/><img src="https://example.com/w.png"/></p>',
        ),
        "OEBPS/text/b page.xhtml": page("<p>没有标题的页。</p>", "第三回 夜谈"),
        "OEBPS/text/empty.xhtml": page("  "),
        "OEBPS/images/p.png": pngBytes(),
      }),
      pageWorkInPage(),
    );
    expect(document.title).toBe("雾港");
    expect(document.author).toBe("林深");
    expect(document.chapters.map((chapter) => chapter.title)).toEqual(["夜谈", "第2章"]);
    const html = document.chapters[1].html;
    expect(html).toMatch(/<img src="data:image\/png;base64,[^"]+" alt="图">/);
    expect(html).toContain('<img src="https://example.com/w.png">');
    expect(html.match(/<img/g)).toHaveLength(2);
    expect(html).toContain('<p style="text-align: center">居中</p>');
  });

  it("keeps a page with a heading and no text as an empty chapter, and skips one with neither", async () => {
    const document = await extractRichDocument(
      epub({
        "META-INF/container.xml": container(),
        "OEBPS/content.opf": opf(
          { a: "a.xhtml", b: "b.xhtml", c: "c.xhtml", e: "e.xhtml", d: "d.xhtml" },
          ["a", "b", "c", "e", "d"],
        ),
        "OEBPS/a.xhtml": page("<h1>第一章 开端</h1><p>雾。</p>"),
        "OEBPS/b.xhtml": page("<h2>第二章 空页</h2>"),
        "OEBPS/c.xhtml": page(" \n "),
        // A document title alone is no heading: the page holds nothing.
        "OEBPS/e.xhtml": page("", "版权页"),
        "OEBPS/d.xhtml": page("<h1>第三章</h1><p>散。</p>"),
      }),
      pageWorkInPage(),
    );
    expect(document.chapters).toEqual([
      { title: "开端", html: "<p>雾。</p>" },
      { title: "空页", html: "" },
      { title: "第3章", html: "<p>散。</p>" },
    ]);
  });

  it("takes titles laid out over several source lines as the one line they show", async () => {
    const document = await extractRichDocument(
      epub({
        "META-INF/container.xml": container(),
        "OEBPS/content.opf": opf(
          { a: "a.xhtml", b: "b.xhtml" },
          ["a", "b"],
          "<dc:title>\n  雾港\n  夜雨\n</dc:title><dc:creator>林\r\n深</dc:creator>",
        ),
        "OEBPS/a.xhtml": page("<h1>\n  <span>卷一</span>\n  <span>风起</span>\n</h1><p>雾。</p>"),
        "OEBPS/b.xhtml": page("<p>散。</p>", "第二章\n  夜谈\n  之后"),
      }),
      pageWorkInPage(),
    );
    expect([document.title, document.author]).toEqual(["雾港 夜雨", "林 深"]);
    expect(document.chapters.map((chapter) => chapter.title)).toEqual(["卷一 风起", "夜谈 之后"]);
  });

  it("reads an XHTML page's self-closed elements as closed, so an empty title keeps the page's text", async () => {
    const xhtml = (head: string, body: string) =>
      `<?xml version="1.0" encoding="UTF-8"?><html xmlns="http://www.w3.org/1999/xhtml"><head>${head}</head><body>${body}</body></html>`;
    const document = await extractRichDocument(
      epub({
        "META-INF/container.xml": container(),
        "OEBPS/content.opf": opf({ a: "a.xhtml", b: "b.xhtml", c: "c.html" }, ["a", "b", "c"]),
        "OEBPS/a.xhtml": xhtml("<title/>", "<h1>第一章 潮声</h1><p>雾从海上来。</p>"),
        "OEBPS/b.xhtml": xhtml(
          '<title>第二章 灯</title><script type="text/javascript" src="a.js"/>',
          '<p><a id="p1"/>他点亮了灯。</p><div class="gap"/><p>风停了。</p>',
        ),
        // Not well-formed: read as HTML, as before.
        "OEBPS/c.html": "<html><body><h2>尾声</h2><p>灯灭了。<p>甲&nbsp;乙<br></body></html>",
      }),
      pageWorkInPage(),
    );
    expect(document.chapters).toEqual([
      { title: "潮声", html: "<p>雾从海上来。</p>" },
      { title: "灯", html: "<p><a></a>他点亮了灯。</p><p>风停了。</p>" },
      { title: "尾声", html: "<p>灯灭了。</p><p>甲&nbsp;乙<br></p>" },
    ]);
  });

  it("gives the single empty chapter when no spine page has content", async () => {
    const document = await extractRichDocument(
      epub({ "META-INF/container.xml": container(), "OEBPS/content.opf": opf({}, []) }),
      pageWorkInPage(),
    );
    expect(document).toEqual({
      title: "书",
      author: "",
      chapters: [{ title: "正文", html: "<p></p>" }],
    });
  });

  it.each([
    ["without container.xml", {}, "EPUB 中缺少 container.xml"],
    [
      "without a rootfile",
      {
        "META-INF/container.xml":
          '<container xmlns="urn:oasis:names:tc:opendocument:xmlns:container"/>',
      },
      "EPUB 未声明内容文件",
    ],
    [
      "whose package is missing",
      { "META-INF/container.xml": container("x.opf") },
      "EPUB 内容文件不存在",
    ],
  ])("refuses an EPUB %s", async (_, files, message) => {
    await expect(extractRichDocument(epub(files), pageWorkInPage())).rejects.toThrow(message);
  });

  it("refuses an EPUB whose picture declares fewer bytes than it holds, not showing it cut", async () => {
    const picture = pngBytes();
    const files = {
      mimetype: "application/epub+zip",
      "META-INF/container.xml": container(),
      "OEBPS/content.opf": opf({ a: "a.xhtml" }, ["a"]),
      "OEBPS/a.xhtml": page('<p>灯塔<img src="p.png" alt="图"/></p>'),
      "OEBPS/p.png": picture,
    };
    const cut = withDirectoryFields(zipBytes(files, ["mimetype", "OEBPS/p.png"]), "OEBPS/p.png", {
      compressedSize: picture.length - 12,
      size: picture.length - 12,
    });
    await expect(extractRichDocument(fileOf(cut, "书.epub"), pageWorkInPage())).rejects.toThrow(
      "压缩包中的“OEBPS/p.png”已损坏（校验和不符）。",
    );
  });
});
