// The page asks for the stored library as its entry script starts, before the
// main module and the first render, so that the back-end reads it while the
// page's modules load and the first frame usually shows the author's library
// (a slower read shows the library's empty frame until it arrives). The
// store's modules come in directly (not through ./services, whose other
// subsystems would then load with the entry script).
import { isDesktopShell } from "../../frame/desktop";
import { openedAtStart } from "../../store/persistence/connection";
import { readShelf, type Shelf } from "../../store/persistence/shelf";
import { loadWorkspace } from "../../store/persistence/workspacePersistence";
import { databaseUrl } from "../../store/workspace/constants";
import { createInitialWorkspace } from "../../store/workspace/initialWorkspace";
import type { Workspace } from "../../store/workspace/types";
import { loadAtStart, shelfAtStart } from "./session";

/**
 * The longest the first render waits for the stored library: a library read
 * this quickly is in the first frame; a longer read (a very long novel) shows
 * the library's frame without any novel until it arrives, so the page stays
 * blank at most this much longer.
 */
export const firstRenderWaitMs = 150;

/**
 * Starts the one start-up read of the library's shelf, then the one start-up
 * load of the stored library (or joins them when they have started): the
 * shelf's small answer comes first, and the library shows from it while the
 * whole document is read.
 */
export function beginStartupLoad(): Promise<Workspace> {
  beginShelfRead();
  return loadAtStart(() => loadWorkspace(createInitialWorkspace));
}

/** The start-up read of the shelf (null outside the desktop application, or without one). */
export function beginShelfRead(): Promise<Shelf | null> {
  return shelfAtStart(async () =>
    isDesktopShell() ? readShelf(openedAtStart(databaseUrl)) : null,
  );
}

/**
 * Resolves once the start-up load has settled (whatever the outcome: the root
 * reports a failure), a shelf to show has arrived, or `limitMs` have passed.
 */
export function startLoadBeforeFirstRender(limitMs = firstRenderWaitMs): Promise<void> {
  const load = beginStartupLoad();
  return new Promise((resolve) => {
    const timer = setTimeout(resolve, limitMs);
    const done = () => {
      clearTimeout(timer);
      resolve();
    };
    load.then(done, done);
    void beginShelfRead().then((shelf) => {
      if (shelf) done();
    });
  });
}
