// What the AI-first shell and the application root share while the page runs:
// one load of the stored workspace at start, the root's saving, which the
// shell flushes and holds before it writes the document itself and reloads,
// and the root's model choice, which the shell's navigation shows.
import type { Shelf } from "../../store/persistence/shelf";
import type { Workspace } from "../../store/workspace/types";

let startLoad: Promise<Workspace> | null = null;
let startLoaded: Workspace | null = null;

/**
 * The one start-up load. Both the shell and the root wait for the same call, so
 * a first start stores one initial document, not two different ones.
 */
export function loadAtStart(load: () => Promise<Workspace>): Promise<Workspace> {
  if (!startLoad) {
    const loading = load();
    startLoad = loading;
    loading.then(
      (workspace) => {
        if (startLoad === loading) startLoaded = workspace;
      },
      () => {},
    );
  }
  return startLoad;
}

/** The start-up load's document once it has arrived (null before, or when it failed). */
export function loadedAtStart(): Workspace | null {
  return startLoaded;
}

let startShelf: Promise<Shelf | null> | null = null;
let startShelfRead: Shelf | null = null;

/**
 * The one start-up read of the library's shelf (what the library shows of
 * each novel), which the root shows while the whole document is read.
 */
export function shelfAtStart(read: () => Promise<Shelf | null>): Promise<Shelf | null> {
  if (!startShelf) {
    const reading = read().catch(() => null);
    startShelf = reading;
    void reading.then((shelf) => {
      if (startShelf === reading) startShelfRead = shelf;
    });
  }
  return startShelf;
}

/** The start-up shelf once it has arrived (null before, or without one). */
export function shelfReadAtStart(): Shelf | null {
  return startShelfRead;
}

export interface RootLink {
  /**
   * Writes the root's pending change now and waits for its saves; rejects when
   * the root's document could not be stored, so that nothing read back from
   * the store replaces it.
   */
  flush(): Promise<void>;
  /** Stops the root's saves until the page reloads (or `release`). */
  hold(): void;
  release(): void;
  /** Applies a change to the root's document as a patch operation would. */
  update(change: (workspace: Workspace) => Workspace): void;
}

let rootLink: RootLink | null = null;

export function connectRoot(link: RootLink): () => void {
  rootLink = link;
  return () => {
    if (rootLink === link) rootLink = null;
  };
}

/**
 * Before a "save then reload": the root's last edits reach the store first,
 * and nothing the root saves afterwards can overwrite the new document.
 */
export async function prepareForReload(): Promise<void> {
  const link = rootLink;
  if (!link) return;
  await link.flush();
  link.hold();
}

/**
 * Before the stored library is replaced from below (a snapshot restore, after
 * which the page reloads): the root's last change is stored when it can be
 * (a database that takes no writes any more is what a restore repairs, and its
 * safety copy keeps what was stored), and nothing the root saves afterwards
 * reaches the replaced database.
 */
export async function holdRootForReplacement(): Promise<void> {
  const link = rootLink;
  if (!link) return;
  try {
    await link.flush();
  } catch {
    // Stored or not, the restore goes on: it is the way out of a broken store.
  }
  link.hold();
}

/** Undoes `prepareForReload` or `holdRootForReplacement` when the page stays. */
export function abandonReload(): void {
  rootLink?.release();
}

export async function flushRoot(): Promise<void> {
  await rootLink?.flush();
}

export function updateRoot(change: (workspace: Workspace) => Workspace): void {
  rootLink?.update(change);
}

/** What the shell shows of the root's document beside it: the model in use. */
export type RootModels = Pick<Workspace, "aiProviders" | "activeProviderId">;

const modelListeners = new Set<(models: RootModels) => void>();

/** The root tells the shell its providers whenever they or the choice among them change. */
export function announceRootModels(models: RootModels): void {
  for (const listener of modelListeners) listener(models);
}

export function onRootModels(listener: (models: RootModels) => void): () => void {
  modelListeners.add(listener);
  return () => {
    modelListeners.delete(listener);
  };
}

/** Forgets the start-up load; only for tests that mount the page again. */
export function resetSessionForTests(): void {
  startLoad = null;
  startLoaded = null;
  startShelf = null;
  startShelfRead = null;
  rootLink = null;
  modelListeners.clear();
}
