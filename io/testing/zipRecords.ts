// Archives damaged on purpose: fields of an entry's central directory record
// changed, as a broken tool or a hostile file leaves them.

const fieldOffsets = { crc: 16, compressedSize: 20, size: 24 } as const;

/** `bytes` with the given fields of `name`'s central directory record changed. */
export function withDirectoryFields(
  bytes: Uint8Array,
  name: string,
  fields: Partial<Record<keyof typeof fieldOffsets, number>>,
): Uint8Array {
  const changed = bytes.slice();
  const view = new DataView(changed.buffer);
  const wanted = new TextEncoder().encode(name);
  for (let at = 0; at + 46 <= changed.length; at += 1) {
    if (view.getUint32(at, true) !== 0x02014b50) continue;
    const nameBytes = changed.subarray(at + 46, at + 46 + view.getUint16(at + 28, true));
    if (nameBytes.length !== wanted.length || !nameBytes.every((b, i) => b === wanted[i])) continue;
    for (const [field, value] of Object.entries(fields))
      view.setUint32(at + fieldOffsets[field as keyof typeof fieldOffsets], value, true);
    return changed;
  }
  throw new Error(`no directory record of ${name}`);
}

/**
 * One deflate block of fixed codes: the letter "a", then `copies` times "copy
 * the last 258 bytes", 13 bits each. A megabyte of it inflates to 166 MB.
 */
export function oneLongBlock(copies: number): Uint8Array {
  const out: number[] = [];
  let pending = 0;
  let bits = 0;
  const put = (value: number, count: number) => {
    pending |= value << bits;
    bits += count;
    for (; bits >= 8; bits -= 8, pending >>>= 8) out.push(pending & 0xff);
  };
  // Huffman codes go in from their first bit.
  const code = (value: number, count: number) => {
    for (let bit = count - 1; bit >= 0; bit -= 1) put((value >> bit) & 1, 1);
  };
  put(1, 1); // the last block
  put(1, 2); // of fixed codes
  code(0x30 + 0x61, 8); // "a"
  for (let copy = 0; copy < copies; copy += 1) {
    code(0xc5, 8); // length 258
    code(0, 5); // distance 1
  }
  code(0, 7); // end of block
  if (bits > 0) out.push(pending & 0xff);
  return Uint8Array.from(out);
}

/** A ZIP archive of the one deflated entry `name` holding `data`, declaring `size` and `crc`. */
export function oneDeflatedEntry(
  name: string,
  data: Uint8Array,
  size: number,
  crc: number,
): Uint8Array {
  const nameBytes = new TextEncoder().encode(name);
  const local = new DataView(new ArrayBuffer(30));
  local.setUint32(0, 0x04034b50, true);
  local.setUint16(4, 20, true);
  local.setUint16(6, 0x800, true);
  local.setUint16(8, 8, true);
  local.setUint32(14, crc, true);
  local.setUint32(18, data.length, true);
  local.setUint32(22, size, true);
  local.setUint16(26, nameBytes.length, true);
  const record = new DataView(new ArrayBuffer(46));
  record.setUint32(0, 0x02014b50, true);
  record.setUint16(4, 20, true);
  record.setUint16(6, 20, true);
  record.setUint16(8, 0x800, true);
  record.setUint16(10, 8, true);
  record.setUint32(16, crc, true);
  record.setUint32(20, data.length, true);
  record.setUint32(24, size, true);
  record.setUint16(28, nameBytes.length, true);
  const directoryAt = 30 + nameBytes.length + data.length;
  const end = new DataView(new ArrayBuffer(22));
  end.setUint32(0, 0x06054b50, true);
  end.setUint16(8, 1, true);
  end.setUint16(10, 1, true);
  end.setUint32(12, 46 + nameBytes.length, true);
  end.setUint32(16, directoryAt, true);
  return new Uint8Array(
    Buffer.concat([
      new Uint8Array(local.buffer),
      nameBytes,
      data,
      new Uint8Array(record.buffer),
      nameBytes,
      new Uint8Array(end.buffer),
    ]),
  );
}

/**
 * A ZIP archive whose central directory lists one empty stored entry `name`
 * `copies` times, every record naming the same local header.
 */
export function oneNameManyTimes(name: string, copies: number): Uint8Array {
  const nameBytes = new TextEncoder().encode(name);
  const localLength = 30 + nameBytes.length;
  const recordLength = 46 + nameBytes.length;
  const bytes = new Uint8Array(localLength + recordLength * copies + 22);
  const view = new DataView(bytes.buffer);
  view.setUint32(0, 0x04034b50, true);
  view.setUint16(26, nameBytes.length, true);
  bytes.set(nameBytes, 30);
  for (let copy = 0; copy < copies; copy += 1) {
    const at = localLength + copy * recordLength;
    view.setUint32(at, 0x02014b50, true);
    view.setUint16(at + 28, nameBytes.length, true);
    bytes.set(nameBytes, at + 46);
  }
  const end = localLength + recordLength * copies;
  view.setUint32(end, 0x06054b50, true);
  view.setUint16(end + 8, Math.min(copies, 0xfffe), true);
  view.setUint16(end + 10, Math.min(copies, 0xfffe), true);
  view.setUint32(end + 12, recordLength * copies, true);
  view.setUint32(end + 16, localLength, true);
  return bytes;
}

/**
 * A ZIP archive of one empty stored entry `name` whose directory record
 * leaves its size and compressed size at 0xFFFFFFFF (to be read from a ZIP64
 * field) and carries `extra` as its extra fields, then `comment`.
 */
export function oneEntryWithExtra(name: string, extra: Uint8Array, comment = ""): Uint8Array {
  const nameBytes = new TextEncoder().encode(name);
  const commentBytes = new TextEncoder().encode(comment);
  const local = new DataView(new ArrayBuffer(30));
  local.setUint32(0, 0x04034b50, true);
  local.setUint16(26, nameBytes.length, true);
  const record = new DataView(new ArrayBuffer(46));
  record.setUint32(0, 0x02014b50, true);
  record.setUint32(20, 0xffffffff, true);
  record.setUint32(24, 0xffffffff, true);
  record.setUint16(28, nameBytes.length, true);
  record.setUint16(30, extra.length, true);
  record.setUint16(32, commentBytes.length, true);
  const directoryLength = 46 + nameBytes.length + extra.length + commentBytes.length;
  const end = new DataView(new ArrayBuffer(22));
  end.setUint32(0, 0x06054b50, true);
  end.setUint16(8, 1, true);
  end.setUint16(10, 1, true);
  end.setUint32(12, directoryLength, true);
  end.setUint32(16, 30 + nameBytes.length, true);
  return new Uint8Array(
    Buffer.concat([
      new Uint8Array(local.buffer),
      nameBytes,
      new Uint8Array(record.buffer),
      nameBytes,
      extra,
      commentBytes,
      new Uint8Array(end.buffer),
    ]),
  );
}
