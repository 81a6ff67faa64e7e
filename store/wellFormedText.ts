// Files and the database hold no lone surrogate (one half of a pair cut in
// two, a "\ud800" in a hand-edited document): they keep U+FFFD in its place.
// Whatever compares a text with what such a store gives back compares this.

interface WellFormed {
  isWellFormed(): boolean;
  toWellFormed(): string;
}

/** The text with every lone surrogate as U+FFFD; the text itself when it has none. */
export function wellFormedText(text: string): string {
  const checked = text as unknown as WellFormed;
  return checked.isWellFormed() ? text : checked.toWellFormed();
}
