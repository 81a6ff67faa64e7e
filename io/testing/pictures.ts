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

const le16 = (n: number) => [n & 0xff, (n >> 8) & 0xff];
const le32 = (n: number) => [...le16(n & 0xffff), ...le16((n >>> 16) & 0xffff)];

/**
 * A whole BMP of `width` x `height` run-length coded lines that holds only
 * its end (60 bytes, whatever it declares): the web view decodes it into all
 * the pixels it declares, under any image type. A negative height is a
 * picture stored top-down.
 */
export function rleBmpDeclaring(width: number, height: number): Uint8Array<ArrayBuffer> {
  return Uint8Array.from([
    ...Array.from("BM", (c) => c.charCodeAt(0)),
    ...le32(56),
    ...[0, 0, 0, 0],
    ...le32(54),
    ...le32(40),
    ...le32(width),
    ...le32(height),
    ...le16(1),
    ...le16(8),
    ...le32(1),
    ...le32(2),
    ...new Array(16).fill(0),
    ...[0, 1],
  ]);
}

/** An ISO media box: its size, its type and what it holds. */
const box = (type: string, ...content: number[][]) => {
  const body = content.flat();
  return [...be32(8 + body.length), ...Array.from(type, (c) => c.charCodeAt(0)), ...body];
};
const fullBoxHead = [0, 0, 0, 0];

/**
 * The boxes of an AVIF still picture of `width` x `height` up to its size
 * property (no coded frame): all a decoder reads before it allocates the
 * pixels.
 */
export function avifDeclaring(width: number, height: number): Uint8Array<ArrayBuffer> {
  const brands = Array.from("avif\0\0\0\0avifmif1", (c) => c.charCodeAt(0));
  return Uint8Array.from([
    ...box("ftyp", brands),
    ...box(
      "meta",
      fullBoxHead,
      box(
        "hdlr",
        fullBoxHead,
        new Array(4).fill(0),
        Array.from("pict", (c) => c.charCodeAt(0)),
      ),
      box("iprp", box("ipco", box("ispe", fullBoxHead, be32(width), be32(height)))),
    ),
  ]);
}
