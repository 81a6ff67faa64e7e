// The large-novel benchmark's library: the 1,500-chapter document
// (bench/largeNovel.ts) stored whole in a fresh profile, as versions before the
// document was kept in pieces stored it (the document their page held, in the
// shape the page's load gives it), with the library's own settings.
import { openApp } from "../../e2e/lib/session.mjs";
import {
  firstStoredLibrary,
  passWelcome,
  storeWorkspace,
  storedWorkspace,
} from "../../e2e/lib/workspace.mjs";
import { withPageModules } from "./pageModules.mjs";

/** The 1,500-chapter document, built and normalised by the page's own modules. */
const largeDocument = () =>
  withPageModules(async (load) => {
    const { largeWorkspace } = await load("/bench/largeNovel.ts");
    const { readWorkspaceValue } = await load("/store/workspace/backup.ts");
    return JSON.stringify(readWorkspaceValue(largeWorkspace()));
  });

/** The novel's title on the shelf. */
export const largeNovelTitle = "长篇";

/**
 * Opens the program on a fresh profile holding the large novel: { app, payload }
 * (its stored text). `environment(profile)`: more environment for the program.
 */
export async function openLargeLibrary({ environment = () => ({}) } = {}) {
  const built = JSON.parse(await largeDocument());
  let app = await openApp();
  const { profile } = app;
  await passWelcome(app.browser);
  await firstStoredLibrary(profile);
  await app.close();
  const stored = storedWorkspace(profile);
  const payload = JSON.stringify({ ...stored, ...built, preferences: stored.preferences });
  storeWorkspace(profile, payload);
  // Read whole, as earlier versions stored it: far longer than a library in
  // pieces, and longer still on a busy machine.
  app = await openApp({ profile, env: environment(profile), workspaceTimeout: 300_000 });
  return { app, payload };
}
