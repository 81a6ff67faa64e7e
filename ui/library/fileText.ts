// A chosen file's text, read a slice of its bytes at a time and answered in
// parts: Blob.text() decodes the whole file in one task of the page, and
// joining the parts into one text would take as long (a second or more for a
// backup of tens of megabytes).

/** Bytes decoded in one task. */
export const bytesPerSlice = 1 << 20;

/**
 * The text of `file` as Blob.text() reads it (UTF-8, a BOM dropped, bad bytes
 * as U+FFFD), in consecutive parts.
 */
export async function readFileTextParts(file: Blob): Promise<string[]> {
  const decoder = new TextDecoder();
  const parts: string[] = [];
  // An empty file is read as well: as with Blob.text(), the answer comes in a
  // later task, never within the change event that chose the file (a message
  // shown there would hold that event until it is answered).
  let start = 0;
  do {
    const bytes = await file.slice(start, start + bytesPerSlice).arrayBuffer();
    parts.push(decoder.decode(bytes, { stream: true }));
    start += bytesPerSlice;
  } while (start < file.size);
  parts.push(decoder.decode());
  return parts;
}
