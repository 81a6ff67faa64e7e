// Values shared by the store's page-side modules.

/** The database the SQL bridge opens for the page. */
export const databaseUrl = "sqlite:inkmeadow.db";

/**
 * The largest workspace document the back-end stores, joins or backs up, in
 * bytes (store/stored_document.h): and so the largest backup it writes.
 */
export const maxStoredDocumentBytes = 512 * 1024 * 1024;

/** Browser-storage entry of the workspace document in the browser build. */
export const workspaceStorageKey = "inkmeadow-workspace-v1";

/**
 * Most stage summaries a novel keeps, newest first: a stored list holding more
 * (a restored backup) is cut to them on load, since every one is checked for
 * freshness against the chapters it covers whenever summaries are read.
 */
export const MAX_CONTEXT_SUMMARIES = 50;

/** Target length of a new chapter; also replaces a missing target or a stored 3000 on load. */
export const defaultChapterTargetWords = 2200;

/** A new random UUID in its canonical lower-case form: the id of every new record. */
export function newId(): string {
  return crypto.randomUUID();
}
