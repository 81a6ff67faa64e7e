// @vitest-environment jsdom
// jsdom, because the reading page runs chapter HTML through the sanitiser.
import { afterEach, describe, expect, it, vi } from "vitest";
import { chapter } from "../store/workspace/testing/fixtures";
import {
  buildCoverDataUrl,
  buildCoverSvg,
  buildMobileReadingPage,
  coverColour,
  exportMobileReadingPage,
  coverTitleLines,
} from "./localPublishing";
import { sampleNovel } from "./testing/exportFixtures";

/** A Blob's bytes, read as jsdom's Blob allows. */
function blobBytes(blob: Blob): Promise<ArrayBuffer> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result as ArrayBuffer);
    reader.onerror = () => reject(reader.error);
    reader.readAsArrayBuffer(blob);
  });
}

function decodeDataUrl(url: string): string {
  const base64 = url.replace(/^data:image\/svg\+xml;base64,/, "");
  return new TextDecoder().decode(Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
}

describe("cover", () => {
  it("picks the same colour for the same title, the first for an empty one", () => {
    expect(coverColour("")).toBe("#203d3c");
    expect(coverColour("雾港夜雨")).toBe(coverColour("雾港夜雨"));
    // 'a' (97) + 'b' (98) = 195, 195 mod 5 = 0; 'b' alone 98 mod 5 = 3.
    expect(coverColour("ab")).toBe("#203d3c");
    expect(coverColour("b")).toBe("#5b4934");
  });

  it.each([
    ["八个字的书名正好", ["八个字的书名正好"], "530"],
    ["九个字的书名要分两行", ["九个字的书", "名要分两行"], "490"],
    ["\u{1F600}".repeat(9), ["\u{1F600}".repeat(5), "\u{1F600}".repeat(4)], "490"],
  ])("lays out %s", (title, lines, y) => {
    expect(coverTitleLines(title)).toEqual(lines);
    const svg = new DOMParser().parseFromString(
      buildCoverSvg({ title, genre: "", author: "" }),
      "image/svg+xml",
    );
    const text = svg.querySelectorAll("text")[0];
    expect(text.getAttribute("y")).toBe(y);
    expect(Array.from(text.querySelectorAll("tspan"), (span) => span.textContent)).toEqual(lines);
  });

  it("stores a well-formed SVG data URL that survives markup and Chinese in the texts", () => {
    const url = buildCoverDataUrl({ title: "<雾&港>\u0001", genre: "", author: "" });
    expect(url).toMatch(/^data:image\/svg\+xml;base64,[A-Za-z0-9+/=]+$/);
    const svg = new DOMParser().parseFromString(decodeDataUrl(url), "image/svg+xml");
    expect(svg.querySelector("parsererror")).toBeNull();
    const texts = Array.from(svg.querySelectorAll("text"), (node) => node.textContent);
    expect(texts).toEqual(["<雾&港>", "长篇小说", "未署名"]);
    expect(svg.querySelector("rect")?.getAttribute("fill")).toMatch(/^#[0-9a-f]{6}$/);
  });
});

describe("buildMobileReadingPage", () => {
  it("holds every chapter in order, cleaned, with the titles escaped", async () => {
    const html = await buildMobileReadingPage(
      sampleNovel({
        title: "<雾港>",
        author: "",
        chapters: [
          chapter("b", 2, {
            title: "<b>二</b>",
            content:
              '<p onclick="steal()">第二章正文<img src="x" onerror="steal()"></p><script>steal()</script>',
          }),
          chapter("a", 1, { title: "一", content: '<p>一<a href="javascript:steal()">链</a></p>' }),
        ],
      }),
    );
    const doc = new DOMParser().parseFromString(html, "text/html");
    expect(doc.title).toBe("<雾港>");
    expect(doc.querySelector("h1")?.textContent).toBe("<雾港>");
    expect(doc.querySelector("body > p")?.textContent).toBe("未署名");
    expect(Array.from(doc.querySelectorAll("section"), (section) => section.id)).toEqual([
      "c1",
      "c2",
    ]);
    expect(doc.querySelector("#c2 h2")?.textContent).toBe("第2章 <b>二</b>");
    expect(doc.querySelector("#c2 p")?.outerHTML).toBe("<p>第二章正文</p>");
    expect(doc.querySelector("#c1 a")?.hasAttribute("href")).toBe(false);
    expect(doc.querySelectorAll("script, [onclick], [onerror]")).toHaveLength(0);
    const policy = doc.querySelector('meta[http-equiv="Content-Security-Policy"]');
    expect(policy?.getAttribute("content")).toContain("default-src 'none'");
  });
});

describe("the reading page of a long book", () => {
  afterEach(() => vi.restoreAllMocks());

  it("gives the page back to paint between chapters, making the same page", async () => {
    const novel = sampleNovel({
      chapters: Array.from({ length: 40 }, (_, i) =>
        chapter(`c${i}`, i + 1, { content: `<p>${"潮声旧信。".repeat(200)}${i}</p>` }),
      ),
    });
    const whole = await buildMobileReadingPage(novel);
    // A clock on which every chapter uses up a slice of the page's time.
    let now = 0;
    vi.spyOn(performance, "now").mockImplementation(() => (now += 30));
    const frames = vi.spyOn(window, "requestAnimationFrame");
    expect(await buildMobileReadingPage(novel)).toBe(whole);
    expect(frames.mock.calls.length).toBeGreaterThanOrEqual(39);
  });

  it("saves the same page, made in pieces with the page given back between them", async () => {
    const novel = sampleNovel({
      chapters: Array.from({ length: 40 }, (_, i) =>
        chapter(`c${i}`, i + 1, { content: `<p>${"潮声旧信。".repeat(200)}${i}</p>` }),
      ),
    });
    const whole = await buildMobileReadingPage(novel);
    const saved: Blob[] = [];
    URL.createObjectURL = vi.fn((blob: Blob) => (saved.push(blob), "blob:reading-page"));
    vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(() => undefined);
    let now = 0;
    vi.spyOn(performance, "now").mockImplementation(() => (now += 30));
    const frames = vi.spyOn(window, "requestAnimationFrame");
    await exportMobileReadingPage(novel);
    // Every chapter cleaned, then every piece of the page encoded, gives the page back.
    expect(frames.mock.calls.length).toBeGreaterThanOrEqual(2 * 40);
    expect(saved).toHaveLength(1);
    expect(new TextDecoder().decode(await blobBytes(saved[0]))).toBe(whole);
  });
});

describe("a chapter number that is no number", () => {
  // A project package's or restored backup's JSON may hold any value there,
  // and the store keeps it as it is.
  const hostile = '1"><img src=x onerror="steal()"><i id="x' as unknown as number;

  it("stays text in the reading page", async () => {
    const html = await buildMobileReadingPage(
      sampleNovel({ chapters: [chapter("a", hostile, { title: "一", content: "<p>正文</p>" })] }),
    );
    const doc = new DOMParser().parseFromString(html, "text/html");
    expect(doc.querySelectorAll("img, i, [onerror]")).toHaveLength(0);
    expect(doc.querySelector("section h2")?.textContent).toBe(`第${hostile}章 一`);
  });
});
