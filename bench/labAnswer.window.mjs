// The side-by-side test of the writing lab in the real window against a
// model server on this machine that ignores the token limit and answers
// 2,800,000 characters (about 8 MB): the longest hold of the page's thread
// from the click on "同时生成并比较" until the answer's card is laid out and
// painted. Goal: under 100 ms, beside the time the answer takes to arrive.
// Run after a build, under the end-to-end environment:
//   e2e/run.sh bench/labAnswer.window.mjs
import { after, before, it } from "node:test";
import { startModelServer } from "../e2e/lib/model-server.mjs";
import { openApp } from "../e2e/lib/session.mjs";
import { showSection } from "../e2e/lib/pages.mjs";
import { clickButton, startWithLocalModel } from "../e2e/lib/workbench.mjs";
import { clickTimed, installProbes } from "./window/pageProbes.mjs";

const big = "雾港的汽笛在黄昏里响了三声。\n".repeat(200_000); // 2,800,000 characters
let server;
let app;
before(async () => {
  server = await startModelServer({ answer: () => big, pieceLength: 60_000, chunkDelayMs: 0 });
  app = await openApp();
  await startWithLocalModel(app, server);
});
after(async () => {
  await app?.close();
  await server?.close();
});

it("a side-by-side test answer of 8 MB", { timeout: 600_000 }, async () => {
  const { browser } = app;
  await browser.setTimeout({ script: 600_000 });
  await showSection(browser, "创作控制台", "创作控制台");
  await clickButton(browser, "AI 实验室", '//nav[contains(@class,"studio-tabs")]');
  await installProbes(browser);
  const timing = await clickTimed(browser, "button", "同时生成并比较", ".studio-result");
  const line = await browser.execute(
    () => document.querySelector(".studio-result header small")?.textContent ?? "",
  );
  console.log(
    `${line}: card laid out at ${timing.laidOut.toFixed(0)} ms, painted at ` +
      `${timing.painted.toFixed(0)} ms, longest hold ${timing.held.toFixed(0)} ms`,
  );
});
