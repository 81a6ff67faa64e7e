import { nowIso } from "../clock";
import { defaultChapterTargetWords, newId } from "./constants";
import type { Novel } from "./types";

/**
 * A new empty novel with one volume and one chapter. It is not normalised:
 * the fields it lacks take their defaults at the next load.
 */
export function createNovel(title: string = "未命名作品"): Novel {
  const now = nowIso();
  const volumeId = newId();
  return {
    id: newId(),
    title,
    author: "",
    genre: "待选择",
    premise: "",
    worldview: "",
    targetWords: 200000,
    outline: "",
    createdAt: now,
    updatedAt: now,
    characters: [],
    relationships: [],
    plotLines: [],
    timeline: [],
    foreshadows: [],
    chapters: [
      {
        id: newId(),
        number: 1,
        title: "第一章",
        status: "draft",
        targetWords: defaultChapterTargetWords,
        outline: "",
        content: "",
        summary: "",
        updatedAt: now,
        versions: [],
        volumeId,
        pacing: "slow",
      },
    ],
    volumes: [{ id: volumeId, title: "第一卷", outline: "", order: 1 }],
  };
}
