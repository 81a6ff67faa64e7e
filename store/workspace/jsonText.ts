// JSON text from outside the program (a backup, a package, the sync folder)
// may hold half of a UTF-16 surrogate pair as an escape ("\ud840": a title cut
// inside a character by another tool). Parsed as it is, the half would stay in
// the document, JSON.stringify would write it back, and the back-end, whose
// parser accepts only Unicode, would refuse every backup of the document.

/**
 * Levels of objects and lists a text from outside may nest ("[]" is one), as
 * the back-end allows: no document the program writes comes near it.
 */
export const outsideJsonDepth = 256;

/** The refusal of a text nested deeper, in the back-end's words. */
export const tooDeepText = `JSON nested deeper than ${outsideJsonDepth} levels`;

/** An escaped pair, an escaped lone half, or an escaped backslash (skipped as a whole). */
const escapes =
  /\\u[dD][89abAB][0-9a-fA-F]{2}\\u[dD][c-fC-F][0-9a-fA-F]{2}|\\u[dD][89a-fA-F][0-9a-fA-F]{2}|\\\\/g;
const anySurrogateEscape = /\\u[dD][89a-fA-F]/;

/** The JSON text with every escape of a lone surrogate written as U+FFFD ("\ufffd"). */
export function mendLoneSurrogateEscapes(text: string): string {
  if (!anySurrogateEscape.test(text)) return text;
  return text.replace(escapes, (escape) => (escape.length === 6 ? "\\ufffd" : escape));
}

/** JSON.parse of outside text, no lone surrogate kept. */
export function parseOutsideJson(text: string): unknown {
  return JSON.parse(mendLoneSurrogateEscapes(text));
}
