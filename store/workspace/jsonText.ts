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

/**
 * Whether the JSON text nests objects and lists deeper than `outsideJsonDepth`
 * levels, read without parsing it: parsing five megabytes of "[[[…" held the
 * page for seconds before a walk of the result overflowed the stack.
 */
export function nestsTooDeep(text: string): boolean {
  let depth = 0;
  let inString = false;
  for (let index = 0; index < text.length; index += 1) {
    const code = text.charCodeAt(index);
    if (inString) {
      if (code === 0x5c)
        index += 1; // a backslash escapes the next character
      else if (code === 0x22) inString = false;
    } else if (code === 0x22) {
      inString = true;
    } else if (code === 0x5b || code === 0x7b) {
      depth += 1;
      if (depth > outsideJsonDepth) return true;
    } else if (code === 0x5d || code === 0x7d) {
      depth -= 1;
    }
  }
  return false;
}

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
