const be32 = (n: number) => [n >>> 24, (n >> 16) & 0xff, (n >> 8) & 0xff, n & 0xff];

/**
 * The signature and header chunk of a PNG of `width` x `height` (no pixel
 * data, no checksum): all a decoder reads before it allocates the pixels.
 */
export function pngDeclaring(width: number, height: number): Uint8Array<ArrayBuffer> {
  return Uint8Array.from([
    0x89,
    ...Array.from("PNG\r\n\x1a\n\0\0\0\x0dIHDR", (c) => c.charCodeAt(0)),
    ...be32(width),
    ...be32(height),
    8,
    6,
    0,
    0,
    0,
  ]);
}
