// The page's store modules as a page load gets them, for tests that save,
// mirror and load again over the real SQL bridge with fake timers.
import { vi } from "vitest";
import type { Workspace } from "../../workspace/types";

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
