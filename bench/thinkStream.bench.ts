// A thinking model's stream of 80,000 characters of thoughts in deltas of
// four characters, then its answer, through the filter that keeps the
// thoughts out of what the page shows; the floor joins the same deltas. And
// an answer that opens with 30,000 line breaks, one delta each (a model
// caught repeating an empty line), through the same filter.
// Run with: npx vitest bench --run bench/thinkStream.bench.ts
// Goal: the filter's work grows with the stream's length, within a few times
// the floor.
import { bench, describe } from "vitest";
import { leadingThinkFilter } from "../gateway/thinkBlock";

const deltas = ["<think>", ...Array.from({ length: 20_000 }, () => "想一想。"), "</think>正文"];

describe("a stream of 80,000 characters of thoughts", () => {
  bench("floor: joining the deltas", () => {
    let text = "";
    for (const delta of deltas) text += delta;
    if (!text.endsWith("正文")) throw new Error("the deltas did not join");
  });
  bench("the think filter", () => {
    const filter = leadingThinkFilter();
    let shown = "";
    for (const delta of deltas) shown += filter(delta);
    if (shown !== "正文") throw new Error(`the filter showed ${shown.slice(0, 20)}`);
  });
});

const blankStart = [...Array.from({ length: 30_000 }, () => "\n"), "正文"];

describe("an answer opening with 30,000 line breaks", () => {
  bench("floor: joining the deltas", () => {
    let text = "";
    for (const delta of blankStart) text += delta;
    if (!text.endsWith("正文")) throw new Error("the deltas did not join");
  });
  bench("the think filter", () => {
    const filter = leadingThinkFilter();
    let shown = "";
    for (const delta of blankStart) shown += filter(delta);
    if (!shown.endsWith("\n正文")) throw new Error(`the filter showed ${shown.slice(-20)}`);
  });
});
