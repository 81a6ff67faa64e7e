// The cover picture: the largest centred 3:4 region of the chosen image,
// drawn on white at 900 x 1200 and stored as a JPEG data URL.

import { declaresTooManyPixels } from "../../io/imageSize";
import { settingsTexts } from "./texts";

export const maxCoverBytes = 8 * 1024 * 1024;
export const coverWidth = 900;
export const coverHeight = 1200;
const coverAspect = coverWidth / coverHeight;

export interface Region {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** The largest centred region of a width:height image with the cover's 3:4 shape. */
export function coverCropRegion(width: number, height: number): Region {
  if (width / height > coverAspect) {
    const cropWidth = height * coverAspect;
    return { x: (width - cropWidth) / 2, y: 0, width: cropWidth, height };
  }
  const cropHeight = width / coverAspect;
  return { x: 0, y: (height - cropHeight) / 2, width, height: cropHeight };
}

/** Decodes the picture `bytes` hold (of `type`), without another read of its file. */
async function decodeImage(
  bytes: Uint8Array<ArrayBuffer>,
  type: string,
): Promise<HTMLImageElement> {
  const source = URL.createObjectURL(new Blob([bytes], { type }));
  try {
    const image = new Image();
    image.src = source;
    await image.decode();
    return image;
  } finally {
    URL.revokeObjectURL(source);
  }
}

/** A picture refused before it is decoded; its message is the alert. */
export class CoverRefusal extends Error {}

/**
 * The cover of an image file as a JPEG data URL. JPEG has no transparency:
 * transparent parts are drawn on white, not left to turn black. A picture
 * that declares more than `maxPicturePixels` is refused before it is decoded.
 */
export async function coverFromFile(file: Blob): Promise<string> {
  const bytes = new Uint8Array(await file.arrayBuffer());
  if (declaresTooManyPixels(bytes)) throw new CoverRefusal(settingsTexts.coverTooManyPixels);
  const image = await decodeImage(bytes, file.type);
  const region = coverCropRegion(image.naturalWidth, image.naturalHeight);
  const canvas = document.createElement("canvas");
  canvas.width = coverWidth;
  canvas.height = coverHeight;
  const context = canvas.getContext("2d");
  if (!context) throw new Error("无法创建画布");
  context.fillStyle = "#ffffff";
  context.fillRect(0, 0, coverWidth, coverHeight);
  context.drawImage(
    image,
    region.x,
    region.y,
    region.width,
    region.height,
    0,
    0,
    coverWidth,
    coverHeight,
  );
  return canvas.toDataURL("image/jpeg", 0.9);
}
