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
