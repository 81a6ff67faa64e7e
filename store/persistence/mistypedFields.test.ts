// The table mirror of a restored document whose novel or workspace fields, or
// the parts of a chapter, hold values of other types, on a real SQLite file
// through the program's own SQL bridge: every run succeeds.

import { describe, expect, it } from "vitest";
import { workspace } from "../workspace/testing/fixtures";
import { mistypedCases, restoredWith } from "./testing/mistypedFields";
import { realStorePage, saveAndMirror } from "./testing/storePage";

const page = realStorePage();

describe("the mirror of a restored document whose fields are of another type", () => {
  it.each(mistypedCases)(
    "%s given %s",
    async (_name, _value, path, value) => {
      const document = restoredWith(path, value);
      await page.store.persistence.loadWorkspace(workspace([]));
      await saveAndMirror(page.store, document);
      // A failed run leaves the tables as they were and records its error.
      const failed = await page.db.select(
        "SELECT name FROM sqlite_master WHERE name = 'sync_diagnostics'",
      );
      expect(
        failed.length > 0 ? await page.db.select("SELECT error_text FROM sync_diagnostics") : [],
      ).toEqual([]);
      const novels = await page.db.select<{ id: unknown; title: unknown }>(
        "SELECT id, title FROM novels",
      );
      expect(novels).toEqual([{ id: document.novels[0].id, title: document.novels[0].title }]);
      expect(await page.db.select("SELECT count(*) AS n FROM chapters")).toEqual([{ n: 2 }]);
    },
    20_000,
  );
});
