// A novel's cover as the e-book and word-processor exports can carry it: a
// JPEG or PNG held as a base64 data URL. Other covers (the generated SVG
// among them) are left out.
import { brokenCoverMessage } from "./exportMessages";
import { jpegSize, pngSize } from "./imageSize";

export interface RasterCover {
  kind: "jpg" | "png";
  mediaType: "image/jpeg" | "image/png";
  /** The decoded bytes of the image. */
  bytes: Uint8Array;
}

const RASTER_DATA_URL = /^data:(image\/jpeg|image\/png);base64,([A-Za-z0-9+/=\s]*)$/;

/**
 * The cover, when it is the picture its data URL names. Base64 that does not
 * decode throws, with a text that says so. A cover whose bytes are no picture of that type (an imported
 * package's may hold anything) is left out: written as one, it is a broken
 * picture that the e-book's checkers refuse the whole book for.
 */
export function rasterCover(coverDataUrl: string | undefined): RasterCover | null {
  const match = RASTER_DATA_URL.exec(coverDataUrl ?? "");
  if (!match) return null;
  const mediaType = match[1] as RasterCover["mediaType"];
  const kind = mediaType === "image/png" ? "png" : "jpg";
  let bytes: Uint8Array;
  try {
    bytes = base64Bytes(match[2].replace(/\s+/g, ""));
  } catch {
    throw new Error(brokenCoverMessage);
  }
  const size = kind === "png" ? pngSize(bytes) : jpegSize(bytes);
  if (!size || size.width === 0 || size.height === 0) return null;
  return { kind, mediaType, bytes };
}

/** The bytes of base64 text; throws on text that is not base64. */
export function base64Bytes(base64: string): Uint8Array {
  const binary = atob(base64);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i += 1) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
