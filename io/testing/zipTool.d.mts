/**
 * A ZIP archive of the given files packed by the zip tool, in the given order;
 * `stored` names are written without compression, the rest deflated at `level`;
 * with a `password`, every entry is encrypted with it.
 */
export function zipWithTool(
  files: Record<string, string | Uint8Array>,
  options?: { stored?: string[]; level?: number; password?: string },
): Uint8Array;
