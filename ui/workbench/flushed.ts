import { flushSync } from "react-dom";

/**
 * Runs a change of the root's state at once, so that the root's workspace
 * answers it on the next read. Outside React's render and commit phases (every
 * place the workbench calls it from) this is synchronous.
 */
export function flushed(change: () => void): void {
  flushSync(change);
}
