// What the update controls remember while the settings page is closed: the
// last update status and whether a check or an install is under way. A check
// or an install outlives the page it was started on; the page opened again
// shows its status and its message, and starts no second one beside it.
import type { UpdateStatus } from "./updateScreens";

export interface UpdateSnapshot {
  status: UpdateStatus | null;
  /** A check or an install runs, or an installer has started and the program is ending. */
  busy: boolean;
}

let snapshot: UpdateSnapshot = { status: null, busy: false };
const listeners = new Set<() => void>();

/** The open page's status line; null while the settings page is closed. */
let statusLine: ((text: string) => void) | null = null;
/** The last message of an update operation, and whether no page has shown it yet. */
let lastMessage: string | null = null;
let unseen = false;

export function updateSnapshot(): UpdateSnapshot {
  return snapshot;
}

export function subscribeUpdates(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

export function publishUpdates(next: Partial<UpdateSnapshot>): void {
  snapshot = { ...snapshot, ...next };
  for (const listener of listeners) listener();
}

/** Shows `text` on the open page's status line, or on the next page that opens. */
export function showUpdateMessage(text: string): void {
  lastMessage = text;
  unseen = statusLine === null;
  statusLine?.(text);
}

/**
 * Gives the update operations the status line of the page that opened; the
 * message of an operation that runs, or that ended while no page was open, is
 * shown on it at once. Answers the function that takes it back.
 */
export function attachStatusLine(line: (text: string) => void): () => void {
  statusLine = line;
  if (lastMessage !== null && (snapshot.busy || unseen)) line(lastMessage);
  unseen = false;
  return () => {
    if (statusLine === line) statusLine = null;
  };
}
