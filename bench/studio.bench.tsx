// The studio console over a 1,500-chapter novel of 3,000 characters a chapter:
// the dashboard's figures, a find across the book (a word that occurs, one
// that does not, and chapters whose HTML holds entities, which takes the
// slower path through every text run), and typing a word into the find field,
// which counts the book once after the typing settles, not once per key.
// Run with: npx vitest bench --run bench/studio.bench.tsx
// Goal: dashboard and find each under 100 ms (median); one count per typed word.
import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterAll, bench, describe, vi } from "vitest";
import type { Novel, Workspace } from "../store/workspace/types";
import { dashboardFigures } from "../ui/studio/dashboard";
import { countInBook } from "../ui/studio/findReplace";
import { findDelayMs } from "../ui/studio/EditingTab";
import { StudioConsole } from "../ui/studio/StudioConsole";
import { LabRuns } from "../ui/studio/labRun";
import { largeWorkspace } from "./largeNovel";
import { median, timingSamples } from "./samples";

const counted = vi.hoisted(() => ({ runs: 0 }));
vi.mock("../ui/studio/findReplace", async (importOriginal) => {
  const original = await importOriginal<typeof import("../ui/studio/findReplace")>();
  return {
    ...original,
    countSteps: (...args: Parameters<typeof original.countSteps>) => {
      counted.runs += 1;
      return original.countSteps(...args);
    },
  };
});

const workspace: Workspace = largeWorkspace();
const novel: Novel = workspace.novels[0];
const withEntities = novel.chapters.map((chapter) => ({
  ...chapter,
  content: chapter.content.replace(/<p>/g, "<p>&nbsp;"),
}));

const { samples, timed } = timingSamples();
const typing: string[] = [];

afterAll(() => {
  for (const [name, values] of Object.entries(samples))
    console.log(`${name}: median ${median(values).toFixed(1)} ms (${values.length} runs)`);
  for (const line of typing) console.log(line);
});

const options = { iterations: 20, time: 2000, warmupIterations: 2 };

describe("studio console over 1,500 chapters", () => {
  // Every run counts a fresh copy of every chapter, as on the first showing.
  bench(
    "dashboard, every chapter new",
    () => {
      const fresh = { ...novel, chapters: novel.chapters.map((chapter) => ({ ...chapter })) };
      timed("dashboard (every chapter new)", () => dashboardFigures(fresh, new Date()));
    },
    options,
  );
  // As after typing in one chapter: that chapter is a new record, the rest are not.
  let edits = 0;
  bench(
    "dashboard after one chapter's edit",
    () => {
      const at = edits++ % novel.chapters.length;
      const chapters = [...novel.chapters];
      chapters[at] = { ...chapters[at], content: `${chapters[at].content}<p>雾</p>` };
      timed("dashboard (one chapter edited)", () =>
        dashboardFigures({ ...novel, chapters }, new Date()),
      );
    },
    options,
  );
  // Each chapter record keeps its last count: every run counts fresh copies.
  const fresh = (chapters: Novel["chapters"]) => chapters.map((chapter) => ({ ...chapter }));
  bench(
    "find a word that occurs",
    () => {
      const chapters = fresh(novel.chapters);
      timed("find (hits)", () => countInBook(chapters, "灯塔"));
    },
    options,
  );
  bench(
    "find a word that does not",
    () => {
      const chapters = fresh(novel.chapters);
      timed("find (no hit)", () => countInBook(chapters, "不存在的词"));
    },
    options,
  );
  bench(
    "find in chapters with entities",
    () => {
      const chapters = fresh(withEntities);
      timed("find (entities)", () => countInBook(chapters, "灯塔"));
    },
    options,
  );
  bench(
    "typing a word into the find field",
    async () => {
      const view = render(
        <StudioConsole
          workspace={workspace}
          novel={novel}
          updateNovel={() => true}
          updateData={() => {}}
          openChapter={() => {}}
          focusTarget={null}
          currentWorkspace={() => workspace}
          replaceWorkspace={() => {}}
          labRuns={new LabRuns()}
        />,
      );
      fireEvent.click(screen.getByRole("tab", { name: "编辑工具" }));
      const input = screen
        .getByText("查找", { selector: ".form-field > span" })
        .parentElement!.querySelector("input")!;
      const before = counted.runs;
      const started = performance.now();
      let typed = "";
      for (const key of "灯塔下的旧信") {
        typed += key;
        fireEvent.change(input, { target: { value: typed } });
      }
      const keysMs = performance.now() - started;
      await act(() => new Promise((resolve) => setTimeout(resolve, findDelayMs + 50)));
      typing.push(
        `typing 6 keys: ${keysMs.toFixed(1)} ms for the keys, ${counted.runs - before} count(s) of the book after the typing settled`,
      );
      view.unmount();
    },
    { iterations: 3, time: 0 },
  );
});
