// Failure texts and the diagnostic log of the store's background work.

import { invoke } from "../../frame/ipc";

/**
 * The text of a failure: a rejected command's error text unchanged, else the
 * error's kind and message.
 */
export function failureText(error: unknown): string {
  if (typeof error === "string") return error;
  if (error instanceof Error) return `${error.name}: ${error.message}`;
  return String(error);
}

/** Writes an ERROR line to the diagnostic log; a failure to log is ignored. */
export async function logError(message: string): Promise<void> {
  try {
    await invoke("write_diagnostic_log", { level: "ERROR", message });
  } catch {
    // Nothing is left to report a broken log to.
  }
}
