// The local checks of a 1,500-chapter novel of 3,000 characters a chapter: the
// studio's text, logic and to-do rules, the quality page's book rules and a
// similarity query (on chapters never read, on chapters read before, and a
// pasted passage of 2,000 characters as the query), each beside a reference
// floor measured in the same run (one pass that only reads every chapter's
// text).
// Run with: npx vitest bench --run bench/qualityRules.bench.ts
// Goal: the studio's quality rules under 200 ms (median).
import { afterAll, bench, describe } from "vitest";
import type { Novel } from "../store/workspace/types";
import { defaultWritingStyles } from "../store/workspace/builtinSkills";
import { localBookIssues } from "../engine/bookRules";
import { localQualityIssues } from "../engine/qualityRules";
import { semanticSearchResults } from "../engine/similarity";
import { htmlToLines } from "../engine/studioText";
import { makeCanonEntry, makeCharacter, makeTimelineEvent } from "../engine/testing/novelFixture";
import { largeWorkspace } from "./largeNovel";
import { median, timingSamples } from "./samples";

const base = largeWorkspace().novels[0];
const novel: Novel = {
  ...base,
  characters: Array.from({ length: 120 }, (_, i) =>
    makeCharacter(`character-${i}`, { name: `人物${i}`, age: i % 10 === 0 ? "三十" : "30" }),
  ),
  timeline: Array.from({ length: 2000 }, (_, i) =>
    makeTimelineEvent(`event-${i}`, {
      date: `第${Math.floor(i / 3) + 1}天`,
      chapterId: `chapter-${Math.floor((i * 1500) / 2000) + 1}`,
    }),
  ),
  canonEntries: Array.from({ length: 500 }, (_, i) =>
    makeCanonEntry(`canon-${i}`, { title: `设定${i % 400}`, content: `内容${i}` }),
  ),
};
const styles = defaultWritingStyles();
const pastedPassage = htmlToLines(novel.chapters[700].content).slice(0, 2000);

const { samples, timed } = timingSamples();

afterAll(() => {
  const floor = median(samples.floor);
  for (const [name, values] of Object.entries(samples)) {
    const ms = median(values);
    console.log(
      `${name}: median ${ms.toFixed(1)} ms (${(ms / floor).toFixed(1)} x the floor, ${values.length} runs)`,
    );
  }
});

const options = { iterations: 20, time: 2000, warmupIterations: 2 };

describe("local checks of 1,500 chapters", () => {
  bench(
    "floor: plain text of every chapter",
    () =>
      timed("floor", () => novel.chapters.map((chapter) => htmlToLines(chapter.content).length)),
    options,
  );
  bench(
    "studio quality rules",
    () => timed("studio quality rules", () => localQualityIssues(novel, styles, "cinematic")),
    options,
  );
  bench(
    "quality page book rules",
    () => timed("quality page book rules", () => localBookIssues(novel)),
    options,
  );
  // The first query reads every chapter whole; later ones (the next keystroke,
  // another query) only look for the query's pairs in chapters not edited since.
  bench(
    "similarity query, every chapter new",
    () => {
      const fresh = novel.chapters.map((chapter) => ({ ...chapter }));
      timed("similarity query, every chapter new", () =>
        semanticSearchResults("灯塔下的旧信", fresh),
      );
    },
    options,
  );
  bench(
    "similarity query, chapters read before",
    () =>
      timed("similarity query, chapters read before", () =>
        semanticSearchResults("灯塔下的旧信", novel.chapters),
      ),
    options,
  );
  // A paragraph pasted into the search field: one pass over each chapter all the same.
  bench(
    "similarity query of 2,000 characters",
    () =>
      timed("similarity query of 2,000 characters", () =>
        semanticSearchResults(pastedPassage, novel.chapters),
      ),
    options,
  );
});
