// Test support for the export tests: a small novel with the awkward parts
// real books have, a real PNG cover, and the formats' own tools run on files.
import { unzipSync } from "fflate";
import { execFile } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { defaultExportTemplates } from "../../store/workspace/defaults";
import { chapter, novel } from "../../store/workspace/testing/fixtures";
import type { Novel } from "../../store/workspace/types";

/** A 2 x 2 PNG, enough for validators that open the image. */
export const PNG_COVER =
  "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEElEQVR4nGP4z8AARAwQCgAf7gP9i18U1AAAAABJRU5ErkJggg==";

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
