// Building the writing context of the last chapter of a long novel.
// Run with: npx vitest bench --run bench/contextBuilder.bench.ts
// (add --outputJson FILE to read the median, which the table does not show).
// Goal: median under 100 ms for chapter 1,500 of the novel generated below.
import { bench, describe } from "vitest";
import type {
  CanonEntry,
  Chapter,
  Character,
  Novel,
  TimelineEvent,
} from "../store/workspace/types";
import { buildLongformContext } from "../engine/contextBuilder";
import { rebuildStageSummaries } from "../engine/storyMemory";
import {
  makeCanonEntry,
  makeChapter,
  makeCharacter,
  makeForeshadow,
  makeNovel,
  makePlotLine,
  makeRelationship,
  makeTimelineEvent,
  prose,
} from "../engine/testing/novelFixture";

const CHAPTERS = 1500;
const CHARACTERS = 300;

function chapterHtml(seed: number): string {
  // 3,000 characters in paragraphs of 150.
  return Array.from({ length: 20 }, (_, i) => `<p>${prose(150, seed + i)}</p>`).join("");
}

function generatedNovel(): Novel {
  const characters: Character[] = Array.from({ length: CHARACTERS }, (_, i) =>
    makeCharacter(`character-${i}`, {
      name: `人物${i}号`,
      identity: "港口居民",
      status: prose(40, i),
      mustAppearNext: i % 100 === 0,
      memories: Array.from({ length: 20 }, (_, m) => ({
        id: `memory-${i}-${m}`,
        chapterId: `chapter-${((i * 20 + m) % CHAPTERS) + 1}`,
        text: prose(60, m),
        createdAt: "2026-01-01T00:00:00.000Z",
      })),
    }),
  );
  const chapters: Chapter[] = Array.from({ length: CHAPTERS }, (_, i) =>
    makeChapter(i + 1, {
      status: "done",
      volumeId: `volume-${Math.floor(i / 100) + 1}`,
      summary: i % 2 === 0 ? prose(120, i) : "",
      outline: prose(200, i + 1),
      goal: prose(30, i),
      conflict: prose(30, i + 2),
      content: chapterHtml(i),
      characterIds: [`character-${i % CHARACTERS}`, `character-${(i * 7) % CHARACTERS}`],
      plotLineIds: [`plot-${i % 40}`],
      foreshadowIds: [`foreshadow-${i % 200}`],
    }),
  );
  const timeline: TimelineEvent[] = Array.from({ length: 2000 }, (_, i) =>
    makeTimelineEvent(`event-${i}`, {
      date: `第 ${Math.floor(i / 2) + 1} 天`,
      description: prose(50, i),
      chapterId: `chapter-${Math.floor((i * CHAPTERS) / 2000) + 1}`,
      characterIds: [`character-${i % CHARACTERS}`],
      plotLineIds: [`plot-${i % 40}`],
    }),
  );
  const canonEntries: CanonEntry[] = Array.from({ length: 500 }, (_, i) =>
    makeCanonEntry(`canon-${i}`, {
      title: `设定${i}`,
      content: prose(80, i),
      evidence: i % 3 === 0 ? prose(20, i) : "",
      sourceChapterId: `chapter-${(i % CHAPTERS) + 1}`,
    }),
  );
  const novel = makeNovel({
    premise: prose(300),
    worldview: prose(800, 1),
    outline: prose(2000, 2),
    volumes: Array.from({ length: 15 }, (_, i) => ({
      id: `volume-${i + 1}`,
      title: `第${i + 1}卷`,
      outline: prose(200, i),
      order: i + 1,
    })),
    chapters,
    characters,
    relationships: Array.from({ length: 600 }, (_, i) =>
      makeRelationship(
        `relation-${i}`,
        `character-${i % CHARACTERS}`,
        `character-${(i * 3 + 1) % CHARACTERS}`,
        {
          history: [
            {
              id: `h-${i}`,
              chapterId: null,
              text: prose(30, i),
              closenessBefore: 40,
              closenessAfter: 50,
              createdAt: "2026-01-01T00:00:00.000Z",
            },
          ],
        },
      ),
    ),
    plotLines: Array.from({ length: 40 }, (_, i) =>
      makePlotLine(`plot-${i}`, {
        status: i % 4 === 0 ? "已完成" : "进行中",
        nextEvent: prose(30, i),
      }),
    ),
    foreshadows: Array.from({ length: 200 }, (_, i) =>
      makeForeshadow(`foreshadow-${i}`, {
        status: i % 3 === 0 ? "已回收" : "推进中",
        description: prose(40, i),
      }),
    ),
    timeline,
    canonEntries,
  });
  // Fresh stage summaries for every block of five, as a rebuild leaves them (the 50 newest).
  return rebuildStageSummaries(novel);
}

const novel = generatedNovel();
const chapter = novel.chapters[CHAPTERS - 1];

describe("unified context builder", () => {
  bench(
    "writing context of chapter 1,500 (36,000-token budget)",
    () => {
      buildLongformContext(novel, chapter, { budgetTokens: 36000 });
    },
    { iterations: 30, time: 3000, warmupIterations: 3 },
  );
});
