// Paths and images inside the archives of imported documents.
import { declaresTooManyPixels } from "./imageSize";
import { readLimitMessages } from "./importMessages";
import type { ReadBudget } from "./readBudget";
import type { ZipArchive } from "./zipArchive";

/** The folder of an archive path, with its final "/" ("" at the top). */
export function folderOf(path: string): string {
  return path.slice(0, path.lastIndexOf("/") + 1);
}

function percentDecoded(text: string): string {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

/**
 * A reference resolved against the folder of the file that makes it: decoded,
 * cut at "#", "\" read as "/", "." and ".." walked. A reference that starts
 * with "/" is taken from the archive's root.
 */
export function resolveArchivePath(folder: string, reference: string): string {
  const decoded = percentDecoded(reference).split("#")[0].replace(/\\/g, "/");
  const joined = decoded.startsWith("/") ? decoded : `${folder}/${decoded}`;
  const kept: string[] = [];
  for (const part of joined.split("/")) {
    if (part === "" || part === ".") continue;
    if (part === "..") kept.pop();
    else kept.push(part);
  }
  return kept.join("/");
}

const imageTypes: Record<string, string> = {
  png: "image/png",
  jpg: "image/jpeg",
  jpeg: "image/jpeg",
  gif: "image/gif",
  webp: "image/webp",
  svg: "image/svg+xml",
};

export function imageMimeType(path: string): string {
  const extension = /\.([^./]+)$/.exec(path)?.[1]?.toLowerCase() ?? "";
  return imageTypes[extension] ?? "application/octet-stream";
}

export function bytesToBase64(bytes: Uint8Array): string {
  let binary = "";
  const chunk = 0x8000;
  for (let start = 0; start < bytes.length; start += chunk)
    binary += String.fromCharCode(...bytes.subarray(start, start + chunk));
  return btoa(binary);
}

/**
 * Embeds archive images as data URLs, each entry read once; every embedding
 * is counted against the read's budget, repeats of one picture included. A
 * picture that declares more than `maxPicturePixels` refuses the read.
 */
export class ArchiveImages {
  private readonly images = new Map<string, string>();

  constructor(
    private readonly zip: ZipArchive,
    private readonly budget: ReadBudget,
  ) {}

  /**
   * Reads the named entries ahead in one pass, unless together they are more
   * than the read may embed (then each is read when it is embedded).
   */
  preload(paths: Iterable<string>): void {
    const wanted = [...new Set(paths)].filter(
      (path) => !this.images.has(path) && this.zip.has(path),
    );
    const declared = wanted.reduce((sum, path) => sum + (this.zip.sizeOf(path) ?? 0), 0);
    if (declared <= this.budget.limits.pictureBytes) this.read(wanted);
  }

  private read(paths: string[]): void {
    for (const [path, bytes] of this.zip.readMany(paths)) {
      // The page decodes a picture it shows whole: a small file that declares
      // gigabytes of pixels would take as much memory as soon as it is seen.
      if (declaresTooManyPixels(bytes)) throw new Error(readLimitMessages.picturePixels(path));
      this.images.set(path, `data:${imageMimeType(path)};base64,${bytesToBase64(bytes)}`);
    }
  }

  /**
   * The data URL of an archive entry, or null when the archive lacks it. The
   * picture is counted before it is inflated, by the size its entry declares.
   */
  embed(path: string): string | null {
    const size = this.zip.sizeOf(path);
    if (size === undefined) return null;
    this.budget.addPicture(size);
    if (!this.images.has(path)) this.read([path]);
    return this.images.get(path) ?? null;
  }
}
