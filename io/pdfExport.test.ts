import { afterEach, describe, expect, it, vi } from "vitest";
import { chapter, novel } from "../store/workspace/testing/fixtures";
import { defaultExportTemplates } from "../store/workspace/defaults";
import type { ExportTemplate } from "../store/workspace/types";
import {
  buildPdfExportRequest,
  buildPdfPrintHtml,
  exportPdfDirect,
  printNovel,
  printNovelPdfSafely,
} from "./pdfExport";
import { buildNovelPrintHtml } from "./printPages";

const originalAlert = window.alert;

/** The blocking alert, replaced by a recorder (the test DOM has none). */
function recordAlerts() {
  const alert = vi.fn();
  window.alert = alert;
  return alert;
}

function withTemplate(changes: Partial<Record<keyof ExportTemplate, unknown>>) {
  const template = { ...defaultExportTemplates()[0], ...changes } as ExportTemplate;
  return novel("n", { exportTemplates: [template], activeExportTemplateId: template.id });
}

afterEach(() => {
  delete window.__INKMEADOW_IPC__;
  window.alert = originalAlert;
  document.body.innerHTML = "";
  vi.useRealTimers();
});

describe("buildPdfExportRequest", () => {
  it.each([
    ["the default web template", {}, ["A4", 16, 1.8, 2]],
    ["A5", { pageSize: "A5" }, ["A5", 16, 1.8, 2]],
    ["a font size typed as text", { fontSize: "14" }, ["A4", 12, 1.8, 2]],
    [
      "NaN and a negative indent",
      { fontSize: Number.NaN, paragraphIndent: -3 },
      ["A4", 12, 1.8, 0],
    ],
    [
      "values beyond the range",
      { fontSize: 40, lineHeight: 4, paragraphIndent: 2.6 },
      ["A4", 22, 3, 3],
    ],
    [
      "values below the range",
      { fontSize: 2, lineHeight: 0.2, paragraphIndent: 99 },
      ["A4", 8, 1, 8],
    ],
  ])("clamps %s", (_name, changes, [pageSize, fontSize, lineHeight, paragraphIndent]) => {
    expect(buildPdfExportRequest(withTemplate(changes))).toMatchObject({
      pageSize,
      fontSize,
      lineHeight,
      paragraphIndent,
    });
  });

  it("uses the defaults when the active template is missing", () => {
    const request = buildPdfExportRequest(novel("n", { activeExportTemplateId: "gone" }));
    expect(request).toMatchObject({
      pageSize: "A4",
      fontSize: 12,
      lineHeight: 1.8,
      paragraphIndent: 2,
    });
  });

  it("orders chapters by number, numbers the unnumbered by position and names the untitled", () => {
    const request = buildPdfExportRequest(
      novel("n", {
        title: "  ",
        author: " 沈砚 ",
        chapters: [
          chapter("a", 3, { title: "三" }),
          chapter("b", 1, { title: "一甲", content: "<p>甲</p><p>乙<br>丙</p>" }),
          chapter("c", 1, { title: "一乙" }),
          chapter("d", 0, { title: " " }),
          chapter("e", 2.6, { title: "近三" }),
        ],
      }),
    );
    expect(request.title).toBe("未命名小说");
    expect(request.author).toBe("沈砚");
    expect(request.chapters).toEqual([
      { number: 1, title: "第1章", content: "" },
      { number: 1, title: "一甲", content: "甲\n\n乙\n丙" },
      { number: 1, title: "一乙", content: "" },
      { number: 3, title: "近三", content: "" },
      { number: 3, title: "三", content: "" },
    ]);
  });

  it("sets titles holding line breaks on one line, as the other exports do", () => {
    const request = buildPdfExportRequest(
      novel("n", {
        title: "雾港\n来信 ",
        chapters: [chapter("a", 1, { title: "Part\r\n  Two" }), chapter("b", 2, { title: " \n " })],
      }),
    );
    expect(request.title).toBe("雾港 来信");
    expect(request.chapters.map((each) => each.title)).toEqual(["Part Two", "第2章"]);
  });
});

describe("buildPdfPrintHtml", () => {
  it("keeps the font family inside one CSS string and the text out of the markup", () => {
    const html = buildPdfPrintHtml(
      novel("n", {
        title: "<雾>",
        exportTemplates: [{ ...defaultExportTemplates()[0], fontFamily: 'Kai";}body{x:y' }],
        activeExportTemplateId: "web-default",
        chapters: [chapter("a", 1, { title: "a&b", content: "<p>1 &lt; 2<br>行</p><p>'引'</p>" })],
      }),
    );
    expect(html).toContain('font-family:"Kai body x y","Microsoft YaHei",serif');
    expect(html).toContain("<title>&lt;雾&gt;</title>");
    expect(html).toContain("<h2>第1章 a&amp;b</h2><p>1 &lt; 2<br>行</p><p>&#39;引&#39;</p>");
    expect(html).toContain("@page{size:A4;margin:22mm 19mm 20mm}");
    expect(html).toContain("<p>作者：未署名</p>");
    const doc = new DOMParser().parseFromString(html, "text/html");
    expect(doc.querySelectorAll("section")).toHaveLength(1);
    expect(doc.querySelector("section p")?.textContent).toBe("1 < 2行");
  });

  it("falls back to Noto Serif SC for an empty family", () => {
    const html = buildPdfPrintHtml(withTemplate({ fontFamily: " ;; " }));
    expect(html).toContain('font-family:"Noto Serif SC"');
  });
});

describe("printNovel", () => {
  const style = (html: string) => /<style>([\s\S]*)<\/style>/.exec(html)![1];

  it.each([
    ["no template", { activeExportTemplateId: "gone" }, ["A4", 12, 1.9, 2]],
    // As stored, beyond what the PDF request clamps to.
    [
      "A5, 26 pt, line 3.5, indent 9",
      { pageSize: "A5", fontSize: 26, lineHeight: 3.5, paragraphIndent: 9 },
      ["A5", 26, 3.5, 9],
    ],
    [
      "网文",
      { pageSize: "网文", fontSize: 7, lineHeight: 0.9, paragraphIndent: 0 },
      ["A4", 7, 0.9, 0],
    ],
    // Values that are no usable number take the defaults.
    [
      "numbers stored as text",
      { fontSize: "14pt;}", lineHeight: "2", paragraphIndent: "x" },
      ["A4", 12, 1.9, 2],
    ],
    ["zero and negative", { fontSize: 0, lineHeight: -1, paragraphIndent: -2 }, ["A4", 12, 1.9, 2]],
  ])(
    "lays the page out from the template as stored: %s",
    (_, changes, [size, font, line, indent]) => {
      const book =
        "activeExportTemplateId" in changes
          ? novel("n", changes as object)
          : withTemplate(changes as Partial<Record<keyof ExportTemplate, unknown>>);
      const css = style(buildNovelPrintHtml(book));
      expect(css).toContain(`@page{size:${size};`);
      expect(css).toContain(`line-height:${line};font-size:${font}pt}`);
      expect(css).toContain(`section p{text-indent:${indent}em;`);
    },
  );

  it("keeps the stored title and numbers, strips the chapter's tags and escapes every text", () => {
    const html = buildNovelPrintHtml(
      novel("n", {
        title: " <雾港> ",
        exportTemplates: [
          { ...defaultExportTemplates()[0], fontFamily: "Kai</style><script>x</script>" },
        ],
        activeExportTemplateId: "web-default",
        chapters: [
          chapter("b", 3, {
            title: "<i>三</i>",
            content: "<p>潮声&lt;b&gt;<b>粗</b></p><p>&amp;lt;旧&gt;</p>",
          }),
          chapter("a", 0, { title: "零", content: "<p>a<br>b</p>" }),
          { ...chapter("c", 1), number: "<u>1</u>" as unknown as number, title: "" },
        ],
      }),
    );
    expect(html).toContain("<title> &lt;雾港&gt; </title>");
    expect(html).toContain('font-family:"Kai style script x script"');
    const doc = new DOMParser().parseFromString(html, "text/html");
    expect(doc.querySelectorAll("script, b, i, u")).toHaveLength(0);
    expect(doc.querySelector("h1")?.textContent).toBe(" <雾港> ");
    // A number that is no number is written as text, not as markup.
    expect(Array.from(doc.querySelectorAll("h2"), (h2) => h2.textContent).sort()).toEqual([
      "第0章 零",
      "第3章 <i>三</i>",
      "第<u>1</u>章 ",
    ]);
    const paragraphs = Array.from(doc.querySelectorAll("section p"), (p) => p.innerHTML);
    expect(paragraphs).toContain("a<br>b");
    expect(paragraphs).toContain("潮声&lt;b&gt;粗");
    expect(paragraphs).toContain("&amp;lt;旧&gt;");
    // Chapters with numbers print in their order.
    expect(html.indexOf("第0章")).toBeLessThan(html.indexOf("第3章"));
  });

  it("puts the frame into the page before its document, sandboxed; the PDF print page after", () => {
    const appended: Array<{ srcdoc: string; sandbox: string | null }> = [];
    const append = document.body.appendChild.bind(document.body);
    vi.spyOn(document.body, "appendChild").mockImplementation((node) => {
      const frame = node as unknown as HTMLIFrameElement;
      appended.push({ srcdoc: frame.srcdoc, sandbox: frame.getAttribute("sandbox") });
      return append(node);
    });
    printNovel(novel("n", { title: "雾港" }));
    printNovelPdfSafely(novel("m", { title: "潮声" }));
    expect(appended[0]).toEqual({ srcdoc: "", sandbox: "allow-same-origin allow-modals" });
    expect(appended[1].srcdoc).toContain("<h1>潮声</h1>");
    const frames = document.querySelectorAll("iframe");
    expect(frames[0].srcdoc).toContain("<h1>雾港</h1>");
    expect(frames[0].style.opacity).toBe("0");
  });
});

describe("exportPdfDirect", () => {
  function fakeShell(answer: { ok?: unknown; err?: string }) {
    const calls: Array<{ cmd: string; args: unknown }> = [];
    window.__INKMEADOW_IPC__ = {
      invoke: async (cmd, argsJson) => {
        calls.push({ cmd, args: JSON.parse(argsJson) });
        return { ...answer, sent: {} };
      },
      registerChannel: () => {},
      unregisterChannel: () => {},
    };
    return calls;
  }

  it("asks the back-end for the file and tells where it went", async () => {
    const calls = fakeShell({ ok: { path: "/导出/雾港.pdf", missingCharacters: null } });
    const alert = recordAlerts();
    const book = withTemplate({ pageSize: "A5" });
    await expect(exportPdfDirect(book)).resolves.toBe("/导出/雾港.pdf");
    expect(calls).toEqual([
      { cmd: "export_novel_pdf", args: { request: buildPdfExportRequest(book) } },
    ]);
    expect(alert).toHaveBeenCalledWith("PDF 已直接导出到：\n/导出/雾港.pdf");
  });

  it("names the characters that show as boxes after where the file went", async () => {
    const notice = "已安装的字体中都没有这些字符，它们在 PDF 中显示为方框：\u{2FFFD}";
    fakeShell({ ok: { path: "/导出/雾港.pdf", missingCharacters: notice } });
    const alert = recordAlerts();
    await expect(exportPdfDirect(novel("n"))).resolves.toBe("/导出/雾港.pdf");
    expect(alert).toHaveBeenCalledWith(`PDF 已直接导出到：\n/导出/雾港.pdf\n\n${notice}`);
  });

  it("writes one file for a double click, and another once it is done", async () => {
    const calls = fakeShell({ ok: { path: "/导出/雾港.pdf", missingCharacters: null } });
    const alert = recordAlerts();
    const book = novel("n");
    const [first, second] = [exportPdfDirect(book), exportPdfDirect(book)];
    await expect(Promise.all([first, second])).resolves.toEqual([
      "/导出/雾港.pdf",
      "/导出/雾港.pdf",
    ]);
    expect(calls).toHaveLength(1);
    expect(alert).toHaveBeenCalledTimes(1);
    await exportPdfDirect(book);
    expect(calls).toHaveLength(2);
  });

  it("gives the page back between chapters while it makes the request, and sends the same", async () => {
    const calls = fakeShell({ ok: { path: "/导出/雾港.pdf", missingCharacters: null } });
    recordAlerts();
    const book = novel("n", {
      chapters: Array.from({ length: 40 }, (_, i) =>
        chapter(`c${i}`, i + 1, {
          title: `第${i + 1}回`,
          content: `<p>${"潮声旧信。".repeat(200)}</p>`,
        }),
      ),
    });
    const request = buildPdfExportRequest(book);
    // A clock on which every chapter uses up a slice of the page's time.
    let now = 0;
    vi.spyOn(performance, "now").mockImplementation(() => (now += 30));
    const turns = vi.spyOn(window, "postMessage");
    await expect(exportPdfDirect(book)).resolves.toBe("/导出/雾港.pdf");
    expect(turns.mock.calls.length).toBeGreaterThanOrEqual(39);
    expect(calls).toEqual([{ cmd: "export_novel_pdf", args: { request } }]);
  });

  it("passes the back-end's error text on unchanged", async () => {
    fakeShell({ err: "载入中文字体失败：字体格式不受支持" });
    const alert = recordAlerts();
    await expect(exportPdfDirect(novel("n"))).rejects.toBe("载入中文字体失败：字体格式不受支持");
    expect(alert).not.toHaveBeenCalled();
  });

  it("prints through a hidden frame outside the desktop program", async () => {
    vi.useFakeTimers();
    await expect(exportPdfDirect(novel("n", { title: "雾港" }))).resolves.toBeNull();
    const frame = document.querySelector("iframe");
    expect(frame?.style.opacity).toBe("0");
    expect(frame?.srcdoc).toContain("<h1>雾港</h1>");
    printNovelPdfSafely(novel("m"));
    const frames = document.querySelectorAll("iframe");
    expect(frames).toHaveLength(2);
    // The frames load on their own schedule; a load after this test would start a
    // real timer that outlives the test environment.
    frames.forEach((each) => (each.onload = null));
  });
});
