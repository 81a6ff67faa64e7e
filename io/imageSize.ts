// The size a PNG, JPEG, GIF, WebP, BMP or AVIF file declares in its header,
// read from its bytes without decoding it: a decoder allocates the pixels the
// header declares, so a small file can declare gigabytes of them. The web
// view tells the formats apart by their bytes, not by the image type a data
// URL names (a BMP or AVIF named .png shows as what it is).

import type { Steps } from "../store/workspace/steps";

/**
 * Pixels a picture from outside may declare: well above any photograph, and
 * decoding this many takes some 800 MB (a 2 MB PNG can declare 4 GB of them).
 */
export const maxPicturePixels = 100_000_000;

export interface ImageSize {
  width: number;
  height: number;
}

const ascii = (bytes: Uint8Array, at: number, text: string) =>
  at + text.length <= bytes.length &&
  Array.from(text).every((character, index) => bytes[at + index] === character.charCodeAt(0));

const u16be = (bytes: Uint8Array, at: number) => (bytes[at] << 8) | bytes[at + 1];
const u32be = (bytes: Uint8Array, at: number) =>
  ((bytes[at] << 24) >>> 0) + (bytes[at + 1] << 16) + (bytes[at + 2] << 8) + bytes[at + 3];
const u16le = (bytes: Uint8Array, at: number) => bytes[at] | (bytes[at + 1] << 8);
const u24le = (bytes: Uint8Array, at: number) =>
  bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16);
const i32le = (bytes: Uint8Array, at: number) => u24le(bytes, at) | (bytes[at + 3] << 24);

export function pngSize(bytes: Uint8Array): ImageSize | null {
  if (bytes.length < 24 || bytes[0] !== 0x89 || !ascii(bytes, 1, "PNG\r\n\x1a\n")) return null;
  if (!ascii(bytes, 12, "IHDR")) return null;
  return { width: u32be(bytes, 16), height: u32be(bytes, 20) };
}

/** The frame header's markers (SOF0 to SOF15; C4, C8 and CC are other segments). */
const isFrameMarker = (marker: number) =>
  marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 && marker !== 0xcc;

export function jpegSize(bytes: Uint8Array): ImageSize | null {
  if (bytes[0] !== 0xff || bytes[1] !== 0xd8) return null;
  let at = 2;
  while (at + 4 <= bytes.length) {
    // Stray bytes between segments are passed over to the next marker, as
    // the web view's decoder passes over them (with a warning only).
    if (bytes[at] !== 0xff) {
      at += 1;
      continue;
    }
    const marker = bytes[at + 1];
    // Fill bytes, and markers that stand alone.
    if (marker === 0xff) {
      at += 1;
      continue;
    }
    // An escaped 0xFF is no marker.
    if (marker === 0x00) {
      at += 2;
      continue;
    }
    if (marker === 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
      at += 2;
      continue;
    }
    if (marker === 0xd9 || marker === 0xda) return null;
    const length = u16be(bytes, at + 2);
    if (isFrameMarker(marker)) {
      if (at + 9 > bytes.length) return null;
      return { width: u16be(bytes, at + 7), height: u16be(bytes, at + 5) };
    }
    at += 2 + length;
  }
  return null;
}

/**
 * A GIF's logical screen, widened (as the web view widens it) to the size of
 * its first frame where that is larger: a GIF of one pixel may have a first
 * frame of 20,000 x 20,000.
 */
function gifSize(bytes: Uint8Array): ImageSize | null {
  if (bytes.length < 10 || !(ascii(bytes, 0, "GIF87a") || ascii(bytes, 0, "GIF89a"))) return null;
  const screen = { width: u16le(bytes, 6), height: u16le(bytes, 8) };
  const flags = bytes[10] ?? 0;
  let at = 13 + (flags & 0x80 ? 3 << ((flags & 7) + 1) : 0);
  // Extensions come before the first frame: a label, then sub-blocks up to an empty one.
  while (bytes[at] === 0x21) {
    at += 2;
    while (at < bytes.length && bytes[at] !== 0) at += bytes[at] + 1;
    at += 1;
  }
  if (bytes[at] !== 0x2c || at + 9 > bytes.length) return screen;
  return {
    width: Math.max(screen.width, u16le(bytes, at + 5)),
    height: Math.max(screen.height, u16le(bytes, at + 7)),
  };
}

function webpSize(bytes: Uint8Array): ImageSize | null {
  if (bytes.length < 30 || !ascii(bytes, 0, "RIFF") || !ascii(bytes, 8, "WEBP")) return null;
  // Lossy: 14 bits each after the frame's start code.
  if (ascii(bytes, 12, "VP8 ")) {
    return { width: u16le(bytes, 26) & 0x3fff, height: u16le(bytes, 28) & 0x3fff };
  }
  // Lossless: 14 bits each, less one, after the signature byte.
  if (ascii(bytes, 12, "VP8L")) {
    const bits = bytes[21] | (bytes[22] << 8) | (bytes[23] << 16) | (bytes[24] << 24);
    return { width: (bits & 0x3fff) + 1, height: ((bits >>> 14) & 0x3fff) + 1 };
  }
  // Extended: the canvas, 24 bits each, less one.
  if (ascii(bytes, 12, "VP8X")) {
    return { width: u24le(bytes, 24) + 1, height: u24le(bytes, 27) + 1 };
  }
  return null;
}

/**
 * A BMP: the OS/2 header of 12 bytes holds 16-bit sizes, every later one
 * 32-bit signed sizes (a negative height is a picture stored top-down).
 */
function bmpSize(bytes: Uint8Array): ImageSize | null {
  if (bytes.length < 26 || !ascii(bytes, 0, "BM")) return null;
  if (i32le(bytes, 14) === 12) return { width: u16le(bytes, 18), height: u16le(bytes, 20) };
  if (bytes.length < 30) return null;
  return { width: Math.abs(i32le(bytes, 18)), height: Math.abs(i32le(bytes, 22)) };
}

/**
 * The boxes of an ISO media file between `start` and `end`, as its type and
 * the start and end of its content; a box that runs past the end ends the walk.
 */
function* isoBoxes(bytes: Uint8Array, start: number, end: number) {
  let at = start;
  while (at + 8 <= end) {
    const size = u32be(bytes, at);
    const boxEnd = size === 0 ? end : at + size;
    if ((size !== 0 && size < 8) || boxEnd > end) return;
    const type = String.fromCharCode(...bytes.subarray(at + 4, at + 8));
    yield { type, start: at + 8, end: boxEnd };
    at = boxEnd;
  }
}

interface Span {
  start: number;
  end: number;
}

function childBox(bytes: Uint8Array, parent: Span, type: string): Span | null {
  for (const child of isoBoxes(bytes, parent.start, parent.end)) {
    if (child.type === type) return child;
  }
  return null;
}

/**
 * An AVIF still picture: the largest of the size properties (ispe) of its
 * items (a grid's own among them), in meta / iprp / ipco.
 */
function avifSize(bytes: Uint8Array): ImageSize | null {
  if (bytes.length < 16 || !ascii(bytes, 4, "ftyp")) return null;
  const meta = childBox(bytes, { start: 0, end: bytes.length }, "meta");
  // The meta box begins with its version and flags.
  const iprp = meta && childBox(bytes, { start: meta.start + 4, end: meta.end }, "iprp");
  const ipco = iprp && childBox(bytes, iprp, "ipco");
  if (!ipco) return null;
  let largest: ImageSize | null = null;
  for (const property of isoBoxes(bytes, ipco.start, ipco.end)) {
    if (property.type !== "ispe" || property.start + 12 > property.end) continue;
    const width = u32be(bytes, property.start + 4);
    const height = u32be(bytes, property.start + 8);
    if (!largest || width * height > largest.width * largest.height) largest = { width, height };
  }
  return largest;
}

/** The width and height `bytes` declare, or null when they are none of the six formats. */
export function declaredImageSize(bytes: Uint8Array): ImageSize | null {
  return (
    pngSize(bytes) ??
    jpegSize(bytes) ??
    gifSize(bytes) ??
    webpSize(bytes) ??
    bmpSize(bytes) ??
    avifSize(bytes)
  );
}

/** Whether `bytes` declare more than `maxPicturePixels`. */
export function declaresTooManyPixels(bytes: Uint8Array): boolean {
  const size = declaredImageSize(bytes);
  return size !== null && size.width * size.height > maxPicturePixels;
}

/** A data URL's media type (with its parameters) and the comma after it. */
const dataUrlHead = /^data:([^,]*),/i;

const percentDecoded = (text: string) =>
  text.replace(/%([0-9a-f]{2})/gi, (_, hex: string) => String.fromCharCode(parseInt(hex, 16)));

/**
 * The bytes of a picture's data URL (base64 or percent-encoded), or null for
 * none or a bad one. Read as the web view reads it: the spaces and control
 * characters around the URL, the tabs and line breaks within it and its
 * fragment dropped; base64 after its parameters even with spaces about it,
 * and percent-escapes decoded in base64 too.
 */
function dataUrlBytes(url: string): Uint8Array | null {
  let start = 0;
  let end = url.length;
  while (start < end && url.charCodeAt(start) <= 0x20) start += 1;
  while (end > start && url.charCodeAt(end - 1) <= 0x20) end -= 1;
  const cleaned = url
    .slice(start, end)
    .replace(/[\t\n\r]/g, "")
    .replace(/#.*$/s, "");
  const head = dataUrlHead.exec(cleaned);
  if (!head) return null;
  const mediaType = head[1].trim();
  if (!/^image\//i.test(mediaType)) return null;
  let binary = percentDecoded(cleaned.slice(head[0].length));
  if (/; *base64$/i.test(mediaType)) {
    try {
      binary = atob(binary.replace(/\s+/g, ""));
    } catch {
      return null;
    }
  }
  const bytes = new Uint8Array(binary.length);
  for (let index = 0; index < binary.length; index += 1) bytes[index] = binary.charCodeAt(index);
  return bytes;
}

/** Whether a picture's data URL declares more than `maxPicturePixels`. */
export function dataUrlDeclaresTooManyPixels(url: string): boolean {
  const bytes = dataUrlBytes(url);
  return bytes !== null && declaresTooManyPixels(bytes);
}

/** Where a data URL may begin in a text. */
const dataUrlStart = /data:/gi;
/** What ends a data URL that is no quoted attribute's value. */
const unquotedEnd = /[\s"'<>()`]/g;

/**
 * Where the data URL that begins at `start` in `text` ends: at the quote that
 * opened the attribute value it begins (spaces may stand between them), as
 * HTML reads the value; else at a space, a quote or a bracket.
 */
function dataUrlEnd(text: string, start: number): number {
  let before = start - 1;
  while (before >= 0 && text.charCodeAt(before) <= 0x20) before -= 1;
  const quote = before >= 0 ? text[before] : "";
  if (quote === '"' || quote === "'") {
    const end = text.indexOf(quote, start);
    return end < 0 ? text.length : end;
  }
  unquotedEnd.lastIndex = start;
  return unquotedEnd.exec(text)?.index ?? text.length;
}

/**
 * Whether a picture held as a data URL in `text` declares more than
 * `maxPicturePixels`: the text itself (a cover), or a data URL within it (an
 * attribute of the chapter's HTML). Each character is read once: the scan goes
 * on after the URL it found. Character references in an attribute are not
 * decoded here; the editor checks each picture again before it shows it.
 */
export function textHoldsTooManyPixels(text: string): boolean {
  if (/^[\0-\x20]*data:/i.test(text) && dataUrlDeclaresTooManyPixels(text)) return true;
  dataUrlStart.lastIndex = 0;
  for (let found = dataUrlStart.exec(text); found; found = dataUrlStart.exec(text)) {
    const end = dataUrlEnd(text, found.index);
    if (dataUrlDeclaresTooManyPixels(text.slice(found.index, end))) return true;
    dataUrlStart.lastIndex = Math.max(end, found.index + 1);
  }
  return false;
}

/**
 * Whether a text anywhere in `value` (a parsed workspace or project: covers,
 * chapters' HTML, their versions) holds a picture that declares more than
 * `maxPicturePixels`; yields after each text.
 */
export function* holdsTooManyPixelsSteps(value: unknown): Steps<boolean> {
  const stack = [value];
  while (stack.length > 0) {
    const item = stack.pop();
    if (typeof item === "string") {
      if (textHoldsTooManyPixels(item)) return true;
      yield;
    } else if (item !== null && typeof item === "object") {
      for (const child of Object.values(item)) stack.push(child);
    }
  }
  return false;
}
