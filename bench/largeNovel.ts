// A generated library for the store benchmarks: one novel of 1,500 chapters of
// 3,000 characters each, every chapter with two saved versions.

import { chapter, novel, workspace } from "../store/workspace/testing/fixtures";
import type { Workspace } from "../store/workspace/types";
import { chapterHtml } from "./window/largeChapter.mjs";
import { sampleText } from "./window/sampleText.mjs";

export function largeWorkspace(chapters = 1500, length = 3000): Workspace {
  const time = "2026-01-01T00:00:00.000Z";
  const list = Array.from({ length: chapters }, (_, i) =>
    chapter(`chapter-${i + 1}`, i + 1, {
      title: `第${i + 1}章 ${sampleText(6, i + 7)}`,
      outline: sampleText(120, i + 11),
      summary: sampleText(200, i + 13),
      content: chapterHtml(length, i + 17),
      volumeId: "big-v1",
      versions: [1, 2].map((v) => ({
        id: `chapter-${i + 1}-v${v}`,
        label: `版本 ${v}`,
        content: chapterHtml(length, i * 3 + v),
        createdAt: time,
      })),
    }),
  );
  return workspace([novel("big", { title: "长篇", chapters: list })]);
}
