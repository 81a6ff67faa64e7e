// A floor for a save that sends the whole document: the same characters in
// as many pieces, handed to the back-end in calls of the page's own shape
// (store/persistence/pieceStream.ts: calls of some hundred thousand
// characters, a few on their way at once; store/database.ts: each call's
// pieces as a list of texts beside its arguments). The texts are made
// beforehand, and nothing is serialised or stored: what is left is the
// crossing of both processes' threads alone. The pieces go to a session of
// their own, which the page's next save drops.
import { median } from "./median.mjs";
import { withPageModules } from "./pageModules.mjs";

/** The median milliseconds of `runs` hand-overs of `characters` in `count` pieces. */
export async function handOverFloor(browser, characters, count, runs = 3) {
  const shape = await withPageModules(async (load) => {
    const stream = await load("/store/persistence/pieceStream.ts");
    const database = await load("/store/database.ts");
    return {
      perCall: stream.defaultCharactersPerCall,
      inFlight: stream.defaultCallsInFlight,
      partLength: database.rawTextPartLength,
    };
  });
  const times = [];
  for (let run = 0; run < runs; run += 1) {
    const result = await browser.executeAsync(
      (characters, count, { perCall, inFlight, partLength }, done) => {
        const ipc = window.__INKMEADOW_IPC__;
        const size = Math.max(1, Math.round(characters / count));
        const line = Array.from({ length: 150 }, (_, i) =>
          String.fromCharCode(0x4e00 + ((i * 37) % 3500)),
        ).join("");
        // Flat JSON texts, as the page's serialising makes them.
        const pieces = Array.from({ length: count }, (_, i) => [
          i + 1,
          JSON.stringify({ id: `floor-${i}`, content: line.repeat(Math.ceil(size / 150)) }),
        ]);
        const batches = [];
        let batch = [];
        let inBatch = 0;
        for (const piece of pieces) {
          batch.push(piece);
          inBatch += piece[1].length;
          if (inBatch >= perCall) {
            batches.push(batch);
            batch = [];
            inBatch = 0;
          }
        }
        if (batch.length > 0) batches.push(batch);
        const send = (pieces) => {
          const texts = [];
          let joined = [];
          let length = 0;
          for (const [, text] of pieces) {
            if (length > 0 && length + text.length > partLength) {
              texts.push(joined.join(""));
              joined = [];
              length = 0;
            }
            joined.push(text);
            length += text.length;
          }
          texts.push(joined.join(""));
          const args = {
            session: "bench-hand-over",
            lengths: pieces.map(([n, t]) => [n, t.length]),
          };
          return ipc
            .invoke("plugin:sql|stage", JSON.stringify(args), texts.length === 1 ? texts[0] : texts)
            .then((envelope) => {
              if (typeof envelope.err === "string") throw new Error(envelope.err);
            });
        };
        const started = performance.now();
        let next = 0;
        const worker = async () => {
          while (next < batches.length) await send(batches[next++]);
        };
        Promise.all(Array.from({ length: inFlight }, worker)).then(
          () => done({ ms: performance.now() - started, calls: batches.length }),
          (error) => done({ error: String(error) }),
        );
      },
      characters,
      count,
      shape,
    );
    if (result.error) throw new Error(`hand-over floor: ${result.error}`);
    times.push(result.ms);
  }
  return median(times);
}
