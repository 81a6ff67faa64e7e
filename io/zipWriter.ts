// Writing the ZIP archives the page offers for download: every entry stored
// without compression, a folder entry for every folder, UTF-8 names, entries
// in the order they were added (each folder just before its first entry).
import { strToU8, zipSync, type Zippable } from "fflate";

// Entries are marked as made on Unix with ordinary permissions: unzip reads
// names of archives made on MS-DOS in the DOS code page and garbles Chinese
// names, whatever the UTF-8 flag says.
const unixOrigin = 3;
const fileAttributes = (0o100644 << 16) >>> 0;
const folderAttributes = ((0o40755 << 16) | 0x10) >>> 0;

export type ZipEntryData = string | Uint8Array;

export class ZipBuilder {
  private readonly entries = new Map<string, Uint8Array>();

  /** Adds a file; its folders get their own entries the first time they appear. */
  add(path: string, data: ZipEntryData): this {
    const parts = path.split("/");
    for (let depth = 1; depth < parts.length; depth += 1) {
      const folder = `${parts.slice(0, depth).join("/")}/`;
      if (!this.entries.has(folder)) this.entries.set(folder, new Uint8Array(0));
    }
    this.entries.set(path, typeof data === "string" ? strToU8(data) : data);
    return this;
  }

  /** Entry names in the order they will be written. */
  paths(): string[] {
    return [...this.entries.keys()];
  }

  toBytes(): Uint8Array {
    // Insertion order is kept: no entry name is an array index (they all
    // carry an extension or end in "/").
    const files: Zippable = {};
    for (const [path, data] of this.entries)
      files[path] = [
        data,
        { os: unixOrigin, attrs: path.endsWith("/") ? folderAttributes : fileAttributes },
      ];
    return zipSync(files, { level: 0 });
  }

  toBlob(mimeType = "application/zip"): Blob {
    return new Blob([this.toBytes() as Uint8Array<ArrayBuffer>], { type: mimeType });
  }
}

/** The bytes of a base64 data URL of one of `types`, with its media type; else null. */
export function decodeDataUrl(
  dataUrl: string | undefined,
  types: readonly string[],
): { mimeType: string; bytes: Uint8Array } | null {
  const match = /^data:([^;,]+);base64,(.*)$/s.exec(dataUrl ?? "");
  if (!match || !types.includes(match[1].toLowerCase())) return null;
  const binary = atob(match[2].replace(/\s+/g, ""));
  const bytes = new Uint8Array(binary.length);
  for (let index = 0; index < binary.length; index += 1) bytes[index] = binary.charCodeAt(index);
  return { mimeType: match[1].toLowerCase(), bytes };
}
