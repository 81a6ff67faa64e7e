// A long file the back-end reads for the page (a backup, the sync folder's
// latest push: tens of megabytes) taken a slice at a time: one answer of the
// whole text would be converted in one go on the window's thread and parsed
// in one task of the page. The back-end checks the whole file with the first
// slice and refuses a later one when the file was replaced in between.

import { invoke } from "../frame/ipc";

/** One slice as the back-end answers it. */
interface FileSlice {
  text: string;
  /** Where the next slice begins; null after the last one. */
  next: number | null;
  /** The file read, handed back with the next slice's request. */
  file: string;
}

/**
 * The text `command` reads with `args`, in consecutive parts (one per
 * slice). Rejects with the command's text.
 */
export async function readFileSlices(
  command: string,
  args: Record<string, unknown>,
): Promise<string[]> {
  const parts: string[] = [];
  let slice = await invoke<FileSlice>(command, { ...args, from: 0 });
  parts.push(slice.text);
  while (slice.next !== null) {
    slice = await invoke<FileSlice>(command, { ...args, from: slice.next, file: slice.file });
    parts.push(slice.text);
  }
  return parts;
}
