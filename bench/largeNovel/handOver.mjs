// A floor for a save that sends the whole document: the same characters in
// as many pieces, handed to the back-end in the calls the page itself would
// make of them (store/persistence/pieceStream.ts cuts the calls and keeps a
// few on their way; store/database.ts cuts each call's raw text into a list
// of texts). Those calls are worked out here by the page's own modules; the
// window then only makes the texts, beforehand, and sends them. Nothing is
// serialised or stored: what is left is the crossing of both processes'
// threads alone. The pieces go to a session of their own, which the page's
// next save drops.
import { median } from "./median.mjs";
import { withPageModules } from "./pageModules.mjs";

/**
 * The calls of a stage of `count` pieces of `size` characters each: how many
 * pieces each call carries, and how many of them each text of its raw text
 * joins; with how many calls are on their way at once.
 */
const stageCalls = (size, count) =>
  withPageModules(async (load) => {
    const { PieceStream, defaultCallsInFlight } = await load("/store/persistence/pieceStream.ts");
    const { rawTextGroups } = await load("/store/database.ts");
    const calls = [];
    const stream = new PieceStream(async (batch) => {
      calls.push({ pieces: batch.length, groups: rawTextGroups(batch.map(() => size)) });
    });
    const text = "x".repeat(size);
    for (let number = 1; number <= count; number += 1) stream.add([number, text]);
    await stream.finish();
    return { calls, inFlight: defaultCallsInFlight };
  });

/** The median milliseconds of `runs` hand-overs of `characters` in `count` pieces. */
export async function handOverFloor(browser, characters, count, runs = 3) {
  const size = Math.max(1, Math.round(characters / count));
  const plan = await stageCalls(size, count);
  const times = [];
  for (let run = 0; run < runs; run += 1) {
    const result = await browser.executeAsync(
      (size, count, { calls, inFlight }, done) => {
        const ipc = window.__INKMEADOW_IPC__;
        const line = Array.from({ length: 150 }, (_, i) =>
          String.fromCharCode(0x4e00 + ((i * 37) % 3500)),
        ).join("");
        // JSON texts of `size` characters, made as serialising makes them.
        const texts = Array.from({ length: count }, (_, i) => {
          const id = `floor-${i}`;
          const room = size - JSON.stringify({ id, content: "" }).length;
          const content = line.repeat(Math.ceil(room / 150)).slice(0, Math.max(0, room));
          return JSON.stringify({ id, content });
        });
        let first = 0;
        const send = ({ pieces, groups }) => {
          const from = first;
          first += pieces;
          let next = from;
          const raw = groups.map((joined) => {
            next += joined;
            return texts.slice(next - joined, next).join("");
          });
          const args = {
            session: "bench-hand-over",
            lengths: texts.slice(from, from + pieces).map((text, i) => [from + i + 1, text.length]),
          };
          return ipc
            .invoke("plugin:sql|stage", JSON.stringify(args), raw.length === 1 ? raw[0] : raw)
            .then((envelope) => {
              if (typeof envelope.err === "string") throw new Error(envelope.err);
            });
        };
        const started = performance.now();
        let next = 0;
        const worker = async () => {
          while (next < calls.length) await send(calls[next++]);
        };
        Promise.all(Array.from({ length: inFlight }, worker)).then(
          () => done({ ms: performance.now() - started }),
          (error) => done({ error: String(error) }),
        );
      },
      size,
      count,
      plan,
    );
    if (result.error) throw new Error(`hand-over floor: ${result.error}`);
    times.push(result.ms);
  }
  return median(times);
}
