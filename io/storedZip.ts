// ZIP archives as the exports write them: every entry stored uncompressed
// under its UTF-8 name, a folder entry before the first file of each folder
// (unless the format has none, as office documents), entries in the order
// added. Writing gives the page back between entries.
import { Zip, ZipPassThrough } from "fflate";
import { blobInPieces, workSlices } from "./yieldToPage";

// Entries are marked as made on Unix with ordinary permissions: unzip reads
// the names of archives made on MS-DOS (fflate's default) in the DOS code
// page and garbles Chinese names, whatever the UTF-8 flag says.
const UNIX_ORIGIN = 3;
const FILE_ATTRIBUTES = (0o100644 << 16) >>> 0;
const FOLDER_ATTRIBUTES = ((0o40755 << 16) | 0x10) >>> 0;

export type ZipEntryData = string | Uint8Array;

export class StoredZip {
  private readonly zip: Zip;
  private readonly chunks: Uint8Array[] = [];
  private readonly folders = new Set<string>();
  private readonly encoder = new TextEncoder();
  private readonly slices = workSlices();
  private failure: Error | null = null;
  private readonly folderEntries: boolean;

  constructor({ folderEntries = true } = {}) {
    this.folderEntries = folderEntries;
    this.zip = new Zip((error, chunk) => {
      if (error) this.failure = error;
      else this.chunks.push(chunk);
    });
  }

  /** Adds one file (and the folder entries its path needs). */
  async add(path: string, data: ZipEntryData): Promise<void> {
    this.push(path, typeof data === "string" ? this.encoder.encode(data) : data);
    await this.slices.pause();
  }

  /**
   * Adds one large file from its pieces, giving the page back between them
   * (its size and checksum then follow its data, as ZIP allows).
   */
  async addPieces(path: string, pieces: readonly ZipEntryData[]): Promise<void> {
    const entry = this.open(path);
    for (const piece of pieces) {
      entry.push(typeof piece === "string" ? this.encoder.encode(piece) : piece, false);
      if (this.failure) throw this.failure;
      await this.slices.pause();
    }
    entry.push(new Uint8Array(0), true);
    if (this.failure) throw this.failure;
  }

  /** Adds a folder entry, also for a folder that stays empty. */
  addFolder(folder: string): void {
    const name = folder.endsWith("/") ? folder : `${folder}/`;
    if (this.folders.has(name)) return;
    this.folders.add(name);
    this.push(name, new Uint8Array(0));
  }

  /**
   * Ends the archive and answers its bytes in one array (off the page, where a
   * Blob is registered with the page's thread, which would wait for it).
   */
  async finishBytes(): Promise<Uint8Array> {
    this.zip.end();
    if (this.failure) throw this.failure;
    const bytes = new Uint8Array(this.chunks.reduce((sum, chunk) => sum + chunk.length, 0));
    let at = 0;
    for (const chunk of this.chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes;
  }

  /** Ends the archive and answers it as a Blob, made a piece at a time. */
  async finish(type = "application/zip"): Promise<Blob> {
    this.zip.end();
    if (this.failure) throw this.failure;
    return await blobInPieces(this.chunks, type);
  }

  /** Starts an entry, with the folder entries its path needs. */
  private open(path: string): ZipPassThrough {
    const parts = path.split("/");
    for (let depth = 1; this.folderEntries && depth < parts.length; depth += 1) {
      this.addFolder(`${parts.slice(0, depth).join("/")}/`);
    }
    const entry = new ZipPassThrough(path);
    entry.os = UNIX_ORIGIN;
    entry.attrs = path.endsWith("/") ? FOLDER_ATTRIBUTES : FILE_ATTRIBUTES;
    this.zip.add(entry);
    return entry;
  }

  private push(name: string, bytes: Uint8Array): void {
    this.open(name).push(bytes, true);
    if (this.failure) throw this.failure;
  }
}
