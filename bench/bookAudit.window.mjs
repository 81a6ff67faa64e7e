// The AI whole-book audit of a 1,500-chapter novel (3,000 characters a
// chapter) in the real window, against a model server on this machine that
// answers every batch and the merge with a short report: the longest hold of
// the page's thread from the click of "AI 全书审稿" until the first batch's
// status is painted (the page prepares the audit there), and over the whole
// audit until its report is shown, each beside the longest hold of the page
// left idle. Goal: under 100 ms (median) from the click.
// Run after a build, under the end-to-end environment:
//   e2e/run.sh bench/bookAudit.window.mjs
import { test } from "node:test";
import { localProviderRecord, startModelServer } from "../e2e/lib/model-server.mjs";
import { median } from "./largeNovel/median.mjs";
import { largeChapters } from "./window/largeChapter.mjs";
import { installProbes } from "./window/pageProbes.mjs";
import { showGrown, storedSampleApp, withFirstNovel } from "./window/storedSample.mjs";

const report = JSON.stringify({
  summary: "结论",
  issues: [{ category: "时间线", severity: "warning", title: "问题", chapterNumbers: [3] }],
});
const program = storedSampleApp();

test("whole-book audit, 1,500 chapters", { timeout: 3_600_000 }, async () => {
  const server = await startModelServer({ answer: () => report, chunkDelayMs: 1 });
  const { browser } = program.app;
  try {
    await showGrown(
      program.app,
      (workspace) => {
        const grown = withFirstNovel(workspace, {
          chapters: largeChapters(workspace),
        });
        grown.aiProviders.push(
          localProviderRecord(server, { id: "bench-model", model: "inkmeadow-bench" }),
        );
        grown.activeProviderId = "bench-model";
        return grown;
      },
      "quality",
      ".quality-figures",
    );
    await installProbes(browser);
    await browser.setTimeout({ script: 1_200_000 });
    const idle = [];
    const started = [];
    const whole = [];
    for (let run = 0; run < 3; run += 1) {
      idle.push(await browser.executeAsync((done) => window.__idleHold(2000).then(done)));
      const timing = await browser.executeAsync((done) => {
        const status = () => document.querySelector(".audit-message")?.textContent ?? "";
        const reached = (pattern) =>
          new Promise((next) => {
            const check = () => (pattern.test(status()) ? next() : setTimeout(check, 10));
            check();
          });
        window
          .__holding(async () => {
            const audit = window.__holding(async () => {
              const button = Array.from(document.querySelectorAll(".tool-actions button")).find(
                (item) => item.textContent.trim() === "AI 全书审稿",
              );
              button.click();
              await reached(/完成|失败/);
              await window.__afterPaint();
              return { outcome: status() };
            });
            await reached(/第 1 \//);
            await window.__afterPaint();
            return { audit: await audit };
          })
          .then(({ held, audit }) =>
            done({ started: held, whole: audit.held, outcome: audit.outcome }),
          );
      });
      if (!timing.outcome.startsWith("全书审稿完成")) throw new Error(timing.outcome);
      started.push(timing.started);
      whole.push(timing.whole);
    }
    const list = (values) => values.map((value) => value.toFixed(0)).join(" ");
    console.log(`idle page: longest hold median ${median(idle).toFixed(1)} ms [${list(idle)}]`);
    console.log(
      `click to the first batch: longest hold median ${median(started).toFixed(1)} ms [${list(started)}]`,
    );
    console.log(`whole audit: longest hold median ${median(whole).toFixed(1)} ms [${list(whole)}]`);
  } finally {
    await server.close();
  }
});
