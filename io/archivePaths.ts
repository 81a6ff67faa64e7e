// Paths and images inside the archives of imported documents.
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

/** Embeds archive images as data URLs, each entry read once. */
export class ArchiveImages {
  private readonly urls = new Map<string, string | null>();

  constructor(private readonly zip: ZipArchive) {}

  /** Reads the named entries ahead in one pass. */
  preload(paths: Iterable<string>): void {
    const wanted = [...paths].filter((path) => !this.urls.has(path) && this.zip.has(path));
    for (const [path, bytes] of this.zip.readMany(wanted))
      this.urls.set(path, `data:${imageMimeType(path)};base64,${bytesToBase64(bytes)}`);
  }

  /** The data URL of an archive entry, or null when the archive lacks it. */
  dataUrl(path: string): string | null {
    if (!this.urls.has(path)) {
      this.preload([path]);
      if (!this.urls.has(path)) this.urls.set(path, null);
    }
    return this.urls.get(path) ?? null;
  }
}
