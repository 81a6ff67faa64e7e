// Tags of chapter HTML, for code that reads the text between them.

/**
 * Every tag: a `<` up to the next `>`, never across another `<`. A text of
 * many `<` and no `>` (a hostile or broken backup's chapter) is then read in
 * one pass, where `<[^>]*>` reads on from every `<` to the end of the text
 * and takes as long as the square of its length (seconds for 40,000 of them).
 */
export const anyTag = /<[^<>]*>/g;

/**
 * The characters behind the entities the editor writes into a text: `&nbsp;`
 * (a space), `&lt;`, `&gt;`, the quotes a text import writes (`&quot;`,
 * `&#39;`) and, last, `&amp;`, so that a typed "&lt;" stays as typed. Text
 * for a reader (the author or a model), not for HTML.
 */
export function decodeTextEntities(text: string): string {
  // Most chapter text holds none: the passes below are then skipped.
  if (!text.includes("&")) return text;
  return text
    .replace(/&nbsp;/g, " ")
    .replace(/&lt;/g, "<")
    .replace(/&gt;/g, ">")
    .replace(/&quot;/g, '"')
    .replace(/&#39;/g, "'")
    .replace(/&amp;/g, "&");
}
