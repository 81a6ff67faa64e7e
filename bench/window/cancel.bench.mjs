// Cancelling a generation from the page in the real window: the time from the
// page's call of cancel_generation to the end of generate_text (its answer in
// the page), while the call waits on a provider on 127.0.0.1 that sent a
// stream's head and then nothing ("stalled"), or no head at all ("no head"),
// or while it streams (a chunk every 2 ms, "streaming"); as the page's own
// calls do, the call is settled once every chunk its answer counts is there.
// Beside it, the floor: the page's round trip of a command that answers at
// once (cancel_generation of an id nothing runs under), measured the same way
// in the same run. Goal: p95 under 5 ms. Asserts nothing.
// Run with: e2e/run.sh bench/window/cancel.bench.mjs
import { it } from "node:test";
import { loadavg } from "node:os";
import { startProviderServer } from "../../e2e/lib/provider-server.mjs";
import { openApp } from "../../e2e/lib/session.mjs";
import { poll } from "../../e2e/lib/workspace.mjs";

const runs = 60;

/**
 * Starts generate_text from the page against `baseUrl`; its answer is kept in
 * the page, settled once the chunks it counts have come.
 */
function startGeneration(browser, baseUrl, taskId) {
  return browser.executeAsync(
    (baseUrl, taskId, done) => {
      const ipc = window.__INKMEADOW_IPC__;
      const channel = `bench-${taskId}`;
      let delivered = 0;
      let drained = () => {};
      ipc.registerChannel(channel, () => {
        delivered += 1;
        drained();
      });
      const request = {
        providerId: "bench",
        baseUrl,
        model: "m",
        systemPrompt: "",
        userPrompt: "u",
        temperature: 0.7,
        maxTokens: 100,
        apiKeyRequired: false,
        protocol: "openai",
      };
      window.__benchGeneration = ipc
        .invoke(
          "generate_text",
          JSON.stringify({ taskId, request, onChunk: `__CHANNEL__:${channel}` }),
        )
        .then(async (envelope) => {
          const sent = envelope.sent?.[channel] ?? 0;
          while (delivered < sent) await new Promise((resolve) => (drained = resolve));
          return envelope;
        })
        .finally(() => ipc.unregisterChannel(channel));
      done();
    },
    baseUrl,
    taskId,
  );
}

/** From the page's cancel call to the generation's answer in the page, in ms. */
function cancelTime(browser, taskId) {
  return browser.executeAsync((taskId, done) => {
    const ipc = window.__INKMEADOW_IPC__;
    const started = performance.now();
    void ipc.invoke("cancel_generation", JSON.stringify({ taskId }));
    window.__benchGeneration.then((envelope) =>
      done({ ms: performance.now() - started, err: envelope.err ?? null }),
    );
  }, taskId);
}

/** The page's round trip of a command that answers at once, in ms. */
function floorTime(browser) {
  return browser.executeAsync((done) => {
    const ipc = window.__INKMEADOW_IPC__;
    const started = performance.now();
    ipc
      .invoke("cancel_generation", JSON.stringify({ taskId: "nothing-runs-under-this-id" }))
      .then(() => done(performance.now() - started));
  });
}

function summary(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const at = (share) =>
    sorted[Math.min(sorted.length - 1, Math.floor(share * (sorted.length - 1)))];
  const ms = (value) => value.toFixed(2);
  return `median ${ms(at(0.5))} ms, p95 ${ms(at(0.95))} ms, max ${ms(sorted.at(-1))} ms`;
}

it("cancel from the page", async () => {
  const app = await openApp();
  const server = await startProviderServer({ protocol: "openai", answer: { stall: true } });
  try {
    const { browser } = app;
    const times = { stalled: [], "no head": [], streaming: [], floor: [] };
    const answers = {
      stalled: { stall: true },
      "no head": { hang: true },
      streaming: { stream: "字".repeat(40000), delayMs: 2 },
    };
    const load = [loadavg()[0]];
    for (let run = 0; run < runs; run += 1) {
      for (const mode of Object.keys(answers)) {
        server.answerWith(answers[mode]);
        const taskId = `bench-${mode}-${run}`;
        const before = server.requests.length;
        await startGeneration(browser, server.baseUrl, taskId);
        await poll(() => server.requests.length > before, { message: "the request came" });
        // The call settles into its wait.
        await new Promise((done) => setTimeout(done, 50));
        const { ms, err } = await cancelTime(browser, taskId);
        if (err !== "生成任务已取消") throw new Error(`the generation answered ${err}`);
        times[mode].push(ms);
        times.floor.push(await floorTime(browser));
      }
    }
    load.push(loadavg()[0]);
    console.log(
      `cancel to end of generate_text in the real window, ${runs} runs each, load average ${load.map((v) => v.toFixed(1)).join("-")}:`,
    );
    for (const [mode, values] of Object.entries(times))
      console.log(`  ${mode}: ${summary(values)}`);
    console.log("  goal: p95 under 5 ms; floor: a command's round trip that answers at once");
  } finally {
    await app.close();
    await server.close();
  }
});
