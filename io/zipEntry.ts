// Reading one entry of a ZIP archive the author chose, without holding the
// archive: its end record, its central directory, the entry's own header and
// its data are read from the file as slices. The program's packages carry a
// JSON document beside readable copies of every chapter, so a package is
// about twice the library; only the document is ever read back. ZIP64
// archives (over 65,535 entries or 4 GiB) are read too, as the package
// writer makes them. The directory records and the checked reading of an
// entry's data serve the readers of whole archives (zipArchive.ts) too.
import { Inflate } from "fflate";
import { crc32 } from "./crc32";

export interface ZipEntryLimits {
  /** Uncompressed size of the entry read, and size of the central directory. */
  entryBytes: number;
}

const mebibytes = (bytes: number) => Math.ceil(bytes / 1024 / 1024);

const endRecordSignature = 0x06054b50;
const zip64LocatorSignature = 0x07064b50;
const zip64EndSignature = 0x06064b50;
const directorySignature = 0x02014b50;
const localSignature = 0x04034b50;
const endRecordBytes = 22;
const longestComment = 0xffff;
const u16Max = 0xffff;
const u32Max = 0xffffffff;

function notAZip(cause: string): Error {
  return new Error(`文件不是可读取的 ZIP 压缩包（${cause}）。`);
}

/** What is read of the file: its size and slices of it. */
type FileSlices = Pick<Blob, "size" | "slice">;

async function bytesOf(file: FileSlices, from: number, to: number): Promise<DataView> {
  if (from < 0 || to > file.size || from > to) throw notAZip("记录超出文件");
  return new DataView(await file.slice(from, to).arrayBuffer());
}

const u64 = (view: DataView, at: number) => Number(view.getBigUint64(at, true));

/**
 * Bytes read from the file at once. One read of tens of megabytes holds the
 * page as it ends, and so does making one array of that size.
 */
const readSliceBytes = 1 << 20;

/** The bytes of `file` from `from` to `to`, read and kept a slice at a time. */
async function bytesInSlices(file: FileSlices, from: number, to: number): Promise<Uint8Array[]> {
  if (from < 0 || to > file.size || from > to) throw notAZip("记录超出文件");
  const slices: Uint8Array[] = [];
  for (let at = from; at < to; at += readSliceBytes) {
    const end = Math.min(to, at + readSliceBytes);
    slices.push(new Uint8Array(await file.slice(at, end).arrayBuffer()));
  }
  return slices;
}

/** The slices' bytes in one array. */
export function joined(slices: readonly Uint8Array[]): Uint8Array {
  const bytes = new Uint8Array(slices.reduce((sum, slice) => sum + slice.length, 0));
  let at = 0;
  for (const slice of slices) {
    bytes.set(slice, at);
    at += slice.length;
  }
  return bytes;
}

interface Directory {
  offset: number;
  size: number;
}

/** Where the central directory lies, from the end record (and its ZIP64 form). */
async function findDirectory(file: FileSlices): Promise<Directory> {
  const tailStart = Math.max(0, file.size - endRecordBytes - longestComment);
  const tail = await bytesOf(file, tailStart, file.size);
  let end = -1;
  for (let at = tail.byteLength - endRecordBytes; at >= 0; at -= 1) {
    if (
      tail.getUint32(at, true) === endRecordSignature &&
      at + endRecordBytes + tail.getUint16(at + 20, true) === tail.byteLength
    ) {
      end = at;
      break;
    }
  }
  if (end < 0) throw notAZip("找不到目录结尾");
  const entries = tail.getUint16(end + 10, true);
  const size = tail.getUint32(end + 12, true);
  const offset = tail.getUint32(end + 16, true);
  if (entries !== u16Max && size !== u32Max && offset !== u32Max) return { offset, size };
  const locatorAt = tailStart + end - 20;
  const locator = await bytesOf(file, locatorAt, locatorAt + 20);
  if (locator.getUint32(0, true) !== zip64LocatorSignature) throw notAZip("缺少 ZIP64 目录结尾");
  const recordAt = u64(locator, 8);
  const record = await bytesOf(file, recordAt, recordAt + 56);
  if (record.getUint32(0, true) !== zip64EndSignature) throw notAZip("ZIP64 目录结尾损坏");
  return { size: u64(record, 40), offset: u64(record, 48) };
}

export interface EntryRecord {
  /** The entry's bytes are encrypted with a password. */
  encrypted: boolean;
  method: number;
  crc: number;
  compressedSize: number;
  size: number;
  localOffset: number;
}

/**
 * The ZIP64 extra field's sizes and offset, for the fields the record left at
 * their maximum. A field too short for them, or running past the record's
 * extra fields, leaves the record damaged.
 */
function zip64Values(view: DataView, at: number, length: number, record: EntryRecord): void {
  for (let field = at; field + 4 <= at + length;) {
    const id = view.getUint16(field, true);
    const size = view.getUint16(field + 2, true);
    if (id === 1) {
      const wanted = [record.size, record.compressedSize, record.localOffset].filter(
        (value) => value === u32Max,
      ).length;
      if (size < 8 * wanted || field + 4 + size > at + length) throw notAZip("目录记录损坏");
      let value = field + 4;
      const next = () => {
        const read = u64(view, value);
        value += 8;
        return read;
      };
      if (record.size === u32Max) record.size = next();
      if (record.compressedSize === u32Max) record.compressedSize = next();
      if (record.localOffset === u32Max) record.localOffset = next();
      return;
    }
    field += 4 + size;
  }
}

/** A record of the central directory, its name still in bytes. */
export interface DirectoryRecord extends EntryRecord {
  nameBytes: Uint8Array;
  /** The name is marked as UTF-8. */
  utf8: boolean;
}

/** The records of the central directory `directory`, in order. */
export function* directoryRecords(directory: DataView): Generator<DirectoryRecord> {
  for (let at = 0; at + 46 <= directory.byteLength;) {
    if (directory.getUint32(at, true) !== directorySignature) throw notAZip("目录记录损坏");
    const nameLength = directory.getUint16(at + 28, true);
    const extraLength = directory.getUint16(at + 30, true);
    const commentLength = directory.getUint16(at + 32, true);
    const nameAt = at + 46;
    if (nameAt + nameLength + extraLength > directory.byteLength) throw notAZip("目录记录损坏");
    const flags = directory.getUint16(at + 8, true);
    const record: DirectoryRecord = {
      nameBytes: new Uint8Array(directory.buffer, directory.byteOffset + nameAt, nameLength),
      utf8: (flags & 0x800) !== 0,
      encrypted: (flags & 1) !== 0,
      method: directory.getUint16(at + 10, true),
      crc: directory.getUint32(at + 16, true),
      compressedSize: directory.getUint32(at + 20, true),
      size: directory.getUint32(at + 24, true),
      localOffset: directory.getUint32(at + 42, true),
    };
    zip64Values(directory, nameAt + nameLength, extraLength, record);
    yield record;
    at = nameAt + nameLength + extraLength + commentLength;
  }
}

/**
 * The directory record of `name`, or null. Of a name stored more than once,
 * the last copy, as the readers of whole archives (./zipArchive) and
 * extracting tools take it.
 */
function findRecord(directory: DataView, name: string): EntryRecord | null {
  const decoder = new TextDecoder();
  let found: EntryRecord | null = null;
  for (const record of directoryRecords(directory)) {
    if (decoder.decode(record.nameBytes) === name) found = record;
  }
  return found;
}

/** The central directory of `file`, read whole. */
export async function readDirectory(file: FileSlices): Promise<DataView> {
  const { offset, size } = await findDirectory(file);
  return await bytesOf(file, offset, offset + size);
}

/** The refusal of an entry whose bytes are not those its directory record names. */
export function damagedEntry(name: string): Error {
  return new Error(`压缩包中的“${name}”已损坏（校验和不符）。`);
}

/**
 * The refusal of an entry encrypted with a password: its bytes cannot be
 * read, and taken as they are they would only look damaged.
 */
export function encryptedEntry(name: string): Error {
  return new Error(`压缩包中的“${name}”已加密，无法读取；请先去掉密码再选择该文件。`);
}

/** Compressed bytes handed to the inflater at once. */
const inflateInputBytes = 1 << 14;

/**
 * What the deflated `raw` (consecutive slices) inflates to, refused as
 * damaged as soon as it passes `size`. The inflater works through a whole
 * deflate block before it looks at the room left, and one block of a few
 * megabytes may stand for gigabytes: fed 16 KB at a time, it stops within
 * about 16 MB of the size.
 */
function inflated(raw: readonly Uint8Array[], size: number, name: string): Uint8Array[] {
  const out: Uint8Array[] = [];
  let length = 0;
  const inflater = new Inflate((chunk) => {
    length += chunk.length;
    if (length > size) throw damagedEntry(name);
    out.push(chunk);
  });
  try {
    for (const slice of raw) {
      for (let at = 0; at < slice.length; at += inflateInputBytes) {
        inflater.push(slice.subarray(at, at + inflateInputBytes));
      }
    }
    inflater.push(new Uint8Array(0), true);
  } catch (error) {
    if (length > size) throw damagedEntry(name);
    throw notAZip(error instanceof Error ? error.message : String(error));
  }
  return out;
}

/** Where the data of the entry of `record` begins, from its local header `local` (30 bytes). */
function dataOffset(record: EntryRecord, local: DataView): number {
  if (local.getUint32(0, true) !== localSignature) throw notAZip("文件记录损坏");
  return record.localOffset + 30 + local.getUint16(26, true) + local.getUint16(28, true);
}

/** The data of the entry of `record` as stored in `archive`, an archive held whole. */
export function storedData(archive: Uint8Array, record: EntryRecord): Uint8Array {
  const at = record.localOffset;
  if (at + 30 > archive.length) throw notAZip("记录超出文件");
  const dataAt = dataOffset(record, new DataView(archive.buffer, archive.byteOffset + at, 30));
  if (dataAt + record.compressedSize > archive.length) throw notAZip("记录超出文件");
  return archive.subarray(dataAt, dataAt + record.compressedSize);
}

/**
 * The bytes of the entry `name` of `record` from its data `raw` as stored
 * (consecutive slices): as they are, or inflated. An encrypted entry is
 * refused as such; bytes that are not as many as the record declares are
 * refused as damaged; the caller checks the checksum.
 */
export function entryBytes(
  raw: readonly Uint8Array[],
  record: EntryRecord,
  name: string,
): Uint8Array[] {
  if (record.encrypted) throw encryptedEntry(name);
  let bytes: readonly Uint8Array[];
  if (record.method === 0) bytes = raw;
  else if (record.method === 8) bytes = inflated(raw, record.size, name);
  else throw notAZip(`不支持的压缩方式 ${record.method}`);
  if (bytes.reduce((sum, slice) => sum + slice.length, 0) !== record.size) throw damagedEntry(name);
  return [...bytes];
}

/**
 * The bytes of the entry `name` of the ZIP archive `file`, in consecutive
 * slices, or undefined when it holds no such entry. An entry (or a directory) larger than
 * `limits.entryBytes` is refused with its size, before it is read; a damaged
 * entry (its checksum) or archive is refused too.
 */
export async function readZipEntry(
  file: FileSlices,
  name: string,
  limits: ZipEntryLimits,
): Promise<Uint8Array[] | undefined> {
  const { offset, size } = await findDirectory(file);
  if (size > limits.entryBytes) {
    throw new Error(`压缩包的目录超过 ${mebibytes(limits.entryBytes)} MB，无法读取。`);
  }
  const record = findRecord(await bytesOf(file, offset, offset + size), name);
  if (!record) return undefined;
  if (record.size > limits.entryBytes) {
    throw new Error(`压缩包中的“${name}”超过 ${mebibytes(limits.entryBytes)} MB，无法读取。`);
  }
  const local = await bytesOf(file, record.localOffset, record.localOffset + 30);
  const dataAt = dataOffset(record, local);
  const raw = await bytesInSlices(file, dataAt, dataAt + record.compressedSize);
  const bytes = entryBytes(raw, record, name);
  if ((await crc32(bytes)) !== record.crc) throw damagedEntry(name);
  return bytes;
}
