import { describe, expect, it } from "vitest";
import { characterTexts } from "../characters/texts";
import { foreshadowTexts } from "../foreshadow/texts";
import { mirrorMergeQuestion } from "../novelSettings/mirrorMerge";
import { plotTexts } from "../plots/texts";
import { relationTexts } from "../relations/texts";
import { deleteNovelQuestion } from "../root/operations";
import { branchTexts, editingTexts } from "../studio/texts";
import { timelineTexts } from "../timeline/texts";
import { styleDeleteQuestion } from "../toolPages/texts";
import { volumeTexts } from "../volumes/texts";
import { deleteChapterQuestion } from "../workbench/chapterOps";
import { castLine } from "../workbench/OutlineView";

import { checkConsistency } from "../../engine/consistency";
import { makeChapter, makeNovel, makeTimelineEvent } from "../../engine/testing/novelFixture";
import type { MirrorChange } from "../../io/markdownMirror";

const opening = new Set(["\u202a", "\u202b", "\u202d", "\u202e"]);
const isolates = new Set(["\u2066", "\u2067", "\u2068"]);

/**
 * For each character of `text`, whether an embedding or override opened
 * before it still governs it, as the bidirectional algorithm (UAX #9, X1–X8)
 * reads the explicit marks: PDF closes the last embedding of its isolate,
 * PDI closes its isolate and every embedding opened inside it, and a line
 * feed ends the paragraph.
 */
function governed(text: string): boolean[] {
  let stack: ("embedding" | "isolate")[] = [];
  return Array.from(text, (char) => {
    // A closing PDI stands outside its isolate, as its opening mark does.
    if (char === "\u2069" && stack.includes("isolate"))
      stack = stack.slice(0, stack.lastIndexOf("isolate"));
    const under = stack.includes("embedding");
    if (opening.has(char)) stack.push("embedding");
    else if (isolates.has(char)) stack.push("isolate");
    else if (char === "\u202c" && stack.at(-1) === "embedding") stack.pop();
    else if (char === "\n") stack = [];
    return under;
  });
}

// A title an author pasted from a right-to-left text: an override never closed.
const rtl = "\u202e甲乙丙";
const chapter = makeChapter(3, { title: rtl });
const mirrorChange: MirrorChange = {
  chapterId: "c3",
  chapterNumber: 3,
  title: rtl,
  content: "新",
  oldLength: 2,
  newLength: 1,
  moved: false,
  textChanged: true,
};

describe("questions that quote an author's title", () => {
  it.each([
    ["deleting a chapter", deleteChapterQuestion(chapter, false)],
    ["deleting a chapter with its preview", deleteChapterQuestion(chapter, true)],
    ["deleting a novel", deleteNovelQuestion(rtl, false)],
    ["deleting a volume", volumeTexts.confirmDelete(rtl, 2, rtl)],
    ["deleting a character", characterTexts.confirmDelete(rtl)],
    ["deleting a relationship", relationTexts.confirmDelete(rtl, rtl)],
    ["deleting a plot line", plotTexts.confirmDelete(rtl)],
    ["deleting a timeline event", timelineTexts.confirmDelete(rtl)],
    ["deleting a foreshadow", foreshadowTexts.confirmDelete(rtl)],
    ["deleting a writing style", styleDeleteQuestion(rtl, rtl)],
    ["merging a branch", branchTexts.mergeQuestion(rtl, 3)],
    ["replacing across the book", editingTexts.replaceQuestion(2, rtl, rtl)],
    ["merging a mirror", mirrorMergeQuestion([mirrorChange])],
  ])("keep its direction to the title when %s", (_, question) => {
    const marks = governed(question);
    // Every character of the question's own wording reads left to right.
    const own = Array.from(question).filter((char, at) => marks[at] && !"甲乙丙".includes(char));
    expect(own).toEqual([]);
    expect(question).toContain("甲乙丙");
  });
});

describe("a line of the author's names", () => {
  it("keeps the names after one that holds an override in their own direction", () => {
    const line = castLine([{ name: rtl }, { name: "丁戊" }, { name: "己" }]);
    const marks = governed(line);
    // Only the name with the override reads right to left.
    expect(Array.from(line).filter((char, at) => marks[at] && !"甲乙丙".includes(char))).toEqual(
      [],
    );
    expect(line.replace(/[\u2068\u2069]/g, "")).toBe(`${rtl}、丁戊、己`);
    expect(castLine([])).toBe("尚未选择");
  });
});

describe("a line of two timeline titles", () => {
  it("keeps the later event after the earlier one when the earlier title holds an override", () => {
    const novel = makeNovel({
      chapters: [makeChapter(1), makeChapter(2)],
      timeline: [
        makeTimelineEvent("early", { title: rtl, date: "第3天", chapterId: "chapter-1" }),
        makeTimelineEvent("late", { title: "丁戊", date: "第1天", chapterId: "chapter-2" }),
      ],
    });
    const [regression] = checkConsistency(novel);
    const line = regression.evidence;
    const marks = governed(line);
    expect(Array.from(line).filter((char, at) => marks[at] && !"甲乙丙".includes(char))).toEqual(
      [],
    );
    expect(line.replace(/[\u2068\u2069]/g, "")).toBe(`${rtl} → 丁戊`);
  });
});
