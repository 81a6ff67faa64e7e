// The export module's print routine in the real window: printNovel puts the
// novel's print page into a hidden, sandboxed frame of the program's page,
// the page loads there (the program's navigation policy lets a frame show a
// document the page wrote), the novel's text shows as text (markup in a title
// or a chapter stays text), and the frame goes after printing. WebKit opens no
// print dialog for a view that WebDriver controls; GTK's print dialog over the
// window, and the PDF printed from it, are checked by the platform test
// page_print (platform/page_print_test.cpp), which keeps a picture of it.
import assert from "node:assert/strict";
import { readdirSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { buildDir, saveScreenshot } from "../lib/session.mjs";
import { openFreshPastWelcome, poll, storedWorkspace } from "../lib/workspace.mjs";

describe("printing a novel from a hidden frame", () => {
  let app;
  let browser;
  let profile;

  before(async () => {
    ({ profile, app, browser } = await openFreshPastWelcome());
  });
  after(async () => app?.close());

  it("loads the novel's print page into a sandboxed hidden frame, its text never read as markup", async () => {
    const novel = storedWorkspace(profile).novels[0];
    novel.title = '雾港<b>来信</b>"';
    novel.chapters[0].content = "<p>潮声&lt;script&gt;alert(1)&lt;/script&gt;里的旧信</p>";
    // The export module is a chunk of its own, loaded on first use, whole.
    const chunk = readdirSync(join(buildDir, "web-dist", "assets")).find((name) =>
      /^pdfExport-.*\.js$/.test(name),
    );
    assert.ok(chunk, "no export module chunk in the build");
    const names = await browser.executeAsync((url, done) => {
      import(url).then(
        (module) => {
          window.exportModuleForTest = module;
          done(Object.keys(module).sort());
        },
        (error) => done(String(error)),
      );
    }, `/assets/${chunk}`);
    assert.deepEqual(names, [
      "buildPdfExportRequest",
      "buildPdfPrintHtml",
      "exportPdfDirect",
      "printNovel",
      "printNovelPdfSafely",
    ]);

    await browser.execute((book) => window.exportModuleForTest.printNovel(book), novel);
    const page = await poll(
      () =>
        browser.execute(() => {
          const frame = document.querySelector("iframe");
          const doc = frame?.contentDocument;
          if (doc?.URL !== "about:srcdoc" || !doc.querySelector("h1")) return null;
          return {
            hidden: getComputedStyle(frame).opacity,
            sandbox: frame.getAttribute("sandbox"),
            h1: doc.querySelector("h1").textContent,
            heading: doc.querySelector("h2").textContent,
            chapter: doc.querySelector("section p").textContent,
            markup: doc.querySelectorAll("b, script").length,
          };
        }),
      { timeout: 10000, interval: 20, message: "the print page in the frame" },
    );
    await saveScreenshot(browser, "print-hidden-frame-1280x760-light.png");
    assert.deepEqual(page, {
      hidden: "0",
      sandbox: "allow-same-origin allow-modals",
      h1: '雾港<b>来信</b>"',
      heading: `第1章 ${novel.chapters[0].title}`,
      chapter: "潮声<script>alert(1)</script>里的旧信",
      markup: 0,
    });
    // The frame goes 1.5 s after the print dialog was asked for.
    await poll(() => browser.execute(() => document.querySelector("iframe") === null), {
      message: "the print frame removed",
    });
  });
});
