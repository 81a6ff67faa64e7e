// "续写" on the last chapter of a 1,500-chapter novel (3,000 characters a
// chapter) in the real window, against a model server on this machine that
// answers only after the page was watched: the longest hold of the page's
// thread over the 1.5 s after the click (the request leaves within it: the
// page builds the chapter's long-form context and the prompt there), the
// first click after the novel was opened and three later ones, beside the
// longest hold of the page left idle. Three novels: two characters and no
// stage summaries; the same with the 50 stage summaries of a rebuild whose
// sources changed since (a lead linked by every chapter changed its status),
// whose sources the click hashes anew; 500 characters with 20 memories each
// and those 50 summaries. Goal: under 100 ms from the click. Prints the
// figures of three openings of each; asserts nothing.
// Run after a build, under the end-to-end environment:
//   e2e/run.sh --test-timeout=1800000 bench/writingContext.window.mjs
import { test } from "node:test";
import { localProviderRecord, startModelServer } from "../e2e/lib/model-server.mjs";
import { median } from "./largeNovel/median.mjs";
import { largeChapter } from "./window/largeChapter.mjs";
import { installProbes } from "./window/pageProbes.mjs";
import { sampleText } from "./window/sampleText.mjs";
import { showGrown, storedSampleApp, withFirstNovel } from "./window/storedSample.mjs";

const CHAPTERS = 1500;
const CAST = 500;
const time = "2026-01-01T00:00:00.000Z";
const program = storedSampleApp();

/** A character with 20 memories. */
function character(i) {
  return {
    id: `cast-${i}`,
    name: `人物${i}号`,
    role: i === 0 ? "主角" : "配角",
    identity: sampleText(12, i),
    status: sampleText(40, i + 3),
    memories: Array.from({ length: 20 }, (_, m) => ({
      id: `cast-${i}-memory-${m}`,
      chapterId: null,
      text: sampleText(60, i + m),
      createdAt: time,
    })),
  };
}

/** The sample library's first novel grown to `cast` characters, with or without the summaries. */
function grow(workspace, server, { cast, summaries: withSummaries }) {
  const volumeId = workspace.novels[0].volumes[0].id;
  const chapters = Array.from({ length: CHAPTERS }, (_, i) =>
    largeChapter(i, volumeId, {
      status: "done",
      characterIds: ["cast-0", `cast-${(i % (cast - 1)) + 1}`],
    }),
  );
  const summaries = Array.from({ length: 50 }, (_, i) => {
    const to = CHAPTERS - i * 5;
    return {
      id: `context-${to}`,
      fromChapter: to - 4,
      toChapter: to,
      summary: sampleText(200, i),
      majorEvents: [],
      characterChanges: [],
      plotProgress: [],
      foreshadows: [],
      unresolvedConflicts: [],
      createdAt: time,
      sourceFingerprint: "00000000",
      stale: false,
    };
  });
  const grown = withFirstNovel(workspace, {
    chapters,
    characters: Array.from({ length: cast }, (_, i) => character(i)),
    relationships: Array.from({ length: 1000 }, (_, i) => ({
      id: `bond-${i}`,
      sourceCharacterId: `cast-${i % cast}`,
      targetCharacterId: `cast-${(i * 7 + 1) % cast}`,
      label: "旧识",
      closeness: 50,
      note: "",
      updatedAt: time,
      history: [],
    })),
    contextSummaries: withSummaries ? summaries : [],
  });
  grown.activeChapterId = chapters[CHAPTERS - 1].id;
  grown.aiProviders = [
    ...grown.aiProviders.filter((provider) => provider.id !== "bench-model"),
    localProviderRecord(server, { id: "bench-model", model: "bench" }),
  ];
  grown.activeProviderId = "bench-model";
  return grown;
}

/** Opens the grown novel and runs 续写 `runs` times, discarding each preview. */
async function measure(label, shape, runs) {
  let release = () => {};
  const server = await startModelServer({
    answer: () => ({
      text: "潮水退去，灯塔下的石阶露出了旧日的刻痕。".repeat(8),
      after: new Promise((next) => (release = next)),
    }),
    chunkDelayMs: 1,
  });
  const { browser } = program.app;
  try {
    await showGrown(
      program.app,
      (workspace) => grow(workspace, server, shape),
      "chapters",
      ".quick-tab",
    );
    await installProbes(browser);
    await browser.setTimeout({ script: 600_000 });
    // The page's own work after loading a large library (the table mirror) is not the click's.
    await new Promise((next) => setTimeout(next, 15_000));
    const idle = [];
    const sent = [];
    for (let run = 0; run < runs; run += 1) {
      idle.push(await browser.executeAsync((done) => window.__idleHold(1500).then(done)));
      const before = server.requests.length;
      const held = await browser.executeAsync((done) => {
        const button = Array.from(document.querySelectorAll("button")).find(
          (item) => item.textContent.trim() === "续写",
        );
        window
          .__holding(async () => {
            button.click();
            await new Promise((next) => setTimeout(next, 1500));
            return {};
          })
          .then(({ held }) => done(held));
      });
      if (server.requests.length !== before + 1) throw new Error("no request within 1.5 s");
      sent.push(held);
      release();
      await browser.waitUntil(
        () => browser.execute(() => document.querySelector(".preview-card") !== null),
        { timeout: 60_000, timeoutMsg: "no preview" },
      );
      await browser.execute(() =>
        Array.from(document.querySelectorAll("button"))
          .find((item) => item.textContent.trim() === "放弃")
          .click(),
      );
      await new Promise((next) => setTimeout(next, 1000));
    }
    const list = (values) => values.map((value) => value.toFixed(0)).join(" ");
    console.log(
      `${label}: first click ${sent[0].toFixed(0)} ms; later clicks median ` +
        `${median(sent.slice(1)).toFixed(0)} ms [${list(sent.slice(1))}]; ` +
        `idle page median ${median(idle).toFixed(0)} ms [${list(idle)}]`,
    );
  } finally {
    await server.close();
  }
}

test("续写 on chapter 1,500", { timeout: 3_600_000 }, async () => {
  for (let round = 0; round < 3; round += 1) {
    await measure("2 characters, no summaries", { cast: 2, summaries: false }, 4);
    await measure("2 characters, 50 summaries to hash", { cast: 2, summaries: true }, 4);
    await measure("500 characters, 50 summaries to hash", { cast: CAST, summaries: true }, 4);
  }
});
