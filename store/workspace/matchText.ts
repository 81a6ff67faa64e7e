const ignoredForMatching = /[\s\p{P}\p{S}]/gu;

/**
 * Text that is its own comparison form in every locale: Chinese characters,
 * lower-case ASCII letters and digits, none of them cased in any locale nor
 * whitespace, punctuation or a symbol.
 */
const ownComparisonForm = /^[0-9a-z\u4e00-\u9fff]*$/;

/**
 * The comparison form of names and titles: trimmed, lower-cased, without any
 * whitespace, punctuation or symbol characters. "林晚汐 ！" and "林晚汐" compare equal.
 */
export function normalizeMatchText(text: string): string {
  // Most names and titles are plain Chinese. They skip the Unicode tables of
  // `ignoredForMatching`, whose first use takes the page milliseconds while it
  // turns the stored library into its first frame (foreshadow titles). What
  // is no text (a damaged record) fails below as it always did.
  if (typeof text === "string" && ownComparisonForm.test(text)) return text;
  return text.trim().toLocaleLowerCase().replace(ignoredForMatching, "");
}
