// Opens the program on a profile whose sample library was grown while the
// program was closed: the window benchmarks' large novels.
import { freshProfile, openApp } from "../../e2e/lib/session.mjs";
import { rewriteStoredWorkspace } from "../../e2e/lib/workbench.mjs";
import { passWelcome } from "../../e2e/lib/workspace.mjs";

/**
 * Starts the program once on a fresh profile (which `prepare` sees first) so
 * that it stores the sample library, changes that library with `grow` and
 * opens the program on it again, waiting until it has read the grown library
 * (a long novel on a busy machine takes longer than a test's library).
 */
export async function openGrownSample(grow, prepare = () => {}) {
  const profile = freshProfile();
  prepare(profile);
  const first = await openApp({ profile });
  await passWelcome(first.browser);
  await first.close();
  rewriteStoredWorkspace(profile, grow);
  const app = await openApp({ profile, waitForWorkspace: false });
  await app.browser.waitUntil(
    () =>
      app.browser.execute(
        () => document.querySelector(".desktop-frame")?.getAttribute("aria-busy") === "false",
      ),
    { timeout: 180_000, interval: 200, timeoutMsg: "the grown library did not load" },
  );
  return app;
}
