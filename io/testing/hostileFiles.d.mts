/** Nested entity definitions: a document type's internal subset and the reference that expands it. */
export function entityBomb(levels?: number): { doctype: string; reference: string };
/** A DOCX whose only paragraph expands into 300 M characters. */
export function entityDocxBytes(): Uint8Array;
/** An EPUB whose reading order names one 200 KB page `times` times. */
export function spineEpubBytes(times?: number): Uint8Array;
/** A DOCX that shows one 2 MB picture in each of `paragraphs` paragraphs. */
export function pictureDocxBytes(paragraphs?: number): Uint8Array;
/** A valid PNG of `width` x `height` transparent pixels: small on disk, width x height x 4 bytes decoded. */
export function transparentPng(width: number, height: number): Uint8Array;
/** A DOCX that shows one PNG of 10,001 x 10,000 pixels: 400 MB once decoded. */
export function pixelDocxBytes(): Uint8Array;
