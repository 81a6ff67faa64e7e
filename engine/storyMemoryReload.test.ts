// Stage summaries saved and loaded again through the program's own SQL bridge
// on a real SQLite file: what the load fills into a record the page made
// without it must not count as a change of the summary's source.
import { describe, expect, it } from "vitest";
import {
  freshStoreModules,
  realStorePage,
  saveAndMirror,
} from "../store/persistence/testing/storePage";
import { createSampleNovel } from "../store/workspace/sampleNovel";
import { workspace } from "../store/workspace/testing/fixtures";
import { buildLongformContext } from "./contextBuilder";
import { memoryHealthCounts } from "./consistency";
import { rebuildStageSummaries } from "./storyMemory";

const page = realStorePage();

describe("stage summaries across a restart", () => {
  it("stay fresh when nothing changed, for chapters made without a pacing", async () => {
    // The first start's sample novel, as the workbench's new chapters, the
    // planner's and the agent's: chapters without a pacing, which the load
    // reads as the slow pacing.
    const made = rebuildStageSummaries(createSampleNovel());
    expect(made.chapters.every((chapter) => chapter.pacing === undefined)).toBe(true);
    expect(memoryHealthCounts(made)).toMatchObject({ freshSummaries: 1, staleSummaries: 0 });

    await page.store.persistence.loadWorkspace(workspace([]));
    await saveAndMirror(page.store, workspace([made]));
    page.store = await freshStoreModules();
    const [loaded] = (await page.store.persistence.loadWorkspace(workspace([]))).novels;

    expect(loaded.chapters.map((chapter) => chapter.pacing)).toEqual(["slow", "slow", "slow"]);
    expect(memoryHealthCounts(loaded)).toMatchObject({
      freshSummaries: 1,
      staleSummaries: 0,
      warnings: 0,
    });
    const stages = buildLongformContext(loaded, loaded.chapters[2]).sections.find(
      (section) => section.key === "stages",
    );
    expect(stages?.text).toContain("- 第1-1章：第1章：沈砚");
  }, 20_000);
});
