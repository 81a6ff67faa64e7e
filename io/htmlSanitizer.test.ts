// @vitest-environment jsdom
// The sanitiser is checked in jsdom: its HTML parser follows the standard
// (which the mutation cases depend on) and its node iterator survives removals.
import { afterEach, describe, expect, it, vi } from "vitest";
import { sanitizeHtml } from "./htmlSanitizer";

/** The sanitised HTML parsed again, for structural checks. */
function parse(html: string): HTMLElement {
  const doc = new DOMParser().parseFromString(sanitizeHtml(html), "text/html");
  return doc.body;
}

function allAttributes(body: HTMLElement): string[] {
  return Array.from(body.querySelectorAll("*")).flatMap((element) =>
    Array.from(element.attributes).map(
      (attr) => `${element.localName}[${attr.name}=${attr.value}]`,
    ),
  );
}

afterEach(() => {
  document.body.innerHTML = "";
  delete (window as unknown as Record<string, unknown>).pwned;
});

describe("sanitizeHtml keeps what the chapter editor holds", () => {
  it("keeps paragraphs, marks, headings, lists, quotes, code, rules, links and images", () => {
    const html =
      "<h2>第一章</h2><p>雾港<strong>夜</strong><em>雨</em><u>下</u><s>旧</s><code>x</code><br>续</p>" +
      '<blockquote><p>引</p></blockquote><ol start="3" type="a"><li><p>一</p></li></ol><ul><li><p>二</p></li></ul>' +
      '<pre><code class="language-ts">let a = 1;</code></pre><hr>' +
      '<p><a href="https://example.org/a?b=1#c" target="_blank" rel="noopener noreferrer nofollow">链接</a></p>' +
      '<img src="data:image/png;base64,iVBORw0KGgo=" alt="图" title="题">';
    expect(sanitizeHtml(html)).toBe(html);
  });

  it.each([
    ["b, i, del and strike", "<p><b>a</b><i>b</i><del>c</del><strike>d</strike></p>"],
    ["mailto link", '<p><a href="mailto:a@b.cn">信</a></p>'],
    ["relative link", '<p><a href="#c2">下一章</a></p>'],
    ["web image", '<img src="https://example.org/a.png">'],
  ])("keeps %s", (_name, html) => {
    expect(sanitizeHtml(html)).toBe(html);
  });

  it("unwraps elements outside the schema and keeps their text", () => {
    expect(sanitizeHtml('<div><span style="color:red">雾</span><font>港</font></div>')).toBe(
      "雾港",
    );
    expect(sanitizeHtml("<table><tr><td>格</td></tr></table>")).toBe("格");
  });

  it("drops attributes the schema does not hold, and class unless it names a code language", () => {
    const body = parse(
      '<p id="x" class="modal" style="position:fixed" data-a="1" aria-label="l" dir="rtl">文</p>' +
        '<a href="/x" class="btn" title="t">链</a><code class="language-ts evil">c</code><img src="https://a/b.png" width="9000">',
    );
    expect(allAttributes(body)).toEqual(["a[href=/x]", "img[src=https://a/b.png]"]);
  });

  it.each([
    ['<p style="text-align:center">中</p>', '<p style="text-align: center">中</p>'],
    ['<h2 style="TEXT-ALIGN : Right ;">右</h2>', '<h2 style="text-align: right">右</h2>'],
    [
      '<li style="text-align: left; text-align: justify">两</li>',
      '<li style="text-align: justify">两</li>',
    ],
    [
      '<blockquote style="text-align:left">引</blockquote>',
      '<blockquote style="text-align: left">引</blockquote>',
    ],
    ['<p style="text-align:center;color:red">色</p>', "<p>色</p>"],
    ['<p style="text-align: -webkit-center">怪</p>', "<p>怪</p>"],
    ['<p style="text-align:center; background:url(javascript:alert(1))">脚</p>', "<p>脚</p>"],
    ['<p style="text-align:center}p{color:red">括</p>', "<p>括</p>"],
    [
      '<strong style="text-align:center">粗</strong><img src="https://a/b.png" style="text-align:center">',
      '<strong>粗</strong><img src="https://a/b.png">',
    ],
  ])("keeps a block's alignment and nothing else of a style: %s", (html, expected) => {
    expect(sanitizeHtml(html)).toBe(expected);
  });

  it("keeps footnote markers and the footnotes they name, with safe ids only", () => {
    const notes =
      '<p>港口<sup data-footnote="2">[2]</sup>。</p><hr><h3>脚注</h3><ol><li data-footnote-id="2">在北方。</li></ol>';
    expect(sanitizeHtml(notes)).toBe(notes);
    expect(
      sanitizeHtml(
        '<sup data-footnote="1 onclick=x" data-other="y" onclick="x()">[1]</sup><sub>下</sub><li data-footnote-id="">空</li><p data-footnote="3">段</p>',
      ),
    ).toBe("<sup>[1]</sup>下<li>空</li><p>段</p>");
  });

  it("gives a link that opens a new window a safe rel, whatever rel it came with", () => {
    const body = parse(
      '<a href="https://a.cn" target="_blank" rel="opener">a</a><a href="https://b.cn" target="_top">b</a>',
    );
    const [first, second] = Array.from(body.querySelectorAll("a"));
    expect(first.getAttribute("rel")).toBe("noopener noreferrer nofollow");
    expect(second.hasAttribute("target")).toBe(false);
    expect(second.hasAttribute("rel")).toBe(false);
  });
});

describe("sanitizeHtml against hostile HTML", () => {
  it.each([
    ["script element", "<p>a</p><script>window.pwned=1</script>", "<p>a</p>"],
    ["script inside svg", '<svg><script href="data:,x"></script><p>a</p></svg>', "<p>a</p>"],
    ["inline handler", '<p onclick="window.pwned=1" onmouseover="x()">a</p>', "<p>a</p>"],
    ["image error handler", '<img src="x" onerror="window.pwned=1">', ""],
    ["iframe", '<iframe src="https://evil.example"></iframe><p>a</p>', "<p>a</p>"],
    ["iframe srcdoc", '<iframe srcdoc="<script>parent.pwned=1</script>"></iframe>', ""],
    ["object and embed", '<object data="x.swf"></object><embed src="x.swf">', ""],
    ["style element", "<style>body{display:none}</style><p>a</p>", "<p>a</p>"],
    ["style attribute", '<p style="background:url(javascript:alert(1))">a</p>', "<p>a</p>"],
    [
      "link to a style sheet",
      '<link rel="stylesheet" href="https://evil.example/x.css"><p>a</p>',
      "<p>a</p>",
    ],
    ["base element", '<base href="https://evil.example/"><a href="x">a</a>', '<a href="x">a</a>'],
    ["meta refresh", '<meta http-equiv="refresh" content="0;url=https://evil.example">', ""],
    [
      "form and input",
      '<form action="https://evil.example"><input name="k"><button>发送</button></form>',
      "发送",
    ],
    ["template", "<template><script>x()</script></template><p>a</p>", "<p>a</p>"],
    ["math", '<math><mi xlink:href="javascript:alert(1)">x</mi></math>', ""],
  ])("%s", (_name, html, expected) => {
    expect(sanitizeHtml(html)).toBe(expected);
  });

  it.each([
    "javascript:alert(1)",
    "JaVaScRiPt:alert(1)",
    " javascript:alert(1)",
    "java\tscript:alert(1)",
    "java\nscript:alert(1)",
    "&#106;avascript:alert(1)",
    "&#x6A;&#x61;vascript:alert(1)",
    "javascript&colon;alert(1)",
    "\u3000javascript:alert(1)",
    "vbscript:msgbox(1)",
    "data:text/html,<script>alert(1)</script>",
    "data:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==",
    "file:///etc/passwd",
    "app://localhost/index.html",
  ])("drops the link target %j", (href) => {
    const body = parse(`<a href="${href}">点我</a>`);
    expect(body.querySelector("a")?.hasAttribute("href")).toBe(false);
    expect(body.textContent).toBe("点我");
  });

  it.each([
    "javascript:alert(1)",
    "data:text/html,<script>alert(1)</script>",
    "data:application/javascript,alert(1)",
    "file:///etc/passwd",
    "blob:https://a/1",
  ])("drops the picture whose source is %j", (src) => {
    expect(sanitizeHtml(`<p>前</p><img src="${src}" alt="a"><p>后</p>`)).toBe("<p>前</p><p>后</p>");
  });

  it("removes svg with xlink:href links and animations that rewrite href", () => {
    const html =
      '<svg><a xlink:href="javascript:alert(1)"><text>x</text></a>' +
      '<a><animate attributeName="href" values="javascript:alert(1)"/><text>y</text></a>' +
      '<set attributeName="href" to="javascript:alert(1)"/></svg><p>留</p>';
    const cleaned = sanitizeHtml(html);
    expect(cleaned).toBe("<p>留</p>");
    expect(cleaned).not.toMatch(/svg|animate|set|xlink|javascript/i);
  });

  it("does not let mutation-prone markup regain a handler when parsed again", () => {
    const inputs = [
      '<noscript><p title="</noscript><img src=x onerror=window.pwned=1>"></noscript>',
      '<svg></p><style><a id="</style><img src=1 onerror=window.pwned=1>">',
      "<math><mtext><table><mglyph><style><img src=x onerror=window.pwned=1>",
      "<form><math><mtext></form><form><mglyph><style></math><img src onerror=window.pwned=1>",
      '<a title="&lt;/a&gt;&lt;img src=x onerror=window.pwned=1&gt;">t</a>',
    ];
    for (const input of inputs) {
      const once = sanitizeHtml(input);
      const twice = parse(once);
      expect(allAttributes(twice).filter((a) => /\[on/i.test(a))).toEqual([]);
      expect(twice.querySelector("script,style,svg,math,noscript")).toBeNull();
    }
  });

  it("parses in an inert document: nothing of the input reaches or runs in the live page", () => {
    const appended = vi.spyOn(document.body, "appendChild");
    const before = document.documentElement.outerHTML;
    sanitizeHtml(
      '<img src="x" onerror="window.pwned=1"><style>body{display:none}</style><script>window.pwned=1</script>',
    );
    expect(appended).not.toHaveBeenCalled();
    expect(document.documentElement.outerHTML).toBe(before);
    expect((window as unknown as Record<string, unknown>).pwned).toBeUndefined();
  });

  it("answers plain text unchanged and escapes what looks like markup only in text", () => {
    expect(sanitizeHtml("雾港 & 夜雨 <3")).toBe("雾港 &amp; 夜雨 &lt;3");
    expect(sanitizeHtml("")).toBe("");
  });
});
