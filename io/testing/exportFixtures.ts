// Test support for the export tests: a small novel with the awkward parts
// real books have, a real PNG cover, and the formats' own tools run on files.
import { unzipSync } from "fflate";
import { execFile } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { deflateSync } from "node:zlib";
import { defaultExportTemplates } from "../../store/workspace/defaults";
import { chapter, novel } from "../../store/workspace/testing/fixtures";
import type { Novel } from "../../store/workspace/types";

/** A 2 x 2 PNG, enough for validators that open the image. */
export const PNG_COVER =
  "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEElEQVR4nGP4z8AARAwQCgAf7gP9i18U1AAAAABJRU5ErkJggg==";

/** Covers whose bytes are not the picture their data URL names (a package may hold any). */
export const MISLABELLED_COVERS = {
  empty: "data:image/png;base64,",
  "no picture": "data:image/png;base64,AAAA",
  "a PNG named JPEG": PNG_COVER.replace("image/png", "image/jpeg"),
};

export function sampleNovel(changes: Partial<Novel> = {}): Novel {
  return novel("8b1f0c3e-2f6a-4c1d-9d7e-0a5b6c7d8e9f", {
    title: "雾港夜雨",
    author: "沈砚",
    genre: "悬疑",
    exportTemplates: defaultExportTemplates(),
    activeExportTemplateId: "web-default",
    chapters: [
      chapter("c2", 2, {
        title: "潮汐 & 灯",
        content:
          "<p>潮水退去。</p><p></p><p>他数着缆绳上的结，<br>等那艘船。</p><p>&lt;不会回来&gt;</p>",
      }),
      chapter("c1", 1, { title: "灯塔", content: "<p>雾从海上来。</p><p>“你回来了？”</p>" }),
      chapter("c3", 3, { title: "空章", content: "" }),
    ],
    ...changes,
  });
}

export interface ToolResult {
  code: number;
  stdout: string;
  stderr: string;
}

/** epubcheck, run from its archive (the command's own link relies on the system running jars). */
export function epubcheck(path: string): Promise<ToolResult> {
  return runTool(
    "java",
    [
      "-XX:TieredStopAtLevel=1",
      "-XX:+UseSerialGC",
      "-jar",
      "/usr/share/java/epubcheck.jar",
      "--quiet",
      path,
    ],
    300_000,
  );
}

/** Runs a program to its end (never rejects; the exit code tells). */
export function runTool(program: string, args: string[], timeoutMs = 120_000): Promise<ToolResult> {
  return new Promise((resolve) => {
    execFile(
      program,
      args,
      { timeout: timeoutMs, maxBuffer: 64 * 1024 * 1024, encoding: "utf8" },
      (error, stdout, stderr) => {
        const code = error ? (typeof error.code === "number" ? error.code : 1) : 0;
        resolve({ code, stdout, stderr });
      },
    );
  });
}

/** A temporary folder for one test file, removed by the returned function. */
export function tempFolder(): { path: string; remove: () => void } {
  const path = mkdtempSync(join(tmpdir(), "inkmeadow-export-"));
  return { path, remove: () => rmSync(path, { recursive: true, force: true }) };
}

export async function writeBlob(folder: string, name: string, blob: Blob): Promise<string> {
  const path = join(folder, name);
  writeFileSync(path, new Uint8Array(await blob.arrayBuffer()));
  return path;
}

/** The entries of a ZIP archive as text (UTF-8), by name. */
export async function zipTexts(blob: Blob): Promise<Record<string, string>> {
  const decoder = new TextDecoder();
  const entries = unzipSync(new Uint8Array(await blob.arrayBuffer()));
  return Object.fromEntries(
    Object.entries(entries).map(([name, bytes]) => [name, decoder.decode(bytes)]),
  );
}

function crc32(bytes: Uint8Array): number {
  let crc = 0xffffffff;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; bit += 1) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return (crc ^ 0xffffffff) >>> 0;
}

function pngChunk(type: string, data: Buffer): Buffer {
  const typed = Buffer.concat([Buffer.from(type, "latin1"), data]);
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(typed));
  return Buffer.concat([length, typed, crc]);
}

/** A PNG data URL of one colour, `width` x `height` pixels. */
export function solidPngDataUrl(width: number, height: number, rgb: [number, number, number]) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8; // bits per channel
  header[9] = 2; // RGB
  const row = Buffer.concat([Buffer.from([0]), Buffer.from(Array(width).fill(rgb).flat())]);
  const png = Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    pngChunk("IHDR", header),
    pngChunk("IDAT", deflateSync(Buffer.concat(Array(height).fill(row)))),
    pngChunk("IEND", Buffer.alloc(0)),
  ]);
  return `data:image/png;base64,${png.toString("base64")}`;
}

/** A binary PPM picture (as pdftoppm writes it): its size and RGB pixels. */
export function readPpm(bytes: Buffer): { width: number; height: number; pixels: Buffer } {
  const header = /^P6\s+(\d+)\s+(\d+)\s+(\d+)\s/.exec(bytes.subarray(0, 64).toString("latin1"));
  if (!header) throw new Error("not a binary PPM picture");
  const width = Number(header[1]);
  const height = Number(header[2]);
  return { width, height, pixels: bytes.subarray(header[0].length) };
}

/** The smallest box holding every pixel within `tolerance` of `rgb`, or null. */
export function colourBox(
  picture: { width: number; height: number; pixels: Buffer },
  rgb: [number, number, number],
  tolerance = 24,
): { left: number; top: number; width: number; height: number } | null {
  let left = Infinity;
  let top = Infinity;
  let right = -1;
  let bottom = -1;
  for (let y = 0; y < picture.height; y += 1) {
    for (let x = 0; x < picture.width; x += 1) {
      const at = (y * picture.width + x) * 3;
      const near = rgb.every((value, channel) => {
        return Math.abs(picture.pixels[at + channel] - value) <= tolerance;
      });
      if (!near) continue;
      left = Math.min(left, x);
      right = Math.max(right, x);
      top = Math.min(top, y);
      bottom = Math.max(bottom, y);
    }
  }
  if (right < 0) return null;
  return { left, top, width: right - left + 1, height: bottom - top + 1 };
}
