// What the import wizard needs of the page and the store: reading a file into
// a draft, and appending the draft's novels to the stored workspace. The
// running document's pending save is written first and its further saves are
// held while the import writes and the page reloads, so a save that was
// waiting can never overwrite the import.
import { createInitialWorkspace } from "../store/workspace";
import { flushMirrorSync } from "../store/persistence/mirror";
import { runInSlices } from "../store/persistence/slices";
import { loadWorkspace, saveWorkspace } from "../store/persistence/workspacePersistence";
import type { EntityMapping, ImportRelationshipDraft } from "./entityMapping";
import type { ImportRead } from "./importDraft";
import type { ImportDraft } from "./importDraftTypes";
import type { ImportMode } from "./importOutput";

/**
 * What an import needs of the page's running document, which lives above this
 * module: `hold` stores its pending change and stops its saves until the page
 * reloads, and rejects when that change could not be stored (nothing is then
 * read back over it); `release` lets it save again when the import fails.
 */
export interface RunningDocument {
  hold(): Promise<void>;
  release(): void;
}

/** What the author settled in the wizard: the corrected draft, the name mappings, the relationships to add and the kind of import. */
export interface ImportChoices {
  draft: ImportDraft;
  mappings: EntityMapping[];
  relationships: ImportRelationshipDraft[];
  mode: ImportMode;
}

export interface WizardServices {
  /** Reads a chosen file into the wizard's draft; `signal` gives the read up. */
  readImportFile(file: File, signal: AbortSignal): Promise<ImportRead>;
  /** Appends the novels built from the author's choices to the stored workspace; answers how many. */
  writeImport(choices: ImportChoices): Promise<number>;
  reload(): void;
}

/**
 * The stored workspace with the import's novels appended, saved around the
 * running document. The novels are built a slice at a time, the page painting
 * in between (the wizard, busy, changes nothing they are built from).
 */
export async function writeImportToStore(
  state: ImportChoices,
  running: RunningDocument,
): Promise<number> {
  const { importOutputSteps, appendImportedNovels } = await import("./importOutput");
  const { value: novels } = await runInSlices(
    importOutputSteps(state.draft, state.mappings, state.relationships, {
      mode: state.mode,
      sourceLabel: state.draft.fileName,
    }),
  );
  await running.hold();
  try {
    const stored = await loadWorkspace(createInitialWorkspace());
    await saveWorkspace(appendImportedNovels(stored, novels));
  } catch (error) {
    running.release();
    throw error;
  }
  // The tables the search reads follow the stored document before the page reloads.
  await flushMirrorSync();
  return novels.length;
}

/** The wizard reading real files and writing into the store around `running`. */
export function storeWizardServices(running: RunningDocument): WizardServices {
  return {
    readImportFile: async (file, signal) =>
      (await import("./importOffPage")).readImportOffPage(file, signal),
    writeImport: (state) => writeImportToStore(state, running),
    reload: () => window.location.reload(),
  };
}
