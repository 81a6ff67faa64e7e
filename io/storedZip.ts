// ZIP archives as the exports write them: every entry stored uncompressed
// under its UTF-8 name, a folder entry before the first file of each folder
// (unless the format has none, as office documents), entries in the order
// added. Writing gives the page back between entries.
//
// Each entry's local header carries its checksum and sizes, so the archive
// can also be read as a stream from its first byte (Java's ZipInputStream,
// funzip, e-readers): a stored entry whose sizes follow its data in a
// descriptor cannot be read that way, its end being unknown.
import { crc32 } from "./crc32";
import { blobInPieces, encodedPieces, workSlices } from "./yieldToPage";

// Entries are marked as made on Unix with ordinary permissions: unzip reads
// the names of archives made on MS-DOS in the DOS code page and garbles
// Chinese names, whatever the UTF-8 flag says.
const MADE_ON_UNIX = 3 << 8;
const FILE_ATTRIBUTES = (0o100644 << 16) >>> 0;
const FOLDER_ATTRIBUTES = ((0o40755 << 16) | 0x10) >>> 0;
/** General purpose flag: the name is UTF-8. */
const UTF8_NAME = 0x0800;
const VERSION = 20;
const VERSION_ZIP64 = 45;
const U16_MAX = 0xffff;
const U32_MAX = 0xffffffff;

export type ZipEntryData = string | Uint8Array;

interface WrittenEntry {
  name: Uint8Array;
  flags: number;
  time: number;
  date: number;
  crc: number;
  size: number;
  offset: number;
  attributes: number;
}

/** The MS-DOS time and date of `now` (local time, two-second steps, from 1980). */
function dosTime(now: Date): { time: number; date: number } {
  const year = Math.min(2107, Math.max(1980, now.getFullYear()));
  return {
    time: (now.getHours() << 11) | (now.getMinutes() << 5) | (now.getSeconds() >> 1),
    date: ((year - 1980) << 9) | ((now.getMonth() + 1) << 5) | now.getDate(),
  };
}

export class StoredZip {
  private readonly chunks: Uint8Array[] = [];
  private readonly entries: WrittenEntry[] = [];
  private readonly folders = new Set<string>();
  private readonly encoder = new TextEncoder();
  private readonly slices = workSlices();
  private readonly folderEntries: boolean;
  private readonly stamp = dosTime(new Date());
  private written = 0;

  constructor({ folderEntries = true } = {}) {
    this.folderEntries = folderEntries;
  }

  /** Adds one file (and the folder entries its path needs). */
  async add(path: string, data: ZipEntryData): Promise<void> {
    await this.addPieces(path, [data]);
  }

  /** Adds one large file from its pieces, giving the page back between them. */
  async addPieces(path: string, pieces: readonly ZipEntryData[]): Promise<void> {
    const bytes = await encodedPieces(pieces, this.slices);
    this.addParentFolders(path);
    this.write(path, bytes, await crc32(bytes), FILE_ATTRIBUTES);
    await this.slices.pause();
  }

  /** Adds a folder entry, also for a folder that stays empty. */
  addFolder(folder: string): void {
    const name = folder.endsWith("/") ? folder : `${folder}/`;
    if (this.folders.has(name)) return;
    this.addParentFolders(name);
    this.folders.add(name);
    this.write(name, [], 0, FOLDER_ATTRIBUTES);
  }

  /**
   * Ends the archive and answers its bytes in one array (off the page, where a
   * Blob is registered with the page's thread, which would wait for it).
   */
  async finishBytes(): Promise<Uint8Array> {
    this.end();
    const bytes = new Uint8Array(this.written);
    let at = 0;
    for (const chunk of this.chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes;
  }

  /** Ends the archive and answers it as a Blob, made a piece at a time. */
  async finish(type = "application/zip"): Promise<Blob> {
    this.end();
    return await blobInPieces(this.chunks, type);
  }

  /** The folder entries `path` needs before it. */
  private addParentFolders(path: string): void {
    const parts = path.split("/");
    for (let depth = 1; this.folderEntries && depth < parts.length; depth += 1) {
      const folder = `${parts.slice(0, depth).join("/")}/`;
      if (folder !== path) this.addFolder(folder);
    }
  }

  private push(chunk: Uint8Array): void {
    this.chunks.push(chunk);
    this.written += chunk.length;
  }

  /** One entry: its local header with checksum and sizes, then its bytes. */
  private write(path: string, bytes: Uint8Array[], crc: number, attributes: number): void {
    const name = this.encoder.encode(path);
    const size = bytes.reduce((sum, piece) => sum + piece.length, 0);
    if (size >= U32_MAX || name.length > U16_MAX)
      throw new Error(`“${path.slice(0, 80)}”过大或名称过长，无法写入压缩包。`);
    const flags = name.length !== path.length ? UTF8_NAME : 0;
    const entry: WrittenEntry = {
      name,
      flags,
      ...this.stamp,
      crc,
      size,
      offset: this.written,
      attributes,
    };
    const header = new DataView(new ArrayBuffer(30));
    header.setUint32(0, 0x04034b50, true);
    header.setUint16(4, VERSION, true);
    header.setUint16(6, flags, true);
    header.setUint16(8, 0, true); // stored
    header.setUint16(10, entry.time, true);
    header.setUint16(12, entry.date, true);
    header.setUint32(14, crc, true);
    header.setUint32(18, size, true);
    header.setUint32(22, size, true);
    header.setUint16(26, name.length, true);
    header.setUint16(28, 0, true);
    this.push(new Uint8Array(header.buffer));
    this.push(name);
    for (const piece of bytes) if (piece.length > 0) this.push(piece);
    this.entries.push(entry);
  }

  /** The central directory and its end records (in the ZIP64 form when needed). */
  private end(): void {
    const directoryOffset = this.written;
    for (const entry of this.entries) {
      const zip64 = entry.offset >= U32_MAX;
      const record = new DataView(new ArrayBuffer(46 + (zip64 ? 12 : 0)));
      record.setUint32(0, 0x02014b50, true);
      record.setUint16(4, MADE_ON_UNIX | (zip64 ? VERSION_ZIP64 : VERSION), true);
      record.setUint16(6, zip64 ? VERSION_ZIP64 : VERSION, true);
      record.setUint16(8, entry.flags, true);
      record.setUint16(10, 0, true);
      record.setUint16(12, entry.time, true);
      record.setUint16(14, entry.date, true);
      record.setUint32(16, entry.crc, true);
      record.setUint32(20, entry.size, true);
      record.setUint32(24, entry.size, true);
      record.setUint16(28, entry.name.length, true);
      record.setUint16(30, zip64 ? 12 : 0, true);
      record.setUint32(38, entry.attributes, true);
      record.setUint32(42, zip64 ? U32_MAX : entry.offset, true);
      if (zip64) {
        // The ZIP64 extra field, after the name: the offset alone.
        const extra = new DataView(new ArrayBuffer(12));
        extra.setUint16(0, 1, true);
        extra.setUint16(2, 8, true);
        extra.setBigUint64(4, BigInt(entry.offset), true);
        this.push(new Uint8Array(record.buffer, 0, 46));
        this.push(entry.name);
        this.push(new Uint8Array(extra.buffer));
      } else {
        this.push(new Uint8Array(record.buffer));
        this.push(entry.name);
      }
    }
    const count = this.entries.length;
    const directorySize = this.written - directoryOffset;
    const zip64 = count >= U16_MAX || directoryOffset >= U32_MAX || directorySize >= U32_MAX;
    if (zip64) {
      const recordOffset = this.written;
      const record = new DataView(new ArrayBuffer(56 + 20));
      record.setUint32(0, 0x06064b50, true);
      record.setBigUint64(4, 44n, true);
      record.setUint16(12, MADE_ON_UNIX | VERSION_ZIP64, true);
      record.setUint16(14, VERSION_ZIP64, true);
      record.setBigUint64(24, BigInt(count), true);
      record.setBigUint64(32, BigInt(count), true);
      record.setBigUint64(40, BigInt(directorySize), true);
      record.setBigUint64(48, BigInt(directoryOffset), true);
      // The locator of the record above.
      record.setUint32(56, 0x07064b50, true);
      record.setBigUint64(64, BigInt(recordOffset), true);
      record.setUint32(72, 1, true);
      this.push(new Uint8Array(record.buffer));
    }
    const end = new DataView(new ArrayBuffer(22));
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, Math.min(count, U16_MAX), true);
    end.setUint16(10, Math.min(count, U16_MAX), true);
    end.setUint32(12, Math.min(directorySize, U32_MAX), true);
    end.setUint32(16, Math.min(directoryOffset, U32_MAX), true);
    this.push(new Uint8Array(end.buffer));
  }
}
