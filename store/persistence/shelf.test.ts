// The library's shelf stored with each save and read back before the
// document, through the program's real SQL bridge.

import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { RealSqlBridge } from "../testing/realSqlBridge";
import { chapter, novel, workspace } from "../workspace/testing/fixtures";
import type { Workspace } from "../workspace/types";
import { insertWorkspaceSql } from "./mirrorSql";
import { novelCard, readShelf } from "./shelf";
import { installBridgeShell } from "./testing/bridgeShell";
import { removeFakeShell } from "./testing/fakeShell";

let db: RealSqlBridge;

beforeEach(async () => {
  vi.resetModules();
  db = new RealSqlBridge();
  installBridgeShell(db, { write_auto_backup: () => ({}), write_diagnostic_log: () => null });
});

afterEach(async () => {
  removeFakeShell();
  await db.stop();
});

const longCover = `data:image/png;base64,${"A".repeat(4000)}`;
const library: Workspace = workspace(
  [
    novel("n1", {
      title: "长夜",
      author: "林岚",
      coverDataUrl: longCover,
      chapters: [
        chapter("c1", 1, { status: "done" }),
        chapter("c2", 2, { status: "writing" }),
        chapter("c3", 3, { status: "done" }),
      ],
    }),
    novel("n2", { title: "短篇", coverDataUrl: "data:image/png;base64,AA", archived: true }),
  ],
  {
    preferences: {
      theme: "dark",
      autoBackupMinutes: 5,
      maxAutoBackups: 10,
      onboardingComplete: true,
    },
  },
);

async function save(document: Workspace): Promise<void> {
  const persistence = await import("./workspacePersistence");
  await persistence.loadWorkspace(document);
  await persistence.saveWorkspace(document);
}

describe("the library's shelf", () => {
  it("is stored with each save and reads back as the novels' cards, covers included", async () => {
    await save(library);
    const shelf = await readShelf(db);
    expect(shelf).toEqual({ novels: library.novels.map(novelCard), onboardingComplete: true });
    expect(shelf?.novels[0]).toMatchObject({
      chapterCount: 3,
      doneCount: 2,
      coverDataUrl: longCover,
    });
    // The long cover is kept once, as the document's piece.
    const [{ n }] = await db.select<{ n: number }>(
      "SELECT count(*) AS n FROM workspace_state WHERE instr(shelf, 'AAAA') > 0",
    );
    expect(n).toBe(0);
  });

  it("is none for a document stored whole, or for a save it was not stored with", async () => {
    await db.execute(insertWorkspaceSql, [JSON.stringify(library), "2026-01-01T00:00:00.000Z"]);
    expect(await readShelf(db)).toBeNull();
    await save(library);
    expect(await readShelf(db)).not.toBeNull();
    await db.execute("UPDATE workspace_state SET updated_at = 'another save'");
    expect(await readShelf(db)).toBeNull();
  });
});
