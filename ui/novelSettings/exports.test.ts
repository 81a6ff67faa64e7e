// A double click on an export saves one file: the second click, while the
// first click's file is still being made or saved, joins that export.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { exportDocx, exportEpub } from "../../io/bookFileExports";
import { exportMobileReadingPage } from "../../io/localPublishing";
import { exportMarkdownMirror } from "../../io/markdownMirror";
import { exportProjectZip } from "../../io/packages";
import { sampleNovel } from "../../io/testing/exportFixtures";
import { inProcessWorker } from "../../io/testing/inProcessWorker";
import type { Novel } from "../../store/workspace/types";
import { exportPlainText } from "./exports";
import { heldShell } from "../../frame/testing/heldShell";
import { chapter } from "../../store/workspace/testing/fixtures";
import { buildPlainTextExport } from "../../io/exportText";
import { downloadedMessage } from "../../io/exportMessages";

beforeEach(() => {
  vi.stubGlobal("Worker", function Worker() {
    return inProcessWorker();
  });
});

afterEach(() => {
  delete window.__INKMEADOW_IPC__;
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
});

describe("a double click on an export", () => {
  it.each<[string, (novel: Novel) => Promise<string>, string]>([
    ["TXT", (novel) => exportPlainText(novel, "txt", "TXT"), "雾港夜雨.txt"],
    ["Markdown", (novel) => exportPlainText(novel, "md", "Markdown"), "雾港夜雨.md"],
    ["DOCX", exportDocx, "雾港夜雨.docx"],
    ["EPUB", exportEpub, "雾港夜雨.epub"],
    ["工程包", exportProjectZip, "雾港夜雨-工程包.zip"],
    ["Markdown 镜像", exportMarkdownMirror, "雾港夜雨-Markdown镜像.zip"],
    ["导出手机阅读版", exportMobileReadingPage, "雾港夜雨-手机阅读版.html"],
  ])("%s saves one file, and a later click another", async (_, run, name) => {
    const shell = heldShell();
    const novel = sampleNovel();
    const first = run(novel);
    // The second click comes while the first click's file waits to be saved.
    await vi.waitFor(() => expect(shell.offered).toHaveLength(1), { timeout: 10_000 });
    const second = run(novel);
    shell.release();
    const answers = await Promise.all([first, second]);
    expect(shell.offered).toEqual([name]);
    expect(answers[0]).toBe(answers[1]);
    expect(answers[0]).toContain(name);
    await run(novel);
    expect(shell.offered).toHaveLength(2);
  });
});

describe("a click while an export runs, after the novel changed", () => {
  it.each<[string, (novel: Novel) => Promise<string>, string, (novel: Novel) => Novel]>([
    ["DOCX", exportDocx, "雾港新雨.docx", (novel) => ({ ...novel, title: "雾港新雨" })],
    ["EPUB", exportEpub, "雾港新雨.epub", (novel) => ({ ...novel, title: "雾港新雨" })],
    ["DOCX", exportDocx, "雾港夜雨 (1).docx", (novel) => ({ ...novel, author: "林潮" })],
    [
      "EPUB",
      exportEpub,
      "雾港夜雨 (1).epub",
      (novel) => ({ ...novel, activeExportTemplateId: "print-a5" }),
    ],
  ])("%s makes a new file from what the novel now holds", async (_, run, name, change) => {
    const shell = heldShell();
    const novel = sampleNovel();
    const first = run(novel);
    await vi.waitFor(() => expect(shell.offered).toHaveLength(1), { timeout: 10_000 });
    // The same chapters; the title, author or template changed meanwhile.
    const second = run(change(novel));
    await vi.waitFor(() => expect(shell.offered).toHaveLength(2), { timeout: 10_000 });
    shell.release();
    const answers = await Promise.all([first, second]);
    expect(answers[1]).toBe(name);
    expect(shell.offered[1]).toBe(name);
  });
});

describe("a title holding a control character", () => {
  it.each<[string, (novel: Novel) => Promise<string>, string]>([
    ["Markdown 镜像", exportMarkdownMirror, "雾港__夜_雨-Markdown镜像.zip"],
    ["导出手机阅读版", exportMobileReadingPage, "雾港__夜_雨-手机阅读版.html"],
  ])("offers %s under the whole name, the character as _", async (_, run, name) => {
    const shell = heldShell();
    shell.release();
    expect(await run(sampleNovel({ title: "雾港\u0000\u001f夜\u0085雨" }))).toBe(name);
    expect(shell.offered).toEqual([name]);
  });
});

describe("the TXT and Markdown export of a long book", () => {
  it.each([
    ["txt", "TXT"],
    ["md", "Markdown"],
  ] as const)(
    "gives the page back between chapters while the %s file is made, and saves the same text",
    async (format, label) => {
      const novel = sampleNovel({
        chapters: Array.from({ length: 40 }, (_, i) =>
          chapter(`c${i}`, i + 1, { content: `<p>${"潮声旧信。".repeat(200)}${i}</p><p></p>` }),
        ),
      });
      const whole = buildPlainTextExport(novel, format);
      const saved: Blob[] = [];
      URL.createObjectURL = vi.fn((blob: Blob) => (saved.push(blob), "blob:plain-text"));
      URL.revokeObjectURL = vi.fn();
      vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(() => undefined);
      // A clock on which every chapter uses up a slice of the page's time.
      let now = 0;
      vi.spyOn(performance, "now").mockImplementation(() => (now += 30));
      const turns = vi.spyOn(window, "postMessage");
      expect(await exportPlainText(novel, format, label)).toBe(
        downloadedMessage(label, whole.filename),
      );
      expect(turns.mock.calls.length).toBeGreaterThanOrEqual(39);
      expect(saved).toHaveLength(1);
      expect(saved[0].type).toBe(whole.mimeType);
      expect(await saved[0].text()).toBe(whole.content);
    },
  );
});
