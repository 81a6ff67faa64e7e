// The records the foreshadow page creates.
import { sameForeshadow } from "../../store/workspace/foreshadowMerge";
import type { Foreshadow } from "../../store/workspace/types";

const newTitle = "新伏笔";

/**
 * A new foreshadow. Its title is "新伏笔", numbered ("新伏笔 2", ...) where one
 * of `existing` already has a title the load takes for the same foreshadow:
 * the load merges such foreshadows, and the earlier one's description would
 * be lost.
 */
export function newForeshadow(id: string, existing: readonly Foreshadow[] = []): Foreshadow {
  let title = newTitle;
  for (let number = 2; existing.some((other) => sameForeshadow(other.title, title)); number += 1)
    title = `${newTitle} ${number}`;
  return {
    id,
    title,
    status: "待推进",
    description: "",
    introducedChapterId: null,
    latestChapterId: null,
    plannedResolution: "",
  };
}
