/** Repeatable Chinese filler text: the same seed gives the same text. */
export function sampleText(length: number, seed: number): string;
