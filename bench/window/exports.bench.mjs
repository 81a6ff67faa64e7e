// TXT, Markdown, EPUB and DOCX export of a 1,500-chapter x 3,000-character
// novel in the real window: the time from the click on the settings page's button to the file
// saved, the longest gap between two painted frames meanwhile and the longest
// hold of the page's thread (goal: never more than 100 ms), beside the same
// two figures of the idle page over the same span in the same run (on a busy
// machine the idle page skips frames too). Asserts nothing.
// Run with: e2e/run.sh bench/window/exports.bench.mjs
import { it } from "node:test";
import { existsSync } from "node:fs";
import { join } from "node:path";
import { downloadsFolder } from "../../e2e/lib/session.mjs";
import { showSection } from "../../e2e/lib/pages.mjs";
import { openNovel } from "../../e2e/lib/workbench.mjs";
import { poll, sampleTitle } from "../../e2e/lib/workspace.mjs";
import { openGrownSample } from "./grownSample.mjs";
import { largeChapter } from "./largeChapter.mjs";
import { sampleText } from "./sampleText.mjs";

/** The sample novel grown to 1,500 chapters of 20 paragraphs of 150 characters. */
function grow(workspace) {
  const [book] = workspace.novels;
  const volumeId = book.volumes[0].id;
  book.chapters = Array.from({ length: 1500 }, (_, i) =>
    largeChapter(i, volumeId, {
      targetWords: 2200,
      outline: "",
      summary: "",
      content: Array.from({ length: 20 }, (_, p) => `<p>${sampleText(150, i * 20 + p)}</p>`).join(
        "",
      ),
    }),
  );
  return workspace;
}

/**
 * In the page: from a click on the export `label` until its status line says
 * it is done (or, with no label, for `idleMs`): the longest gap between two
 * painted frames, the longest hold of the page's thread (how late a 5 ms
 * timer fires) and the time taken.
 */
function measureWhile(browser, label, idleMs) {
  return browser.executeAsync(
    (label, idleMs, done) => {
      const status = () => document.querySelector(".page-status")?.textContent ?? "";
      const start = performance.now();
      const finished = label
        ? () => status().startsWith(`${label} 已导出为`) || status().includes("失败")
        : () => performance.now() - start >= idleMs;
      let frameGap = 0;
      let lastFrame = start;
      let held = 0;
      let lastTick = start;
      const timer = setInterval(() => {
        const now = performance.now();
        held = Math.max(held, now - lastTick);
        lastTick = now;
      }, 5);
      if (label) {
        const button = Array.from(document.querySelectorAll(".settings-actions button")).find(
          (item) => item.textContent.trim() === label,
        );
        button.click();
      }
      const frame = (now) => {
        frameGap = Math.max(frameGap, now - lastFrame);
        lastFrame = now;
        if (!finished()) {
          requestAnimationFrame(frame);
          return;
        }
        clearInterval(timer);
        done({ frameGap, held, total: performance.now() - start, status: status() });
      };
      requestAnimationFrame(frame);
    },
    label,
    idleMs,
  );
}

it(
  "TXT, Markdown, EPUB and DOCX export of a 1,500-chapter novel",
  { timeout: 900_000 },
  async () => {
    const app = await openGrownSample(grow);
    const { browser } = app;
    const downloads = downloadsFolder(app.profile);
    try {
      await openNovel(browser, sampleTitle);
      await showSection(browser, "作品设定", "作品设定");
      // The opening's own work (the first save of the grown novel, seconds of it) is over before
      // the first export.
      const settled = await measureWhile(browser, null, 20_000);
      console.log(
        `idle page for 20 s before the exports: longest frame gap ${settled.frameGap.toFixed(0)} ms, page's thread held at most ${settled.held.toFixed(0)} ms`,
      );
      for (let run = 0; run < 3; run += 1) {
        for (const label of ["TXT", "Markdown", "EPUB", "DOCX"]) {
          const exported = await measureWhile(browser, label, 0);
          const idle = await measureWhile(browser, null, exported.total);
          const name = /“(.+)”/.exec(exported.status)?.[1];
          if (!name) throw new Error(`${label}: ${exported.status}`);
          await poll(() => existsSync(join(downloads, name)), { message: `${name} is saved` });
          const ms = (value) => `${value.toFixed(0)} ms`;
          console.log(
            `${label}: ${ms(exported.total)}; longest frame gap ${ms(exported.frameGap)}, page's thread held at most ${ms(exported.held)}` +
              ` (idle page over the same span: ${ms(idle.frameGap)} and ${ms(idle.held)}; goal: under 100 ms)`,
          );
        }
      }
    } finally {
      await app.close();
    }
  },
);
