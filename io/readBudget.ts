// What one read of an imported document may produce. The archive's own caps
// bound the bytes inflated, not the work done per reference: a page named
// many times in a spine, or one picture shown in thousands of paragraphs,
// costs once in the archive and again at every reference. Every reference is
// therefore counted here against the size of what the read makes, and the read
// is refused as soon as it would pass a limit.
import { readLimitMessages } from "./importMessages";

export interface ReadLimits {
  /** Characters of the chapters' HTML, embedded pictures not included. */
  characters: number;
  /** Pictures embedded, each reference counted. */
  pictures: number;
  /** Bytes of the pictures embedded, each reference counted. */
  pictureBytes: number;
  /** Entries of an EPUB's reading order. */
  spineEntries: number;
}

/**
 * Far above a real book: a 1,500-chapter novel of 3,000 characters a chapter
 * is 4.5 M characters, and its EPUB has one or two pages a chapter.
 */
export const defaultReadLimits: ReadLimits = {
  characters: 50_000_000,
  pictures: 5_000,
  pictureBytes: 128 * 1024 * 1024,
  spineEntries: 10_000,
};

export class ReadBudget {
  private characters = 0;
  private pictures = 0;
  private pictureBytes = 0;

  constructor(readonly limits: ReadLimits = defaultReadLimits) {}

  /** Counts `count` characters of output. */
  addCharacters(count: number): void {
    this.characters += count;
    if (this.characters > this.limits.characters)
      throw new Error(readLimitMessages.characters(this.limits.characters));
  }

  /** Counts one more embedded picture of `bytes` bytes. */
  addPicture(bytes: number): void {
    this.pictures += 1;
    this.pictureBytes += bytes;
    if (this.pictures > this.limits.pictures)
      throw new Error(readLimitMessages.pictures(this.limits.pictures));
    if (this.pictureBytes > this.limits.pictureBytes)
      throw new Error(readLimitMessages.pictureBytes(this.limits.pictureBytes));
  }

  checkSpine(entries: number): void {
    if (entries > this.limits.spineEntries)
      throw new Error(readLimitMessages.spineEntries(this.limits.spineEntries));
  }
}
