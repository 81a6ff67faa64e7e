// 续写 in the chapter workbench in the real window against a model server on
// this machine that ignores the token limit and answers 2,800,000 characters
// (about 8 MB): the longest hold of the page's thread from the click on 续写
// until the preview card is laid out and painted. Goal: under 100 ms, beside
// the time the answer takes to arrive. Run after a build, under the
// end-to-end environment:
//   e2e/run.sh bench/previewAnswer.window.mjs
import { after, before, it } from "node:test";
import { createServer } from "node:http";
import { openApp } from "../e2e/lib/session.mjs";
import { startWithLocalModel } from "../e2e/lib/workbench.mjs";
import { openNovelText, sampleTitle } from "../e2e/lib/workspace.mjs";
import { installProbes } from "./window/pageProbes.mjs";

const big = "雾港的汽笛在黄昏里响了三声。\n".repeat(200_000); // 2,800,000 characters
let server;
let app;
before(async () => {
  server = createServer((request, response) => {
    request.resume();
    request.on("end", () => {
      response.writeHead(200, { "Content-Type": "text/event-stream" });
      for (let at = 0; at < big.length; at += 60_000) {
        response.write(
          `data: ${JSON.stringify({ choices: [{ delta: { content: big.slice(at, at + 60_000) } }] })}\n\n`,
        );
      }
      response.end("data: [DONE]\n\n");
    });
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  app = await openApp();
  await startWithLocalModel(app, { baseUrl: `http://127.0.0.1:${server.address().port}/v1` });
});
after(async () => {
  await app?.close();
  server?.close();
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
  const timing = await browser.executeAsync((done) => {
    window
      .__holding(async () => {
        const start = performance.now();
        Array.from(document.querySelectorAll("button"))
          .find((b) => b.textContent.trim() === "续写")
          .click();
        while (!document.querySelector(".preview-card")) await new Promise((n) => setTimeout(n, 5));
        document.querySelector(".preview-card").getBoundingClientRect();
        const shown = performance.now() - start;
        await window.__afterPaint();
        return { shown, painted: performance.now() - start };
      })
      .then(done);
  });
  const heading = await browser.execute(
    () => document.querySelector(".preview-card h3")?.textContent ?? "",
  );
  console.log(
    `${heading}: card laid out at ${timing.shown.toFixed(0)} ms, painted at ` +
      `${timing.painted.toFixed(0)} ms, longest hold ${timing.held.toFixed(0)} ms`,
  );
});
