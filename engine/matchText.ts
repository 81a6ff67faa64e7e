const ignoredForMatching = /[\s\p{P}\p{S}]/gu;

/**
 * The comparison form of names and titles: trimmed, lower-cased, without any
 * whitespace, punctuation or symbol characters. "林晚汐 ！" and "林晚汐" compare equal.
 */
export function normalizeMatchText(text: string): string {
  return text.trim().toLocaleLowerCase().replace(ignoredForMatching, "");
}
