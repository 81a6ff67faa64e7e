// @vitest-environment jsdom
// jsdom: the allowlist sanitiser needs a standard HTML parser.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { createSampleNovel } from "../store/workspace/sampleNovel";
import { chapter, novel, workspace } from "../store/workspace/testing/fixtures";
import type { Novel } from "../store/workspace/types";
import {
  buildProjectZipBlob,
  buildWorkspaceZipBlob,
  importProjectZip,
  readProjectNovel,
  readWorkspaceZipPayload,
  workspaceZipName,
} from "./packages";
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
  ])("refuses %s", async (_, files, message) => {
    await expect(importProjectZip(fileOf(zipBytes(files), "p.zip"))).rejects.toThrow(message);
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
    const read = await readProjectNovel(fileOf(zipBytes({ "project.json": text }), "p.zip"));
    expect(read.title).toBe("木\ufffd");
  });

  it("refuses a package whose record lists are damaged, naming the format", async () => {
    const stored = { id: "x", chapters: [], characters: "nobody" };
    await expect(
      readProjectNovel(fileOf(zipBytes({ "project.json": JSON.stringify(stored) }), "p.zip")),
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
    const payload = await readWorkspaceZipPayload(fileOf(bytes, "w.zip"));
    expect(JSON.parse(payload)).toEqual(JSON.parse(JSON.stringify(document)));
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

describe("archive bounds", () => {
  it("refuses an entry whose declared size is beyond the limit before inflating it", async () => {
    const { ZipArchive } = await import("./zipArchive");
    const bytes = zipBytes({ "project.json": "x".repeat(5000) });
    const zip = ZipArchive.fromBytes(bytes, {
      archiveBytes: 1 << 20,
      entries: 10,
      entryBytes: 1000,
      totalBytes: 1 << 20,
    });
    expect(() => zip.text("project.json")).toThrow("压缩包中的“project.json”超过");
    const many = zipBytes(
      Object.fromEntries(Array.from({ length: 5 }, (_, i) => [`f${i}.txt`, "x"])),
    );
    expect(() =>
      ZipArchive.fromBytes(many, {
        archiveBytes: 1 << 20,
        entries: 4,
        entryBytes: 10,
        totalBytes: 100,
      }),
    ).toThrow("压缩包中的文件超过 4 个");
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
