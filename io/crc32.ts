// The CRC-32 of ZIP entries, for the archives written and read here.
import { workSlices } from "./yieldToPage";

const crcTable = Uint32Array.from({ length: 256 }, (_, index) => {
  let crc = index;
  for (let bit = 0; bit < 8; bit += 1) crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
  return crc >>> 0;
});

/** `crc` carried on over `bytes`. */
function carried(crc: number, bytes: Uint8Array): number {
  for (let at = 0; at < bytes.length; at += 1) {
    crc = crcTable[(crc ^ bytes[at]) & 0xff] ^ (crc >>> 8);
  }
  return crc;
}

/** Bytes checked between two looks at the clock. */
const crcSliceBytes = 1 << 20;

/**
 * The CRC-32 of the consecutive `parts`, giving the page back between slices
 * (an entry may be tens of megabytes).
 */
export async function crc32(parts: readonly Uint8Array[]): Promise<number> {
  const slices = workSlices();
  let crc = 0xffffffff;
  for (const bytes of parts) {
    for (let start = 0; start < bytes.length; start += crcSliceBytes) {
      crc = carried(crc, bytes.subarray(start, start + crcSliceBytes));
      await slices.pause();
    }
  }
  return (crc ^ 0xffffffff) >>> 0;
}

/** The CRC-32 of `bytes` at once, for a reader that already works in one go. */
export function crc32Now(bytes: Uint8Array): number {
  return (carried(0xffffffff, bytes) ^ 0xffffffff) >>> 0;
}
