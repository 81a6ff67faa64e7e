// Whether the stored workspace document has been read in this page load. Until
// it has, the desktop build saves nothing, so a document the page could not
// read is never overwritten by the initial one; the root shows `message`.

export type WorkspaceLoadState = "pending" | "loaded" | "failed";

export interface WorkspaceLoadStatus {
  state: WorkspaceLoadState;
  /** For the author when loading failed, else null. */
  message: string | null;
  /** True when loading failed on the stored document itself: it cannot be read. */
  unreadable?: boolean;
}

let status: WorkspaceLoadStatus = { state: "pending", message: null };
const listeners = new Set<(status: WorkspaceLoadStatus) => void>();

export function getWorkspaceLoadStatus(): WorkspaceLoadStatus {
  return status;
}

/** Calls `listener` on every change; returns the function that stops it. */
export function subscribeWorkspaceLoadStatus(
  listener: (status: WorkspaceLoadStatus) => void,
): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

export function setWorkspaceLoadStatus(next: WorkspaceLoadStatus): void {
  status = next;
  for (const listener of listeners) listener(status);
}
