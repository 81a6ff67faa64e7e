// The page's store modules as a page load gets them, for tests that save,
// mirror and load again over the real SQL bridge with fake timers.
import { afterEach, beforeEach, vi } from "vitest";
import { RealSqlBridge } from "../../testing/realSqlBridge";
import type { Workspace } from "../../workspace/types";
import { installBridgeShell } from "./bridgeShell";
import { removeFakeShell } from "./fakeShell";

export interface StoreModules {
  persistence: typeof import("../workspacePersistence");
  mirror: typeof import("../mirror");
}

/** Starts a page load afresh: a run still waiting is lost, the store's modules forget what they knew. */
export async function freshStoreModules(): Promise<StoreModules> {
  vi.clearAllTimers();
  vi.resetModules();
  return {
    persistence: await import("../workspacePersistence"),
    mirror: await import("../mirror"),
  };
}

/** Saves the document and waits for the mirror run that the save schedules. */
export async function saveAndMirror(store: StoreModules, document: Workspace): Promise<void> {
  await store.persistence.saveWorkspace(document);
  await vi.advanceTimersByTimeAsync(3500);
  await store.mirror.mirrorRunsSettled();
}

/**
 * Registers the hooks of a test file that saves, mirrors and loads again on a
 * real SQLite file: before each test the store's modules afresh, a bridge of
 * its own and fake timers; after it the bridge stopped. Answers the holder of
 * the test's modules and bridge.
 */
export function realStorePage(): { store: StoreModules; db: RealSqlBridge } {
  const page = {} as { store: StoreModules; db: RealSqlBridge };
  beforeEach(async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
    page.store = await freshStoreModules();
    page.db = new RealSqlBridge();
    installBridgeShell(page.db, {
      write_auto_backup: () => ({}),
      write_diagnostic_log: () => null,
    });
  });
  afterEach(async () => {
    vi.useRealTimers();
    removeFakeShell();
    await page.db.stop();
  });
  return page;
}
