// A novel's cover as the e-book and word-processor exports can carry it: a
// JPEG or PNG held as a base64 data URL. Other covers (the generated SVG
// among them) are left out.

export interface RasterCover {
  kind: "jpg" | "png";
  mediaType: "image/jpeg" | "image/png";
  /** The base64 text of the image. */
  base64: string;
}

const RASTER_DATA_URL = /^data:(image\/jpeg|image\/png);base64,([A-Za-z0-9+/=\s]*)$/;

export function rasterCover(coverDataUrl: string | undefined): RasterCover | null {
  const match = RASTER_DATA_URL.exec(coverDataUrl ?? "");
  if (!match) return null;
  const mediaType = match[1] as RasterCover["mediaType"];
  return {
    kind: mediaType === "image/png" ? "png" : "jpg",
    mediaType,
    base64: match[2].replace(/\s+/g, ""),
  };
}

/** The bytes of base64 text; throws on text that is not base64. */
export function base64Bytes(base64: string): Uint8Array {
  const binary = atob(base64);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i += 1) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
