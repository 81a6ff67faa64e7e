// Every archive the exports write, as ZIP tools read it: from its central
// directory, and as a stream, entry after entry from the first byte, which is
// how streaming readers (Java's ZipInputStream, funzip) and many e-readers
// take a file in.
import { execFileSync } from "node:child_process";
import { openAsBlob } from "node:fs";
import { describe, expect, it } from "vitest";
import { workspace } from "../store/workspace/testing/fixtures";
import { buildDocxBlob } from "./docxExport";
import { buildEpubBlob } from "./epubExport";
import { buildMarkdownMirrorBlob } from "./markdownMirror";
import { buildProjectZipBlob, buildWorkspaceZipBlob } from "./packages";
import { StoredZip } from "./storedZip";
import { readZipEntry } from "./zipEntry";
import { PNG_COVER, runTool, sampleNovel, tempFolder, writeBlob } from "./testing/exportFixtures";

const book = sampleNovel({ coverDataUrl: PNG_COVER });

const archives: Record<string, () => Promise<Blob>> = {
  EPUB: () => buildEpubBlob(book),
  DOCX: () => buildDocxBlob(book),
  "project package": () => buildProjectZipBlob(book),
  "workspace package": () => buildWorkspaceZipBlob(workspace([book])),
  "Markdown mirror": () => buildMarkdownMirrorBlob(book),
};

describe("archives the exports write", () => {
  it.each(Object.keys(archives))(
    "%s: every entry's local header carries its checksum and sizes, and a stream reads it",
    async (kind) => {
      const folder = tempFolder();
      try {
        const path = await writeBlob(folder.path, "archive.zip", await archives[kind]());
        expect((await runTool("unzip", ["-tq", path])).code).toBe(0);
        // zipdetails walks the file from its start: a streamed entry (sizes
        // only in a descriptor after its data) cannot be read that way when
        // it is stored, as the exports store every entry.
        const details = await runTool("zipdetails", [path]);
        expect(details.code, details.stderr).toBe(0);
        expect(details.stdout).toMatch(/LOCAL HEADER #1/);
        expect(details.stdout).not.toMatch(/Streamed|STREAMING DATA HEADER/);
        // funzip reads the first entry of a stream and checks it.
        const first = execFileSync("unzip", ["-p", path, firstEntry(path)]);
        expect(execFileSync("funzip", [path])).toEqual(first);
      } finally {
        folder.remove();
      }
    },
    120_000,
  );

  it("writes the ZIP64 end records for more than 65,535 entries, which the zip tools and the restore read", async () => {
    const zip = new StoredZip();
    for (let index = 0; index < 65_600; index += 1) await zip.add(`c/${index}.md`, `第${index}章`);
    await zip.add("workspace.json", "{}");
    const folder = tempFolder();
    try {
      const path = await writeBlob(folder.path, "many.zip", await zip.finish());
      const listing = await runTool("zipinfo", ["-t", path]);
      expect(listing.stdout).toMatch(/^65602 files/);
      expect(execFileSync("unzip", ["-p", path, "c/65599.md"]).toString()).toBe("第65599章");
      expect(execFileSync("unzip", ["-p", path, "workspace.json"]).toString()).toBe("{}");
      expect((await runTool("unzip", ["-tq", path])).code).toBe(0);
      // The restore's own reader finds the document through the same records.
      const entry = await readZipEntry(await openAsBlob(path), "workspace.json", {
        entryBytes: 1 << 30,
      });
      expect(Buffer.concat(entry!).toString()).toBe("{}");
    } finally {
      folder.remove();
    }
  }, 120_000);
});

function firstEntry(path: string): string {
  return execFileSync("zipinfo", ["-1", path], { encoding: "utf8" }).split("\n")[0];
}
