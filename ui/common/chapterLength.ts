// Chapter lengths as the chapter list and the volumes show them, counted once
// per chapter record, for every page that shows them: records are replaced,
// never changed, on every edit, so a count stays true for as long as its
// record lives.
import type { Chapter } from "../../store/workspace/types";
import { countTextChars } from "../../store/textCount";

const lengths = new WeakMap<Chapter, number>();

export function chapterLength(chapter: Chapter): number {
  let length = lengths.get(chapter);
  if (length === undefined) {
    length = countTextChars(chapter.content);
    lengths.set(chapter, length);
  }
  return length;
}
