import { describe, expect, it } from "vitest";
import { makeChapter } from "../../../engine/testing/novelFixture";
import type { ChapterVersion } from "../../../store/workspace/types";
import {
  chapterParagraphs,
  compareVersion,
  manualVersionPatch,
  replaceParagraph,
  restoreParagraphPatch,
  restoreVersionPatch,
} from "./versionOps";

const version = (id: string, label: string, content: string): ChapterVersion => ({
  id,
  label,
  content,
  createdAt: "2026-01-01T00:00:00.000Z",
});

describe("manual version and restore", () => {
  it("numbers manual versions from the count before and keeps the editor's text", () => {
    let chapter = makeChapter(1, { content: "<p>旧</p>" });
    chapter = {
      ...chapter,
      ...manualVersionPatch(chapter, "<p>编辑中</p>", { id: "a", time: "t1" }),
    };
    chapter = {
      ...chapter,
      ...manualVersionPatch(chapter, "<p>再编辑</p>", { id: "b", time: "t2" }),
    };
    expect(chapter.versions.map((item) => [item.label, item.content])).toEqual([
      ["手动版本 2", "<p>再编辑</p>"],
      ["手动版本 1", "<p>编辑中</p>"],
    ]);
    expect(chapter.content).toBe("<p>旧</p>");
  });

  it("protects the editor's text first, and restoring the protection brings it back", () => {
    const chapter = makeChapter(1, {
      content: "<p>存储</p>",
      versions: [version("v1", "AI 续写前", "<p>一版</p>")],
    });
    const first = restoreVersionPatch(chapter, "<p>编辑器</p>", "v1", { id: "p1", time: "t" });
    expect(first?.content).toBe("<p>一版</p>");
    expect(first?.versions[0]).toMatchObject({
      id: "p1",
      label: "恢复前保护 · AI 续写前",
      content: "<p>编辑器</p>",
    });
    const restored = { ...chapter, ...first };
    const second = restoreVersionPatch(restored, "<p>一版</p>", "p1", { id: "p2", time: "t" });
    expect(second?.content).toBe("<p>编辑器</p>");
    expect(second?.versions.map((item) => item.label).slice(0, 2)).toEqual([
      "恢复前保护 · 恢复前保护 · AI 续写前",
      "恢复前保护 · AI 续写前",
    ]);
    expect(restoreVersionPatch(chapter, "<p>x</p>", "missing", { id: "p", time: "t" })).toBeNull();
  });
});

describe("paragraphs and paragraph restore", () => {
  it.each([
    ["empty paragraphs are not counted", "<p>甲</p><p></p><p>乙</p>", ["甲", "乙"]],
    ["entities are decoded", "<p>A &amp; B &lt;C&gt;</p>", ["A & B <C>"]],
    ["line breaks stay inside their paragraph", "<p>上<br>下</p>", ["上\n下"]],
    ["loose text is split at blank lines", "一段\n\n二段", ["一段", "二段"]],
    ["an empty text has none", "", []],
  ])("%s", (_, html, expected) => {
    expect(chapterParagraphs(html)).toEqual(expected);
  });

  it("replaces the paragraph the compare view names, skipping empty ones on both sides", () => {
    const current = "<p>一</p><p></p><p>二</p><p>三</p>";
    const index = chapterParagraphs(current).indexOf("二");
    expect(replaceParagraph(current, index, "旧二")).toBe("<p>一</p><p></p><p>旧二</p><p>三</p>");
  });

  it("stores an ampersand once, never as a literal entity", () => {
    const restored = replaceParagraph("<p>新</p>", 0, "A & B");
    expect(restored).toBe("<p>A &amp; B</p>");
    expect(chapterParagraphs(restored)).toEqual(["A & B"]);
  });

  it.each([
    ["in place", "<p>新</p>", 0, "<p>上<br>下</p>"],
    ["appended", "<p>新</p>", 1, "<p>新</p><p>上<br>下</p>"],
  ])("keeps a restored paragraph's line breaks (%s)", (_, current, index, expected) => {
    const restored = replaceParagraph(current, index, "上\n下");
    expect(restored).toBe(expected);
    expect(chapterParagraphs(restored)).toContain("上\n下");
  });

  it("appends a third paragraph onto a text with two and keeps the previous text", () => {
    const chapter = makeChapter(1, { versions: [version("v1", "旧", "<p>x</p>")] });
    const patch = restoreParagraphPatch(chapter, "<p>一</p><p>二</p>", 2, "三", {
      id: "s",
      time: "t",
    });
    expect(patch.content).toBe("<p>一</p><p>二</p><p>三</p>");
    expect(patch.versions[0]).toMatchObject({
      id: "s",
      label: "单段恢复前",
      content: "<p>一</p><p>二</p>",
    });
    expect(patch.versions[1].id).toBe("v1");
  });
});

describe("compareVersion", () => {
  it("shows nothing changed for an identical text", () => {
    const result = compareVersion("<p>甲</p><p>乙</p>", "<p>甲</p><p>乙</p>");
    expect([result.added, result.removed, result.delta]).toEqual([0, 0, "+0"]);
    expect([...result.addedFlags, ...result.removedFlags].some(Boolean)).toBe(false);
  });

  it("counts distinct paragraphs: a repeat is neither added nor removed, an edit is one of each", () => {
    const result = compareVersion("<p>甲</p><p>乙乙</p>", "<p>甲</p><p>甲</p><p>乙</p>");
    expect([result.added, result.removed]).toEqual([1, 1]);
    expect(result.removedFlags).toEqual([false, true]);
    expect(result.addedFlags).toEqual([false, false, true]);
    expect(result.delta).toBe("+0");
    expect(compareVersion("<p>甲乙丙</p>", "<p>甲</p>").delta).toBe("-2");
  });
});
