// Opens the program on a profile whose sample library was grown while the
// program was closed: the window benchmarks' large novels.
import { freshProfile, openApp } from "../../e2e/lib/session.mjs";
import { rewriteStoredWorkspace } from "../../e2e/lib/workbench.mjs";
import { passWelcome } from "../../e2e/lib/workspace.mjs";

/**
 * Starts the program once on a fresh profile (which `prepare` sees first) so
 * that it stores the sample library, changes that library with `grow` and
 * opens the program on it again.
 */
export async function openGrownSample(grow, prepare = () => {}) {
  const profile = freshProfile();
  prepare(profile);
  const first = await openApp({ profile });
  await passWelcome(first.browser);
  await first.close();
  rewriteStoredWorkspace(profile, grow);
  return openApp({ profile });
}
