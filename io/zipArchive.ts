// Reading ZIP archives chosen by the author (packages, DOCX, EPUB, an edited
// Markdown mirror). An archive is outside input: its size, its number of
// entries and the declared size of every entry are bounded before anything is
// inflated, and an entry is only inflated when a reader asks for it (never
// into more bytes than it declares). What is read must be the size and
// checksum its directory record names, or the entry is refused as damaged.
import { crc32Now } from "./crc32";
import { workSlices } from "./yieldToPage";
import {
  damagedEntry,
  directoryRecords,
  entryBytes,
  joined,
  readDirectory,
  storedData,
  type EntryRecord,
} from "./zipEntry";

export interface ZipLimits {
  /** Size of the archive file itself. */
  archiveBytes: number;
  entries: number;
  /** Declared uncompressed size of one entry. */
  entryBytes: number;
  /** Declared uncompressed size of all entries read from one archive. */
  totalBytes: number;
}

/** What a reader needs of a chosen file (a File, or a Blob and its name sent to a thread). */
export interface ChosenFile {
  readonly name: string;
  readonly size: number;
  arrayBuffer(): Promise<ArrayBuffer>;
  slice(start?: number, end?: number): Blob;
}

/** The bytes of a chosen file, whatever its name. */
export type FileBytes = Omit<ChosenFile, "name">;

export const defaultZipLimits: ZipLimits = {
  archiveBytes: 256 * 1024 * 1024,
  entries: 50_000,
  entryBytes: 128 * 1024 * 1024,
  totalBytes: 768 * 1024 * 1024,
};

/** A size as the refusals name it. */
function sizeText(bytes: number): string {
  if (bytes >= 1024 * 1024) return `${Math.round(bytes / 1024 / 1024)} MB`;
  if (bytes >= 1024) return `${Math.round(bytes / 1024)} KB`;
  return `${bytes} 字节`;
}

/** The upper half of code page 437, the names' encoding when an entry is not marked UTF-8. */
const cp437High =
  "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";

const strictUtf8 = new TextDecoder("utf-8", { fatal: true });

/**
 * The name of an entry whose UTF-8 flag is not set. Tools that write UTF-8
 * names without the flag (Debian's zip among them) are common, so a name that
 * is valid UTF-8 is read as UTF-8, as unzip does; any other as code page 437.
 */
export function unflaggedEntryName(bytes: Uint8Array): string {
  try {
    return strictUtf8.decode(bytes);
  } catch {
    return Array.from(bytes, (byte) =>
      byte < 0x80 ? String.fromCharCode(byte) : cp437High[byte - 0x80],
    ).join("");
  }
}

export class ZipArchive {
  /**
   * The size each name declares. A name stored more than once declares the
   * sizes of all its copies together: a read inflates every copy.
   */
  private readonly sizes = new Map<string, number>();
  /** The records of each name's copies, in archive order. */
  private readonly copies = new Map<string, EntryRecord[]>();
  private readBytes = 0;

  private constructor(
    private readonly bytes: Uint8Array,
    directory: DataView,
    private readonly limits: ZipLimits,
  ) {
    let entries = 0;
    for (const record of directoryRecords(directory)) {
      if (entries >= limits.entries)
        throw new Error(`压缩包中的文件超过 ${limits.entries} 个，无法导入。`);
      entries += 1;
      const name = record.utf8 ? utf8Text(record.nameBytes) : unflaggedEntryName(record.nameBytes);
      this.sizes.set(name, (this.sizes.get(name) ?? 0) + record.size);
      const copies = this.copies.get(name);
      if (copies) copies.push(record);
      else this.copies.set(name, [record]);
    }
  }

  static async open(file: FileBytes, limits: ZipLimits = defaultZipLimits): Promise<ZipArchive> {
    if (file.size > limits.archiveBytes)
      throw new Error(`文件超过 ${sizeText(limits.archiveBytes)}，无法导入。`);
    const directory = await readDirectory(file);
    return new ZipArchive(new Uint8Array(await file.arrayBuffer()), directory, limits);
  }

  /** Entry names in archive order (folders end with "/"). */
  names(): string[] {
    return [...this.sizes.keys()];
  }

  has(name: string): boolean {
    return this.sizes.has(name);
  }

  /** The uncompressed size the entry declares, or undefined when there is no such entry. */
  sizeOf(name: string): number | undefined {
    return this.sizes.get(name);
  }

  /**
   * Reads the named entries, each checked against its directory record;
   * names that are not in the archive are left out of the answer.
   */
  readMany(names: Iterable<string>): Map<string, Uint8Array> {
    const wanted = new Set<string>();
    let declared = 0;
    for (const name of names) {
      const size = this.sizes.get(name);
      if (size === undefined || wanted.has(name)) continue;
      if (size > this.limits.entryBytes)
        throw new Error(`压缩包中的“${name}”超过 ${sizeText(this.limits.entryBytes)}，无法导入。`);
      wanted.add(name);
      declared += size;
    }
    if (wanted.size === 0) return new Map();
    if (this.readBytes + declared > this.limits.totalBytes)
      throw new Error(`压缩包解压后超过 ${sizeText(this.limits.totalBytes)}，无法导入。`);
    this.readBytes += declared;
    const files = new Map<string, Uint8Array>();
    for (const name of wanted) {
      // Every copy is read, as counted above; the last one answers.
      for (const record of this.copies.get(name) ?? []) {
        const bytes = joined(entryBytes([storedData(this.bytes, record)], record, name));
        if (crc32Now(bytes) !== record.crc) throw damagedEntry(name);
        files.set(name, bytes);
      }
    }
    return files;
  }

  read(name: string): Uint8Array | undefined {
    return this.readMany([name]).get(name);
  }

  /** The entry as UTF-8 text (a byte-order mark is dropped), or undefined. */
  text(name: string): string | undefined {
    const bytes = this.read(name);
    return bytes === undefined ? undefined : utf8Text(bytes);
  }
}

const utf8 = new TextDecoder("utf-8");

export function utf8Text(bytes: Uint8Array): string {
  return utf8.decode(bytes);
}

/** Bytes decoded between two looks at the clock. */
const textSliceBytes = 1 << 20;

/**
 * The text utf8Text reads of the consecutive byte arrays `bytes` joined,
 * decoded a slice at a time with the page given back between slices, in
 * consecutive parts: a document of tens of megabytes decoded, or its parts
 * joined, in one go would hold the page.
 */
export async function utf8TextParts(bytes: readonly Uint8Array[]): Promise<string[]> {
  const decoder = new TextDecoder("utf-8");
  const slices = workSlices();
  const parts: string[] = [];
  for (const array of bytes) {
    for (let at = 0; at < array.length; at += textSliceBytes) {
      parts.push(decoder.decode(array.subarray(at, at + textSliceBytes), { stream: true }));
      await slices.pause();
    }
  }
  parts.push(decoder.decode());
  return parts;
}
