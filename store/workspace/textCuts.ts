// Cuts of author and model text that never split a character. Lengths still
// count UTF-16 code units, as every length of the page does; a character
// outside the Basic Multilingual Plane (an emoji, a rare CJK character) that
// straddles a cut is left out whole instead of leaving half of it behind. A
// lone half would make the text malformed for every reader after the page.

const isHigh = (code: number) => code >= 0xd800 && code <= 0xdbff;
const isLow = (code: number) => code >= 0xdc00 && code <= 0xdfff;

/** True when `index` falls between the two halves of one character. */
export function splitsPair(text: string, index: number): boolean {
  return (
    index > 0 &&
    index < text.length &&
    isHigh(text.charCodeAt(index - 1)) &&
    isLow(text.charCodeAt(index))
  );
}

/**
 * `text.slice(start, end)` with both ends moved inward to whole characters.
 * Negative positions count from the end, as with `slice`.
 */
export function sliceText(text: string, start = 0, end = text.length): string {
  const length = text.length;
  let from = start < 0 ? Math.max(0, length + start) : Math.min(start, length);
  let to = end < 0 ? Math.max(0, length + end) : Math.min(end, length);
  if (splitsPair(text, from)) from += 1;
  if (splitsPair(text, to)) to -= 1;
  return to > from ? text.slice(from, to) : "";
}

/** At most the first `units` code units of the text, ending on a whole character. */
export function headText(text: string, units: number): string {
  return sliceText(text, 0, Math.max(0, units));
}

/** At most the last `units` code units of the text, starting on a whole character. */
export function tailText(text: string, units: number): string {
  return units <= 0 ? "" : sliceText(text, -units);
}
