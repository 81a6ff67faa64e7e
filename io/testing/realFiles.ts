// Files for the import tests, made by the real tools: text encoded by iconv,
// archives packed by zip, pictures drawn by ImageMagick.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { zipWithTool } from "./zipTool.mjs";

export const fixturesDir = join(import.meta.dirname, "fixtures");

/** `text` encoded by iconv into `encoding` (UTF-16LE and UTF-16BE get no byte-order mark). */
export function iconvBytes(text: string, encoding: string): Uint8Array {
  return new Uint8Array(execFileSync("iconv", ["-f", "UTF-8", "-t", encoding], { input: text }));
}

/** An AVIF picture of one colour encoded by ImageMagick. */
export function avifBytes(width: number, height: number): Uint8Array {
  return new Uint8Array(
    execFileSync("convert", ["-size", `${width}x${height}`, "xc:#c05030", "avif:-"]),
  );
}

/** A tiny PNG drawn by ImageMagick. */
export function pngBytes(color = "#c05030"): Uint8Array {
  return new Uint8Array(execFileSync("convert", ["-size", "4x3", `xc:${color}`, "png:-"]));
}

/**
 * A ZIP archive of the given files packed by the zip tool, in the given order;
 * `stored` names are written without compression (an EPUB's mimetype).
 */
export function zipBytes(
  files: Record<string, string | Uint8Array>,
  stored: string[] = [],
): Uint8Array {
  return zipWithTool(files, { stored });
}

/** The names the unzip tool lists in an archive, in archive order. */
export function unzipNames(bytes: Uint8Array): string[] {
  const folder = mkdtempSync(join(tmpdir(), "inkmeadow-unzip-"));
  try {
    const archive = join(folder, "in.zip");
    writeFileSync(archive, bytes);
    return execFileSync("zipinfo", ["-1", archive], {
      encoding: "utf8",
      env: { ...process.env, LC_ALL: "C.UTF-8" },
    })
      .split("\n")
      .filter(Boolean);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

export function fixtureBytes(name: string): Uint8Array {
  return new Uint8Array(readFileSync(join(fixturesDir, name)));
}

export function fileOf(bytes: Uint8Array | string, name: string): File {
  return new File([bytes as BlobPart], name);
}

export async function blobBytes(blob: Blob): Promise<Uint8Array> {
  return new Uint8Array(await blob.arrayBuffer());
}
