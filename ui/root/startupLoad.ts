// The page asks for the stored library as soon as its main module runs, before
// the first render, so that the first frame already shows the author's library
// instead of the initial document that a slower load replaces later.
import * as services from "./services";
import { loadAtStart } from "./session";

/**
 * The longest the first render waits for the stored library: a library read
 * this quickly is in the first frame; a longer read (a very long novel) shows
 * the initial document first, as before, so the page stays blank at most this
 * much longer.
 */
export const firstRenderWaitMs = 150;

/**
 * Starts the start-up load and resolves once it has settled (whatever the
 * outcome: the root reports a failure) or `limitMs` have passed.
 */
export function startLoadBeforeFirstRender(limitMs = firstRenderWaitMs): Promise<void> {
  const load = loadAtStart(() => services.loadWorkspace(services.createInitialWorkspace()));
  return new Promise((resolve) => {
    const timer = setTimeout(resolve, limitMs);
    const done = () => {
      clearTimeout(timer);
      resolve();
    };
    load.then(done, done);
  });
}
