// The chapter both searches are tried on: its text, two saved versions, an
// open and a resolved annotation, and a scene card.
import { chapter, sceneCard } from "../../workspace/testing/fixtures";
import type { Chapter } from "../../workspace/types";

export const searchTime = "2026-01-01T00:00:00.000Z";

export function lighthouseChapter(): Chapter {
  return chapter("c1", 1, {
    title: "潮声",
    content: "<p>灯塔下的<strong>旧信</strong></p>",
    versions: [
      { id: "v1", label: "AI 续写前", content: "<p>旧信一</p>", createdAt: searchTime },
      { id: "v2", label: "手动快照", content: "<p>旧信二</p>", createdAt: searchTime },
    ],
    annotations: [
      { id: "a1", text: "这里要改", quote: "旧信", resolved: false, createdAt: searchTime },
      { id: "a2", text: "已经改了", quote: "", resolved: true, createdAt: searchTime },
    ],
    sceneCards: [
      sceneCard("s1", { title: "码头", location: "北岸", time: "夜", viewpoint: "林澜" }),
    ],
  });
}
