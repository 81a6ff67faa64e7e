// The window benchmarks that grow the sample library while the program runs:
// the program opened once on a fresh profile whose sample library is stored,
// then the stored library rewritten and the page loaded again on it.
import { after, before } from "node:test";
import { openApp } from "../../e2e/lib/session.mjs";
import { rewriteStoredWorkspace } from "../../e2e/lib/workbench.mjs";
import { firstStoredLibrary, passWelcome } from "../../e2e/lib/workspace.mjs";

/**
 * Registers the test file's hooks that open the program on a stored sample
 * library and close it afterwards; answers a holder whose `app` is the open
 * program once the tests run.
 */
export function storedSampleApp() {
  const opened = { app: null };
  before(async () => {
    opened.app = await openApp();
    await passWelcome(opened.app.browser);
    await firstStoredLibrary(opened.app.profile);
  });
  after(() => opened.app?.close());
  return opened;
}

/**
 * Rewrites the stored library with `grow` and loads the page on `section`,
 * waiting until `selector` is shown (a large library takes a while to read).
 */
export async function showGrown(app, grow, section, selector) {
  rewriteStoredWorkspace(app.profile, grow);
  await app.browser.url(`app://localhost/index.html?screen=workspace&section=${section}`);
  await app.browser.waitUntil(
    () => app.browser.execute((selector) => document.querySelector(selector) !== null, selector),
    { timeout: 60_000, timeoutMsg: `the grown library did not show ${selector}` },
  );
}

/** The workspace with its first novel given `fields` (its chapters among them), the first chapter open. */
export function withFirstNovel(workspace, fields) {
  const [novel, ...others] = workspace.novels;
  return {
    ...workspace,
    activeChapterId: fields.chapters[0].id,
    novels: [{ ...novel, ...fields }, ...others],
  };
}

/** Switches the studio console shown to its tab `label`. */
export function showStudioTab(browser, label) {
  return browser.execute(
    (label) =>
      Array.from(document.querySelectorAll(".studio-tabs button"))
        .find((button) => button.textContent.trim() === label)
        .click(),
    label,
  );
}
