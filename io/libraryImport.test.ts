// @vitest-environment jsdom
// jsdom: the allowlist sanitiser needs a standard HTML parser.
import { describe, expect, it } from "vitest";
import { novel, chapter } from "../store/workspace/testing/fixtures";
import { importFileToLibrary } from "./libraryImport";
import { buildProjectZipBlob } from "./packages";
import { blobBytes, fileOf, fixtureBytes, iconvBytes } from "./testing/realFiles";

describe("importFileToLibrary", () => {
  it("splits plain text at 第N章 lines, numbering and titling them", async () => {
    const imported = await importFileToLibrary(
      fileOf(
        iconvBytes("前言不导入\n第12章\n甲。\n## 第2章：夜谈\n乙。\n第0章 零\n丙。", "GB18030"),
        "雾港.txt",
      ),
    );
    expect(imported.title).toBe("雾港");
    expect(imported.chapters.map((item) => [item.number, item.title, item.content])).toEqual([
      [12, "第1章", "<p>甲。</p>"],
      [2, "夜谈", "<p>乙。</p>"],
      [3, "零", "<p>丙。</p>"],
    ]);
    expect(new Set(imported.chapters.map((item) => item.volumeId))).toEqual(
      new Set([imported.volumes[0].id]),
    );
  });

  it("numbers a heading whose number is past exact integers by its position", async () => {
    const imported = await importFileToLibrary(
      fileOf("第1章 甲\n一。\n第100000000000000000000000章 乙\n二。", "远.txt"),
    );
    expect(imported.chapters.map((item) => [item.number, item.title])).toEqual([
      [1, "甲"],
      [2, "乙"],
    ]);
  });

  it("imports text without headings as one chapter", async () => {
    const imported = await importFileToLibrary(fileOf("一段。\n\n两段。", ".md"));
    expect(imported.title).toBe("导入作品");
    expect(imported.chapters.map((item) => [item.title, item.content])).toEqual([
      ["导入正文", "<p>一段。</p><p>两段。</p>"],
    ]);
  });

  it("imports a package twice as two novels with new ids and cleaned HTML", async () => {
    const stored = novel("pkg", {
      title: "旧作",
      chapters: [chapter("c", 1, { content: '<p onclick="x()">正文</p>' })],
    });
    const file = fileOf(await blobBytes(await buildProjectZipBlob(stored)), "旧作.ZIP");
    const [first, second] = [await importFileToLibrary(file), await importFileToLibrary(file)];
    expect(first.title).toBe("旧作（导入）");
    expect(first.id).not.toBe("pkg");
    expect(first.id).not.toBe(second.id);
    expect(first.chapters[0].content).toBe("<p>正文</p>");
  });

  it("imports a DOCX with its title, author and chapters", async () => {
    const imported = await importFileToLibrary(
      fileOf(fixtureBytes("libreoffice-book.docx"), "book.docx"),
    );
    expect([imported.title, imported.author]).toEqual(["雾港来信", "林深"]);
    expect(imported.chapters.map((item) => [item.number, item.title])).toEqual([
      [1, "风起"],
      [2, "小节"],
      [3, "夜谈"],
    ]);
  });
});
