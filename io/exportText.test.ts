import { afterEach, describe, expect, it, vi } from "vitest";
import {
  buildPlainTextExport,
  chapterHtmlToText,
  exportFileName,
  replaceFileNameChars,
  safeFileBaseName,
  saveBlob,
  stripChapterTags,
  uniqueZipPath,
} from "./exportText";

describe("exportFileName", () => {
  it.each([
    ["reserved name", "CON", "txt", "_CON.txt"],
    ["reserved name with extension", "aux.log", "md", "_aux.log.md"],
    ["reserved com port, any case", "Com3", "txt", "_Com3.txt"],
    ["not reserved", "console", "txt", "console.txt"],
    ["blanks only", "   ", "txt", "Inkmeadow-作品.txt"],
    ["full stops only", "...", "txt", "Inkmeadow-作品.txt"],
    ["slash, colon and question mark", "a/b:c?d", "txt", "a_b_c_d.txt"],
    ["trailing full stop and space", "雾港. ", "txt", "雾港.txt"],
    ["tab inside", "雾\t港", "txt", "雾_港.txt"],
    ["ideographic space and full-width letters", "雾港\u3000ＡＢ１", "txt", "雾港 AB1.txt"],
    ["runs of spaces", "a   b", "txt", "a b.txt"],
    ["extension cleaned", "书", ".E-PUB!", "书.epub"],
    ["empty extension", "书", "..", "书.dat"],
    ["control characters", "a\u0085b\u0001", "txt", "a_b_.txt"],
    // A direction override would show "雾港\u202Etxt.exe" + ".txt" as "雾港txt.exe.txt"
    // turned round: a file that looks like another kind than it is.
    ["direction override", "报告\u202Egpj.exe", "txt", "报告gpj.exe.txt"],
    ["direction marks and isolates", "\u200f雾\u2067港\u2069\u061c\u200e", "md", "雾港.md"],
    ["direction controls only", "\u202d\u202a\u202b\u202c", "txt", "Inkmeadow-作品.txt"],
  ])("%s", (_name, title, extension, expected) => {
    expect(exportFileName(title, extension, "Inkmeadow-作品")).toBe(expected);
  });

  it("keeps the whole name within 180 characters", () => {
    const name = exportFileName("字".repeat(200), "txt");
    expect(name).toBe(`${"字".repeat(176)}.txt`);
  });

  it("counts a character outside the BMP once", () => {
    const name = exportFileName("😀".repeat(200), "txt");
    expect(Array.from(name)).toHaveLength(180);
  });

  it("uses the default fallback, and its own default when the fallback is unusable", () => {
    expect(exportFileName("", "txt")).toBe("Inkmeadow-导出.txt");
    expect(exportFileName("", "txt", " . ")).toBe("Inkmeadow-导出.txt");
  });
});

describe("safeFileBaseName", () => {
  it("removes a trailing full stop that the cut exposes", () => {
    expect(safeFileBaseName("abc.def", "x", 4)).toBe("abc");
  });

  it("guards a reserved name that the cut produces", () => {
    expect(safeFileBaseName("auxiliary", "x", 3)).toBe("_aux");
    expect(safeFileBaseName("nul.txt and more", "x", 3)).toBe("_nu");
  });
});

describe("uniqueZipPath", () => {
  it("adds a numbered suffix for a taken path, ignoring letter case", () => {
    const used = new Set<string>();
    expect(uniqueZipPath("chapters", "Rain", "md", used)).toBe("chapters/Rain.md");
    expect(uniqueZipPath("chapters", "rain", "md", used)).toBe("chapters/rain (2).md");
    expect(uniqueZipPath("chapters", "RAIN", "md", used)).toBe("chapters/RAIN (3).md");
    expect(used).toEqual(
      new Set(["chapters/rain.md", "chapters/rain (2).md", "chapters/rain (3).md"]),
    );
  });

  it("cleans every folder part and falls back for empty names", () => {
    const used = new Set<string>();
    expect(uniqueZipPath("书/卷:一", "", ".MD", used)).toBe("书/卷_一/chapter.md");
    expect(uniqueZipPath("a/../b", "x", "md", used, "c")).toBe("a/files/b/x.md");
    expect(uniqueZipPath("", "  ", "md", used, "c")).toBe("files/c.md");
  });

  it("shortens a long base so that the suffix fits", () => {
    const used = new Set<string>();
    const long = "a".repeat(130);
    expect(uniqueZipPath("f", long, "md", used)).toBe(`f/${"a".repeat(120)}.md`);
    expect(uniqueZipPath("f", long, "md", used)).toBe(`f/${"a".repeat(116)} (2).md`);
  });

  it("keeps a name of Chinese characters within the 255 bytes a file name may have", () => {
    const used = new Set<string>();
    const long = "长".repeat(130);
    expect(uniqueZipPath("f", long, "md", used)).toBe(`f/${"长".repeat(84)}.md`);
    expect(uniqueZipPath("f", long, "md", used)).toBe(`f/${"长".repeat(82)} (2).md`);
  });
});

describe("replaceFileNameChars", () => {
  it("replaces only the nine characters", () => {
    expect(replaceFileNameChars('a\\b/c:d*e?f"g<h>i|j\tk.')).toBe("a_b_c_d_e_f_g_h_i_j\tk.");
  });
});

describe("chapterHtmlToText", () => {
  it.each([
    ["paragraphs and an empty one", "<p>a</p><p></p><p>b</p>", "a\n\nb"],
    ["line break inside a paragraph", "<p>a<br>b</p>", "a\nb"],
    [
      "skipped elements",
      "<p>a<script>x()</script><style>p{}</style></p><svg><text>s</text></svg>",
      "a",
    ],
    ["no-break space and spaces at line ends", "<p>\u00a0a \u00a0</p><div> b</div>", "a\n\nb"],
    ["inline elements keep their text", "<p>雾<strong>港</strong><em>来信</em></p>", "雾港来信"],
    ["comments", "<p>a<!-- note -->b</p>", "ab"],
    ["malformed html", "<p>a<p>b</div>", "a\n\nb"],
    ["entities decoded", "<p>&lt;b&gt; &amp; c</p>", "<b> & c"],
  ])("%s", (_name, html, expected) => {
    expect(chapterHtmlToText(html)).toBe(expected);
  });
});

describe("stripChapterTags", () => {
  it("turns paragraph ends and line breaks into line feeds", () => {
    expect(stripChapterTags("<p>a<BR />b</p><p>c</p>")).toBe("a\nb\n\nc");
  });

  it("ends a paragraph after a heading, a list item and a quote", () => {
    expect(
      stripChapterTags("<h2>序</h2><ol><li>甲</li><li>乙</li></ol><blockquote>信</blockquote>"),
    ).toBe("序\n\n甲\n\n乙\n\n信");
  });

  it("decodes each reference only once", () => {
    expect(stripChapterTags("&amp;lt;&nbsp;&lt;x&gt;&quot;")).toBe("&lt; <x>&quot;");
  });
});

describe("saveBlob", () => {
  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it("clicks once, answers the name in a plain browser and revokes the URL 1,500 ms later", async () => {
    vi.useFakeTimers();
    const revoke = vi.spyOn(URL, "revokeObjectURL").mockImplementation(() => {});
    vi.spyOn(URL, "createObjectURL").mockReturnValue("blob:x");
    const click = vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(() => {});
    expect(await saveBlob("a.docx", new Blob(["x"]))).toBe("a.docx");
    expect(click).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(1499);
    expect(revoke).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(revoke).toHaveBeenCalledWith("blob:x");
  });
});

describe("buildPlainTextExport", () => {
  const novel = {
    title: "雾港",
    author: "",
    chapters: [
      { number: 2, title: "回声", content: "<p>二</p>" },
      { number: 1, title: "来信", content: "<p>一</p><p>一b</p>" },
      { number: 2, title: "重号", content: "<p>二b</p>" },
    ],
  };

  it("writes TXT with the header and chapters in number order", () => {
    expect(buildPlainTextExport(novel, "txt")).toEqual({
      filename: "雾港.txt",
      mimeType: "text/plain;charset=utf-8",
      content:
        "雾港\n作者：未署名\n\n第1章 来信\n\n一\n\n一b\n\n第2章 回声\n\n二\n\n第2章 重号\n\n二b",
    });
  });

  it("writes Markdown headings and keeps a stored author", () => {
    const result = buildPlainTextExport(
      { ...novel, author: "林", chapters: novel.chapters.slice(1, 2) },
      "md",
    );
    expect(result.content).toBe("# 雾港\n\n作者：林\n\n## 第1章 来信\n\n一\n\n一b");
    expect(result.mimeType).toBe("text/markdown;charset=utf-8");
  });

  // A title may hold line breaks (an imported e-book's heading, a package
  // written elsewhere): a heading split over two lines reads as a heading and
  // a paragraph, and the file imported again loses part of its title.
  it.each(["\n", "\r\n", " \r ", "\u2028", "\n\n"])(
    "writes a title holding %j on its own single line, in TXT and Markdown",
    (lineBreak) => {
      const broken = {
        title: `雾港${lineBreak}夜雨`,
        author: "林",
        chapters: [{ number: 1, title: `卷一${lineBreak}风起`, content: "<p>一</p>" }],
      };
      expect(buildPlainTextExport(broken, "txt").content).toBe(
        "雾港 夜雨\n作者：林\n\n第1章 卷一 风起\n\n一",
      );
      expect(buildPlainTextExport(broken, "md").content).toBe(
        "# 雾港 夜雨\n\n作者：林\n\n## 第1章 卷一 风起\n\n一",
      );
    },
  );

  it("ends without a line feed when the last chapter has no text", () => {
    const result = buildPlainTextExport(
      { title: "", author: "a", chapters: [{ number: 1, title: "空", content: "" }] },
      "txt",
    );
    expect(result.content).toBe("\n作者：a\n\n第1章 空");
    expect(result.filename).toBe("Inkmeadow-作品.txt");
  });
});
