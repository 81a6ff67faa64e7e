// The digest of a mirrored row, which the tables keep beside their rows
// (`mirror_digests`): two rows with the same values have the same digest, and
// a row whose values changed has another one, but for a chance of about one in
// 2^64. Stored, so it must never change: the values are taken in column order,
// each marked with its kind and a text with its length, and hashed as 16-bit
// code units in two 32-bit lanes (the multiply-and-xor rounds of a well-known
// string hash, both lanes kept whole), written as 16 hexadecimal digits.

import type { SqlValue } from "./mirrorRows";

const lanePrimes = [2654435761, 1597334677] as const;

export function rowDigest(values: readonly SqlValue[]): string {
  let h1 = 0xdeadbeef;
  let h2 = 0x41c6ce57;
  const take = (unit: number) => {
    h1 = Math.imul(h1 ^ unit, lanePrimes[0]);
    h2 = Math.imul(h2 ^ unit, lanePrimes[1]);
  };
  const takeText = (text: string) => {
    for (let index = 0; index < text.length; index += 1) take(text.charCodeAt(index));
  };
  for (const value of values) {
    if (value === null) {
      take(0x10000);
    } else if (typeof value === "number") {
      take(0x10001);
      takeText(String(value));
    } else {
      // The length first: ["ab", "c"] and ["a", "bc"] differ.
      take(0x10002 + value.length);
      takeText(value);
    }
  }
  h1 = Math.imul(h1 ^ (h1 >>> 16), 2246822507) ^ Math.imul(h2 ^ (h2 >>> 13), 3266489909);
  h2 = Math.imul(h2 ^ (h2 >>> 16), 2246822507) ^ Math.imul(h1 ^ (h1 >>> 13), 3266489909);
  const hex = (lane: number) => (lane >>> 0).toString(16).padStart(8, "0");
  return hex(h2) + hex(h1);
}
