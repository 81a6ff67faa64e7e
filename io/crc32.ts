// The CRC-32 of ZIP entries, for the archives written and read here.
import { workSlices } from "./yieldToPage";

const crcTable = Uint32Array.from({ length: 256 }, (_, index) => {
  let crc = index;
  for (let bit = 0; bit < 8; bit += 1) crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
  return crc >>> 0;
});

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
      const end = Math.min(bytes.length, start + crcSliceBytes);
      for (let at = start; at < end; at += 1) {
        crc = crcTable[(crc ^ bytes[at]) & 0xff] ^ (crc >>> 8);
      }
      await slices.pause();
    }
  }
  return (crc ^ 0xffffffff) >>> 0;
}
