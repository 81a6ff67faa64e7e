// The settings page's "JSON 快照" on the 1,500-chapter novel: from the click to
// the page's message, and the longest task of the page's thread meanwhile
// (goal: never held over 100 ms), beside the longest task of an idle second.
import { buttonXPath, waitForElement } from "../../e2e/lib/workspace.mjs";
import { idleLongest, recordPageTasks, stopPageTasks } from "./frames.mjs";

const ms = (value) => `${value.toFixed(0)} ms`;

/** The rows, from `app`'s window, which shows the large novel's workspace (its settings open). */
export async function snapshotRows(app) {
  const { browser, profile } = app;
  await (await waitForElement(browser, ".top-settings")).click();
  await waitForElement(browser, buttonXPath("JSON 快照"));
  await recordPageTasks(browser);
  const idle = await idleLongest(browser, profile);
  const timed = await browser.executeAsync((done) => {
    const button = Array.from(document.querySelectorAll("button")).find(
      (item) => item.textContent.trim() === "JSON 快照",
    );
    const started = performance.now();
    const watch = () => {
      if (document.body.textContent.includes("已创建自动备份快照。")) {
        done({ started, ended: performance.now() });
      } else if (document.body.textContent.includes("自动备份失败")) {
        done({ error: document.body.textContent });
      } else requestAnimationFrame(watch);
    };
    button.click();
    watch();
  });
  if (timed.error) throw new Error(timed.error);
  const held = await browser.execute(
    (from, to) => {
      const spans = window.__benchTasks ?? [];
      return Math.max(0, ...spans.filter(([a, b]) => b > from && a < to).map(([a, b]) => b - a));
    },
    timed.started,
    timed.ended,
  );
  await stopPageTasks(browser);
  return [
    [
      "JSON snapshot: click to message",
      ms(timed.ended - timed.started),
      "the document stored, then streamed to the file by the back-end",
    ],
    [
      "  longest task of the page's thread meanwhile",
      ms(held),
      `idle second ${ms(idle.task)}; goal never over 100 ms`,
    ],
  ];
}
