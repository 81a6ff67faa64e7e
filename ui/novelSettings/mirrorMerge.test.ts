import { describe, expect, it } from "vitest";
import { chapter, novel } from "../../store/workspace/testing/fixtures";
import type { MirrorChange } from "../../io/markdownMirror";
import { mergeMirrorChanges, mirrorMergedMessage, mirrorMergeQuestion } from "./mirrorMerge";

const now = "2026-06-01T00:00:00.000Z";
const ids = () => {
  let next = 0;
  return () => `v-${++next}`;
};
const change = (chapterNumber: number, content = "新的一段"): MirrorChange => ({
  chapterNumber,
  title: `新题${chapterNumber}`,
  content,
  oldLength: 2,
  newLength: content.length,
});

const book = novel("n", {
  chapters: [
    chapter("c1", 1, { content: "<p>旧文</p>" }),
    chapter("c2", 2, { content: "<p>锁定</p>", locked: true }),
  ],
});

describe("Markdown mirror merge", () => {
  it("replaces unlocked chapters, keeping the old text as their first version", () => {
    const result = mergeMirrorChanges(book, [change(1), change(2), change(9)], now, ids());
    expect(result).toMatchObject({ applied: 1, skippedLocked: 1 });
    const [first, second] = result.novel.chapters;
    expect(first).toMatchObject({ title: "新题1", content: "<p>新的一段</p>", updatedAt: now });
    expect(first.versions[0]).toEqual({
      id: "v-1",
      createdAt: now,
      label: "Markdown 镜像合并前",
      content: "<p>旧文</p>",
    });
    expect(second).toBe(book.chapters[1]);
    expect(result.novel.updatedAt).toBe(now);
    expect(mirrorMergedMessage(result)).toBe(
      "已安全合并 1 个章节，可从版本历史恢复。1 个锁定章节未修改。",
    );
  });

  it("leaves the novel itself, its time included, when every change is of a locked chapter", () => {
    const result = mergeMirrorChanges(book, [change(2)], now, ids());
    expect(result.novel).toBe(book);
    expect(mirrorMergedMessage(result)).toBe("没有合并任何章节。1 个锁定章节未修改。");
  });

  it("lists the first 20 of 25 changes in its question and counts them all", () => {
    const changes = Array.from({ length: 25 }, (_, i) => change(i + 1));
    const lines = mirrorMergeQuestion(changes).split("\n");
    expect(lines[0]).toBe("检测到 25 个章节变化：");
    expect(lines[2]).toBe("第1章《新题1》：2 → 4 字");
    expect(lines.filter((line) => line.startsWith("第"))).toHaveLength(20);
    expect(lines.at(-1)).toBe("合并前会为每章建立历史版本。确定应用吗？");
  });
});
