import { describe, expect, it, vi } from "vitest";
import { chapter } from "../store/workspace/testing/fixtures";
import { buildBookFile } from "./bookFileExports";
import { buildDocxBlob } from "./docxExport";
import { buildEpubBlob } from "./epubExport";
import { brokenCoverMessage, emptyEpubMessage, exportWorkerFailedMessage } from "./exportMessages";
import { sampleNovel, zipTexts } from "./testing/exportFixtures";
import { inProcessWorker } from "./testing/inProcessWorker";

const NOW = new Date("2026-03-04T05:06:07.890Z");

/** Every entry's name in archive order, and its text (the DOCX's creation time left out). */
async function entries(blob: Blob): Promise<[string, string][]> {
  return Object.entries(await zipTexts(blob)).map(([name, text]) => [
    name,
    name === "docProps/core.xml"
      ? text.replace(/<dcterms:(created|modified)[^]*?<\/dcterms:\1>/g, "")
      : text,
  ]);
}

describe("buildBookFile", () => {
  // Four chapters of 400,000 characters: more than one batch on the way to the worker.
  const long = sampleNovel({
    chapters: [3, 1, 4, 2].map((n) =>
      chapter(`long-${n}`, n, { title: `长${n}`, content: `<p>${"潮".repeat(400_000)}${n}</p>` }),
    ),
  });

  it.each([
    ["epub", (novel: typeof long) => buildEpubBlob(novel, NOW)],
    ["docx", (novel: typeof long) => buildDocxBlob(novel)],
  ] as const)("writes the same %s in the worker as in the page", async (format, inPage) => {
    for (const novel of [sampleNovel(), long]) {
      const worker = inProcessWorker();
      const file = await buildBookFile(format, novel, NOW, () => worker);
      expect(await entries(file)).toEqual(await entries(await inPage(novel)));
      expect(worker.terminated).toBe(true);
      if (novel === long) {
        const batches = worker.requests.filter((request) => request.type === "chapters");
        expect(batches.length).toBeGreaterThan(1);
        expect(batches.flatMap((batch) => batch.chapters.map((item) => item.number))).toEqual([
          1, 2, 3, 4,
        ]);
      }
    }
  });

  it.each([
    ["epub", "data:image/png;base64,a"],
    ["docx", "data:image/jpeg;base64,AAAAA"],
  ] as const)(
    "names a %s cover whose base64 does not decode, not the decoder's words",
    async (format, coverDataUrl) => {
      await expect(
        buildBookFile(format, sampleNovel({ coverDataUrl }), NOW, inProcessWorker),
      ).rejects.toThrow(brokenCoverMessage);
    },
  );

  it("answers what failed: the writer, a worker that cannot run, a book without chapters", async () => {
    // A cover that is no base64 fails in the writer, on the worker's side.
    const failing = inProcessWorker();
    await expect(
      buildBookFile(
        "docx",
        sampleNovel({ coverDataUrl: "data:image/png;base64,a" }),
        NOW,
        () => failing,
      ),
    ).rejects.toThrow(brokenCoverMessage);
    expect(failing.requests.at(-1)).toEqual({ type: "end" });
    expect(failing.terminated).toBe(true);

    const broken = inProcessWorker();
    broken.postMessage = () => broken.onerror?.({ message: "SyntaxError: bad script" });
    await expect(buildBookFile("epub", sampleNovel(), NOW, () => broken)).rejects.toThrow(
      exportWorkerFailedMessage("SyntaxError: bad script"),
    );
    expect(broken.terminated).toBe(true);

    const start = vi.fn(inProcessWorker);
    await expect(buildBookFile("epub", sampleNovel({ chapters: [] }), NOW, start)).rejects.toThrow(
      emptyEpubMessage,
    );
    expect(start).not.toHaveBeenCalled();
  });
});
