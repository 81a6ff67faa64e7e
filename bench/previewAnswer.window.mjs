// 续写 and 同步进展 in the chapter workbench in the real window against a model
// server on this machine that ignores the token limit and answers 2,800,000
// characters (about 8 MB), or a story-fact draft whose summary runs to
// 1,700,000: the longest hold of the page's thread from the click until the
// preview card or the draft is laid out and painted. Goal: under 100 ms,
// beside the time the answer takes to arrive. Run after a build, under the
// end-to-end environment:
//   e2e/run.sh bench/previewAnswer.window.mjs
import { after, before, it } from "node:test";
import { startModelServer } from "../e2e/lib/model-server.mjs";
import { openApp } from "../e2e/lib/session.mjs";
import { startWithLocalModel } from "../e2e/lib/workbench.mjs";
import { openNovelText, sampleTitle } from "../e2e/lib/workspace.mjs";
import { clickTimed, installProbes } from "./window/pageProbes.mjs";

const big = "雾港的汽笛在黄昏里响了三声。\n".repeat(200_000); // 2,800,000 characters
const facts = JSON.stringify({
  summary: "沈砚回到雾港，在旧宅找到铁皮盒。\n".repeat(100_000),
  items: [],
});
let server;
let app;
before(async () => {
  server = await startModelServer({
    answer: (request) =>
      JSON.stringify(request).includes("分析当前章节并只输出一个合法 JSON") ? facts : big,
    pieceLength: 60_000,
    chunkDelayMs: 0,
  });
  app = await openApp();
  await startWithLocalModel(app, server);
});
after(async () => {
  await app?.close();
  await server?.close();
});

it("a 续写 answer of 8 MB", { timeout: 600_000 }, async () => {
  const { browser } = app;
  await browser.setTimeout({ script: 600_000 });
  // From the model settings back to the library, where the novel opens.
  await browser.execute(() => {
    location.search = "";
  });
  await openNovelText(browser, sampleTitle);
  await installProbes(browser);
  const timing = await clickTimed(browser, "button", "续写", ".preview-card");
  const heading = await browser.execute(
    () => document.querySelector(".preview-card h3")?.textContent ?? "",
  );
  console.log(
    `${heading}: card laid out at ${timing.laidOut.toFixed(0)} ms, painted at ` +
      `${timing.painted.toFixed(0)} ms, longest hold ${timing.held.toFixed(0)} ms`,
  );
});

it(
  "a 同步进展 answer whose summary runs to 1,700,000 characters",
  { timeout: 600_000 },
  async () => {
    const { browser } = app;
    // The 续写 preview goes first: every model call waits while it is pending.
    await browser.execute(() =>
      Array.from(document.querySelectorAll(".preview-card button"))
        .find((b) => b.textContent.trim() === "放弃")
        .click(),
    );
    const timing = await clickTimed(browser, "button", "同步进展", ".intelligence-count");
    console.log(
      `story-fact draft: laid out at ${timing.laidOut.toFixed(0)} ms, painted at ` +
        `${timing.painted.toFixed(0)} ms, longest hold ${timing.held.toFixed(0)} ms`,
    );
  },
);
