import { runInSlices } from "../persistence/slices";
import { parseOutsideJsonSteps } from "./jsonPieces";
import { normalizeWorkspaceSteps } from "./normalize";
import { finish, type Steps } from "./steps";
import type { Workspace } from "./types";

export const invalidWorkspaceBackupMessage = "Invalid workspace backup";

/**
 * Reads a workspace backup text, whole or in consecutive parts (lone
 * surrogates read as U+FFFD), a slice at a time, giving the page back between
 * the slices. Fails with the JSON parser's error on text that is not JSON,
 * with "JSON nested deeper than 256 levels" on a text nested deeper, and with
 * "Invalid workspace backup" on a value that has no `novels` list.
 */
export async function parseWorkspaceBackup(text: string | readonly string[]): Promise<Workspace> {
  return (await runInSlices(parseWorkspaceBackupSteps(text))).value;
}

function* parseWorkspaceBackupSteps(text: string | readonly string[]): Steps<Workspace> {
  return yield* readWorkspaceValueSteps(yield* parseOutsideJsonSteps(text));
}

/** The workspace of a parsed backup or stored document, normalised; fails as `parseWorkspaceBackup`. */
export function readWorkspaceValue(value: unknown): Workspace {
  return finish(readWorkspaceValueSteps(value));
}

/** `readWorkspaceValue` a record at a time (steps.ts). */
export function* readWorkspaceValueSteps(value: unknown): Steps<Workspace> {
  if (
    typeof value !== "object" ||
    value === null ||
    Array.isArray(value) ||
    !Array.isArray((value as { novels?: unknown }).novels)
  ) {
    throw new Error(invalidWorkspaceBackupMessage);
  }
  return yield* normalizeWorkspaceSteps(value);
}
