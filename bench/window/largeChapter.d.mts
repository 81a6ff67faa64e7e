/** Chapter HTML of `length` characters in paragraphs of 150. */
export function chapterHtml(length: number, seed: number): string;
