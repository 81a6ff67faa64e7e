// @vitest-environment jsdom
// jsdom: the allowlist sanitiser needs a standard HTML parser.
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative } from "node:path";
import { describe, expect, it } from "vitest";
import { pageWorkInPage } from "./pageWorkInPage";
import { createSampleNovel } from "../store/workspace/sampleNovel";
import { chapter, novel, workspace } from "../store/workspace/testing/fixtures";
import type { Novel } from "../store/workspace/types";
import { strFromU8, unzipSync, zipSync } from "fflate";
import {
  buildProjectZipBlob,
  buildWorkspaceZipBlob,
  importProjectZip,
  readProjectNovel,
  readWorkspaceZipPayload,
  workspaceZipName,
} from "./packages";
import { readZipEntry } from "./zipEntry";
import { pngDeclaring } from "./testing/pictures";
import { blobBytes, fileOf, pngBytes, unzipNames, zipBytes } from "./testing/realFiles";

const utf8Locale = { ...process.env, LC_ALL: "C.UTF-8" };

/** The archive's entries as the zipinfo tool lists them: name and compression method. */
function zipinfoEntries(bytes: Uint8Array): Array<{ name: string; method: string }> {
  const folder = mkdtempSync(join(tmpdir(), "inkmeadow-zipinfo-"));
  try {
    writeFileSync(join(folder, "a.zip"), bytes);
    return execFileSync("zipinfo", [join(folder, "a.zip")], { encoding: "utf8", env: utf8Locale })
      .split("\n")
      .filter((line) => /^[d-]/.test(line))
      .map((line) => {
        const fields = line.trim().split(/\s+/);
        return { method: fields[5], name: fields.slice(8).join(" ") };
      });
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

/** The text of one entry, extracted by the unzip tool. */
function unzipText(bytes: Uint8Array, name: string): string {
  const folder = mkdtempSync(join(tmpdir(), "inkmeadow-unzip-"));
  try {
    writeFileSync(join(folder, "a.zip"), bytes);
    return execFileSync("unzip", ["-p", join(folder, "a.zip"), name], {
      encoding: "utf8",
      env: utf8Locale,
    });
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

const pngDataUrl = () => `data:image/png;base64,${Buffer.from(pngBytes()).toString("base64")}`;

/** A data URL of a PNG that declares `width` x 10,000 pixels. */
const pngUrl = (width: number) =>
  `data:image/png;base64,${btoa(String.fromCharCode(...pngDeclaring(width, 10_000)))}`;

describe("project package", () => {
  it("imports back exactly the novel it exported", async () => {
    const source = { ...createSampleNovel(), coverDataUrl: pngDataUrl() };
    const blob = await buildProjectZipBlob(source);
    expect(await importProjectZip(blob)).toEqual(JSON.parse(JSON.stringify(source)));
  });

  it("stores every entry uncompressed with its folder, readable by the zip tools", async () => {
    const source = novel("n", {
      title: "雾港",
      coverDataUrl: pngDataUrl(),
      chapters: [
        chapter("c2", 2, { title: "潮声", content: "<p>乙</p>" }),
        chapter("c1", 1, { title: "同名", content: "<p>甲</p><p>丙</p>" }),
        chapter("c3", 1, { title: "同名" }),
        chapter("c4", 4, { title: '/:?*<>|"' }),
        chapter("c5", 5, { title: "   " }),
      ],
    });
    const bytes = await blobBytes(await buildProjectZipBlob(source));
    const entries = zipinfoEntries(bytes);
    expect(entries.map((entry) => entry.name)).toEqual([
      "project.json",
      "README.txt",
      "chapters/",
      "chapters/0001-同名.md",
      "chapters/0001-同名 (2).md",
      "chapters/0002-潮声.md",
      "chapters/0004-________.md",
      "chapters/0005-.md",
      "cover.png",
    ]);
    expect(new Set(entries.map((entry) => entry.method))).toEqual(new Set(["stor"]));
    expect(unzipText(bytes, "chapters/0001-同名.md")).toBe("# 第1章 同名\n\n甲\n\n丙");
    expect(unzipText(bytes, "README.txt")).toMatch(
      /^墨甸 AI 小说工程包\n作品：雾港\n导出时间：.+\n$/,
    );
    expect(JSON.parse(unzipText(bytes, "project.json")).id).toBe("n");
    expect(unzipText(bytes, "project.json")).toContain('\n  "id": "n"');
  });

  it.each([
    ["image/webp", "cover.webp"],
    ["image/svg+xml", null],
  ])("writes a %s cover as %s", async (type, name) => {
    const bytes = await blobBytes(
      await buildProjectZipBlob(novel("n", { coverDataUrl: `data:${type};base64,AAAA` })),
    );
    const covers = unzipNames(bytes).filter((entry) => entry.startsWith("cover."));
    expect(covers).toEqual(name ? [name] : []);
  });

  it.each([
    ["a ZIP without project.json", { "other.json": "{}" }, "工程包中缺少 project.json"],
    ["a record without id", { "project.json": '{"chapters":[]}' }, "工程包格式不正确"],
    ["an empty id", { "project.json": '{"id":"","chapters":[]}' }, "工程包格式不正确"],
    ["chapters as an object", { "project.json": '{"id":"x","chapters":{}}' }, "工程包格式不正确"],
    ["null", { "project.json": "null" }, "工程包格式不正确"],
    ["broken JSON", { "project.json": "{" }, /JSON/],
    [
      "nesting 10,000 levels deep",
      {
        "project.json": `{"id":"x","chapters":[],"deep":${"[".repeat(10000)}${"]".repeat(10000)}}`,
      },
      "工程包格式不正确：数据嵌套层级过深",
    ],
    [
      "a cover that declares more than 100 M pixels",
      { "project.json": JSON.stringify(novel("x", { coverDataUrl: pngUrl(10_001) })) },
      "工程包中有超过 1 亿像素的图片，无法导入。",
    ],
    [
      "a picture in a chapter's saved version that declares more than 100 M pixels",
      {
        "project.json": JSON.stringify(
          novel("x", {
            chapters: [
              chapter("c", 1, {
                content: `<p>雾港</p><img src="${pngUrl(10_000)}">`,
                versions: [
                  {
                    id: "v",
                    label: "旧版",
                    content: `<p><img alt="图" src="${pngUrl(10_001)}"></p>`,
                    createdAt: "2026-01-01T00:00:00.000Z",
                  },
                ],
              }),
            ],
          }),
        ),
      },
      "工程包中有超过 1 亿像素的图片，无法导入。",
    ],
  ])("refuses %s", async (_, files, message) => {
    await expect(importProjectZip(fileOf(zipBytes(files), "p.zip"))).rejects.toThrow(message);
  });

  it("writes titles holding line breaks on one line in the readable copies of both packages", async () => {
    const broken = novel("a", {
      title: "雾港\n夜雨",
      chapters: [chapter("a1", 1, { title: "卷一\n风起", content: "<p>甲</p>" })],
    });
    const project = await blobBytes(await buildProjectZipBlob(broken));
    expect(unzipText(project, "chapters/0001-卷一_风起.md")).toBe("# 第1章 卷一 风起\n\n甲");
    expect(unzipText(project, "README.txt").split("\n")[1]).toBe("作品：雾港 夜雨");
    const whole = unzipSync(await blobBytes(await buildWorkspaceZipBlob(workspace([broken]))));
    // Its names hold no control character, which no Windows folder takes.
    expect(Object.keys(whole)).toContain("novels/001-雾港_夜雨/chapters/0001-卷一_风起.md");
    const copy = whole["novels/001-雾港_夜雨/chapters/0001-卷一_风起.md"];
    expect(strFromU8(copy)).toBe("# 第1章 卷一 风起\n\n甲");
  });

  it("exports a novel whose stored cover is no base64, keeping it in project.json alone", async () => {
    // A cover from an imported package or backup is any text.
    const source = novel("n", { title: "雾港", coverDataUrl: "data:image/png;base64,@@@" });
    const blob = await buildProjectZipBlob(source);
    expect(zipinfoEntries(await blobBytes(blob)).map((entry) => entry.name)).not.toContain(
      "cover.png",
    );
    expect((await importProjectZip(blob)).coverDataUrl).toBe("data:image/png;base64,@@@");
  });

  it("reads a package whose cover and chapter pictures declare 100 M pixels", async () => {
    const held = novel("x", {
      coverDataUrl: pngUrl(10_000),
      chapters: [chapter("c", 1, { content: `<img src="${pngUrl(10_000)}">` })],
    });
    const files = { "project.json": JSON.stringify(held) };
    expect(await importProjectZip(fileOf(zipBytes(files), "p.zip"))).toEqual(held);
  });

  it("refuses a file that is no ZIP archive with a clear message", async () => {
    await expect(importProjectZip(fileOf("plain text", "p.zip"))).rejects.toThrow(
      "文件不是可读取的 ZIP 压缩包",
    );
  });

  it("reads a package's novel with hostile chapter HTML cleaned, versions included", async () => {
    const hostile = '<p>正文<img src=x onerror="alert(1)"><script>alert(2)</script></p>';
    const stored = novel("n", {
      chapters: [
        chapter("c1", 1, {
          content: hostile,
          versions: [
            { id: "v", label: "旧", content: hostile, createdAt: "2026-01-01T00:00:00.000Z" },
          ],
        }),
      ],
    });
    const read = await readProjectNovel(
      fileOf(zipBytes({ "project.json": JSON.stringify(stored) }), "p.zip"),
      pageWorkInPage(),
    );
    for (const html of [read.chapters[0].content, read.chapters[0].versions[0].content]) {
      expect(html).toBe("<p>正文</p>");
    }
  });

  it("reads half of a surrogate pair in project.json as U+FFFD", async () => {
    const text = JSON.stringify(novel("n", { title: "木", chapters: [chapter("c1", 1)] })).replace(
      '"title":"木"',
      String.raw`"title":"木\ud840"`,
    );
    const read = await readProjectNovel(
      fileOf(zipBytes({ "project.json": text }), "p.zip"),
      pageWorkInPage(),
    );
    expect(read.title).toBe("木\ufffd");
  });

  it("refuses a package whose record lists are damaged, naming the format", async () => {
    const stored = { id: "x", chapters: [], characters: "nobody" };
    await expect(
      readProjectNovel(
        fileOf(zipBytes({ "project.json": JSON.stringify(stored) }), "p.zip"),
        pageWorkInPage(),
      ),
    ).rejects.toThrow(/^工程包格式不正确（/);
  });
});

describe("workspace package", () => {
  const twoNovels = (): Novel[] => [
    novel("a", {
      title: "同名",
      chapters: [
        chapter("a1", 1, { title: "开/端", content: "<p>甲&amp;乙</p>" }),
        chapter("a2", 1, { title: "开/端", content: "<p>丙</p>" }),
      ],
    }),
    novel("b", { title: "同名", chapters: [] }),
  ];

  it("carries the whole document, a readable copy of every novel and the restore note", async () => {
    const document = workspace(twoNovels());
    const bytes = await blobBytes(await buildWorkspaceZipBlob(document));
    expect(zipinfoEntries(bytes).map((entry) => entry.name)).toEqual([
      "workspace.json",
      "novels/",
      "novels/001-同名/",
      "novels/001-同名/project.json",
      "novels/001-同名/chapters/",
      "novels/001-同名/chapters/0001-开_端.md",
      "novels/001-同名/chapters/0001-开_端 (2).md",
      "novels/002-同名/",
      "novels/002-同名/project.json",
      "RESTORE.txt",
    ]);
    expect(unzipText(bytes, "novels/001-同名/chapters/0001-开_端.md")).toBe(
      "# 第1章 开/端\n\n甲&乙",
    );
    expect(unzipText(bytes, "RESTORE.txt")).toBe(
      "墨甸 AI 小说工作区完整备份。请在“应用设置 → 恢复工作区总包”中选择本文件。",
    );
    const payload = (await readWorkspaceZipPayload(fileOf(bytes, "w.zip"))).join("");
    expect(JSON.parse(payload)).toEqual(JSON.parse(JSON.stringify(document)));
  });

  it("keeps the readable copy of a package's chapter whose number is no number in its folder", async () => {
    const stored = novel("n", { title: "书", chapters: [chapter("c1", 1, { title: "题" })] });
    const text = JSON.stringify(stored).replace('"number":1', '"number":"../../../逃出"');
    const read = await readProjectNovel(
      fileOf(zipBytes({ "project.json": text }), "p.zip"),
      pageWorkInPage(),
    );
    const bytes = await blobBytes(await buildWorkspaceZipBlob(workspace([read])));
    // The number is read as the chapter's place in its novel.
    expect(unzipNames(bytes).filter((name) => name.endsWith(".md"))).toEqual([
      "novels/001-书/chapters/0001-题.md",
    ]);
  });

  it("refuses an archive without workspace.json", async () => {
    await expect(
      readWorkspaceZipPayload(fileOf(zipBytes({ "project.json": "{}" }), "w.zip")),
    ).rejects.toThrow("总包中缺少 workspace.json");
  });

  it("names the file by the UTC date", () => {
    // 23:30 on 31 December in UTC+8 is still 31 December... and 15:30 UTC.
    expect(workspaceZipName(new Date("2026-12-31T23:30:00+08:00"))).toBe(
      "墨甸AI工作区-2026-12-31.zip",
    );
    expect(workspaceZipName(new Date("2027-01-01T07:30:00+08:00"))).toBe(
      "墨甸AI工作区-2026-12-31.zip",
    );
  });
});

describe("readable copies on disk", () => {
  /** The files the unzip tool extracts from `bytes`, and what it wrote to its error output. */
  function extract(bytes: Uint8Array): { files: string[]; errors: string } {
    const folder = mkdtempSync(join(tmpdir(), "inkmeadow-unzip-"));
    try {
      writeFileSync(join(folder, "a.zip"), bytes);
      const run = spawnSync("unzip", ["-q", join(folder, "a.zip"), "-d", join(folder, "out")], {
        encoding: "utf8",
        env: utf8Locale,
      });
      const files = readdirSync(join(folder, "out"), { recursive: true, withFileTypes: true })
        .filter((entry) => entry.isFile())
        .map((entry) => relative(join(folder, "out"), join(entry.parentPath, entry.name)));
      return { files: files.sort(), errors: run.stderr };
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  }
  const longBook = () =>
    novel("n", {
      title: "书".repeat(100),
      chapters: [
        chapter("a", 1, { title: "长".repeat(130) }),
        chapter("b", 1, { title: "长".repeat(130) }),
      ],
    });

  it("are all extracted by the unzip tool from both packages, long Chinese titles included", async () => {
    for (const bytes of [
      await blobBytes(await buildProjectZipBlob(longBook())),
      await blobBytes(await buildWorkspaceZipBlob(workspace([longBook()]))),
    ]) {
      const { files, errors } = extract(bytes);
      expect(errors).toBe("");
      expect(files).toEqual(
        unzipNames(bytes)
          .filter((name) => !name.endsWith("/"))
          .sort(),
      );
    }
  });

  it("give chapters whose titles differ only in half a surrogate pair a file each", async () => {
    const book = novel("n", {
      chapters: [
        chapter("a", 1, { title: "潮\ud800", content: "<p>甲</p>" }),
        chapter("b", 1, { title: "潮\udc00", content: "<p>乙</p>" }),
      ],
    });
    for (const bytes of [
      await blobBytes(await buildProjectZipBlob(book)),
      await blobBytes(await buildWorkspaceZipBlob(workspace([book]))),
    ]) {
      const chapters = unzipNames(bytes).filter((name) => /chapters\/.+\.md$/.test(name));
      expect(chapters.map((name) => name.replace(/^.*\//, ""))).toEqual([
        "0001-潮\ufffd.md",
        "0001-潮\ufffd (2).md",
      ]);
      expect(chapters.map((name) => unzipText(bytes, name).trim().split("\n").pop())).toEqual([
        "甲",
        "乙",
      ]);
    }
  });
});

describe("archive bounds", () => {
  it("refuses an entry whose declared size is beyond the limit before inflating it", async () => {
    const { ZipArchive } = await import("./zipArchive");
    const bytes = zipBytes({ "project.json": "x".repeat(5000) });
    const zip = await ZipArchive.open(fileOf(bytes, "p.zip"), {
      archiveBytes: 1 << 20,
      entries: 10,
      entryBytes: 1000,
      totalBytes: 1 << 20,
    });
    expect(() => zip.text("project.json")).toThrow("压缩包中的“project.json”超过");
    const many = zipBytes(
      Object.fromEntries(Array.from({ length: 5 }, (_, i) => [`f${i}.txt`, "x"])),
    );
    await expect(
      ZipArchive.open(fileOf(many, "p.zip"), {
        archiveBytes: 1 << 20,
        entries: 4,
        entryBytes: 10,
        totalBytes: 100,
      }),
    ).rejects.toThrow("压缩包中的文件超过 4 个");
  });

  it("reads a real package made by the zip tool", async () => {
    const json = readFileSync(join(import.meta.dirname, "..", "package.json"), "utf8");
    const file = fileOf(
      zipBytes({ "project.json": JSON.stringify({ id: "p", chapters: [], note: json }) }),
      "p.zip",
    );
    expect((await importProjectZip(file)).id).toBe("p");
  });
});

describe("package size bounds: what is written is read back", () => {
  const library = workspace([novel("n1", { title: "雾港来信", chapters: [chapter("c1", 1)] })]);
  const documentBytes = (value: unknown) =>
    new TextEncoder().encode(JSON.stringify(value, null, 2)).length;

  /** A file that hands out slices only: reading it whole fails. */
  function slicesOnly(blob: Blob): Blob {
    return {
      size: blob.size,
      type: blob.type,
      slice: (start?: number, end?: number) => blob.slice(start, end),
      arrayBuffer: () => Promise.reject(new Error("read whole")),
      text: () => Promise.reject(new Error("read whole")),
    } as unknown as Blob;
  }

  it("writes and reads back a workspace package whose document is at the bound, refusing one byte more", async () => {
    const bound = documentBytes(library);
    const written = await buildWorkspaceZipBlob(library, { entryBytes: bound });
    const parts = await readWorkspaceZipPayload(slicesOnly(written), { entryBytes: bound });
    expect(JSON.parse(parts.join(""))).toEqual(library);
    await expect(buildWorkspaceZipBlob(library, { entryBytes: bound - 1 })).rejects.toThrow(
      "工作区数据超过 1 MB，写成的总包将无法恢复，未导出。",
    );
    await expect(readWorkspaceZipPayload(written, { entryBytes: bound - 1 })).rejects.toThrow(
      "压缩包中的“workspace.json”超过 1 MB，无法读取。",
    );
  });

  it("reads a long document's entry back a megabyte at a time", async () => {
    const long = workspace([
      novel("n1", {
        title: "雾港来信",
        chapters: [chapter("c1", 1, { content: `<p>${"潮声旧信，".repeat(250_000)}</p>` })],
      }),
    ]);
    const written = await buildWorkspaceZipBlob(long);
    // One read of the whole entry would hold the page as it ends.
    const megabyteSlices = {
      size: written.size,
      slice: (start = 0, end = written.size) => {
        if (end - start > 1 << 20) throw new Error(`read ${end - start} bytes at once`);
        return written.slice(start, end);
      },
    } as unknown as Blob;
    const parts = await readWorkspaceZipPayload(megabyteSlices);
    expect(parts.length).toBeGreaterThan(2);
    expect(JSON.parse(parts.join(""))).toEqual(long);
  });

  it("writes and reads back a project package at the bound, refusing one byte more", async () => {
    const book = library.novels[0];
    const bound = documentBytes(book);
    const written = await buildProjectZipBlob(book, { entryBytes: bound });
    expect((await importProjectZip(slicesOnly(written), { entryBytes: bound })).title).toBe(
      "雾港来信",
    );
    await expect(buildProjectZipBlob(book, { entryBytes: bound - 1 })).rejects.toThrow(
      "作品数据超过 1 MB，写成的工程包将无法导入，未导出。",
    );
  });

  it("reads archives the zip tool packed: compressed, and in the ZIP64 form", async () => {
    const payload = JSON.stringify(library);
    const folder = mkdtempSync(join(tmpdir(), "inkmeadow-zip64-"));
    try {
      writeFileSync(join(folder, "workspace.json"), payload);
      writeFileSync(join(folder, "RESTORE.txt"), "说明");
      for (const options of [[], ["-fz"]]) {
        const archive = join(folder, `out${options.length}.zip`);
        execFileSync("zip", ["-X", "-q", ...options, archive, "RESTORE.txt", "workspace.json"], {
          cwd: folder,
        });
        const file = fileOf(new Uint8Array(readFileSync(archive)), "p.zip");
        expect((await readWorkspaceZipPayload(file)).join("")).toBe(payload);
      }
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });

  it("finds its entry in an archive of more than 65,535 entries (the ZIP64 end record)", async () => {
    const files: Record<string, Uint8Array> = {};
    for (let i = 0; i < 65_600; i += 1) files[`c/${i}.md`] = new Uint8Array(0);
    files["workspace.json"] = new TextEncoder().encode('{"novels":[]}');
    const bytes = zipSync(files, { level: 0 });
    const entry = await readZipEntry(fileOf(bytes, "big.zip"), "workspace.json", {
      entryBytes: 1 << 30,
    });
    expect(new TextDecoder().decode(Buffer.concat(entry!))).toBe('{"novels":[]}');
  }, 60_000);

  it("refuses an entry whose bytes were changed, by its checksum", async () => {
    const bytes = await blobBytes(await buildWorkspaceZipBlob(library));
    const at = new TextDecoder("latin1").decode(bytes).indexOf('"novels"');
    bytes[at + 1] ^= 0x01;
    await expect(readWorkspaceZipPayload(fileOf(bytes, "p.zip"))).rejects.toThrow(
      "压缩包中的“workspace.json”已损坏（校验和不符）。",
    );
  });
});
