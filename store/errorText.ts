/** The text of a failure for a status line: an Error's message, a back-end rejection's own text. */
export function errorText(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}
