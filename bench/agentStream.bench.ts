// A proposal of 4,000,000 characters streamed in 2,000 frames of 2,000, as a
// provider that ignores the length asked for may send it (the gateway stops
// an answer at 16 MB): the count of changes listed so far that the agent tab
// shows after every frame. The floor joins the same frames.
// Run with: npx vitest bench --run bench/agentStream.bench.ts
// Goal: the count follows the stream in time that grows with its length,
// under 200 ms for the whole stream.
import { bench, describe } from "vitest";
import { listedChangeCounter } from "../engine/proposalStream";

const change =
  '{"operation": "update", "kind": "chapter", "title": "雨夜", "content": "雾从海上来。"},';
const answer =
  `{"summary":"续写","changes":[${change.repeat(Math.ceil(4_000_000 / change.length))}`.slice(
    0,
    4_000_000,
  );
const frames = Array.from({ length: 2_000 }, (_, index) =>
  answer.slice(index * 2_000, (index + 1) * 2_000),
);
const expected = answer.split('"operation":').length - 1;

describe("a proposal of 4,000,000 characters in 2,000 frames", () => {
  bench("floor: joining the frames", () => {
    let text = "";
    for (const frame of frames) text += frame;
    if (text.length !== answer.length) throw new Error("the frames did not join");
  });
  bench("the count of listed changes after every frame", () => {
    const count = listedChangeCounter();
    let listed = 0;
    for (const frame of frames) listed = count(frame);
    if (listed !== expected) throw new Error(`counted ${listed}, not ${expected}`);
  });
});
