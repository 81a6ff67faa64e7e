// A story-fact draft applied, saved, mirrored and loaded again through the
// program's own SQL bridge on a real SQLite file.
import { describe, expect, it } from "vitest";
import {
  freshStoreModules,
  realStorePage,
  saveAndMirror,
} from "../store/persistence/testing/storePage";
import { chapter, novel, workspace } from "../store/workspace/testing/fixtures";
import { localIntelligenceDraft } from "./fallbacks";
import { applyIntelligenceDraft } from "./storyFactDraft";

const page = realStorePage();

const noDiagnostics = async () =>
  expect(
    await page.db.select("SELECT name FROM sqlite_master WHERE name = 'sync_diagnostics'"),
  ).toEqual([]);

describe("a story-fact draft on a real database", () => {
  it("saves and reloads a chapter whose summary cut falls inside an emoji", async () => {
    // 219 characters, then an emoji across units 219 and 220: the 220-unit
    // summary of the local story-fact draft ends right inside it.
    const text = `${"雾".repeat(219)}😀潮`;
    const source = novel("n1", { chapters: [chapter("c1", 1, { content: `<p>${text}</p>` })] });
    const draft = localIntelligenceDraft(source, source.chapters[0]);
    const withDraft = {
      ...source,
      chapters: [{ ...source.chapters[0], intelligenceDraft: draft }],
    };
    const applied = applyIntelligenceDraft(withDraft, "c1", {
      now: () => "2026-03-03T03:03:03.000Z",
      makeId: () => "new-record",
    });

    await page.store.persistence.loadWorkspace(workspace([]));
    await saveAndMirror(page.store, workspace([applied!.novel]));
    await noDiagnostics();
    page.store = await freshStoreModules();
    const reloaded = await page.store.persistence.loadWorkspace(workspace([]));
    expect(reloaded.novels[0].chapters[0].summary).toBe("雾".repeat(219));
  }, 20_000);
});
