import { describe, expect, it } from "vitest";
import { PieceStream } from "./pieceStream";

type Piece = [number, string];

/** A send whose calls wait until the test answers them. */
function heldSend() {
  const calls: Array<{ batch: Piece[]; answer: () => void; fail: (error: unknown) => void }> = [];
  const send = (batch: Piece[]) =>
    new Promise<void>((answer, fail) => calls.push({ batch, answer, fail }));
  return { calls, send };
}

const settle = () => new Promise((next) => setTimeout(next, 0));
const piece = (number: number, length: number): Piece => [number, "字".repeat(length)];

describe("PieceStream", () => {
  it("sends full batches at once, at most so many at a time, and the rest at the end", async () => {
    const { calls, send } = heldSend();
    const stream = new PieceStream(send, 100, 2);
    for (let number = 1; number <= 7; number += 1) stream.add(piece(number, 60));
    // Two pieces fill a batch: three are full, two of them on their way.
    expect(calls.map((call) => call.batch.map(([number]) => number))).toEqual([
      [1, 2],
      [3, 4],
    ]);
    calls[0].answer();
    await settle();
    expect(calls).toHaveLength(3);
    let finished = false;
    const finishing = stream.finish().then(() => (finished = true));
    await settle();
    calls[1].answer();
    calls[2].answer();
    await settle();
    expect(calls.map((call) => call.batch.map(([number]) => number)).slice(3)).toEqual([[7]]);
    expect(finished).toBe(false);
    calls[3].answer();
    await finishing;
  });

  it("stops at the first failed call and rejects with its error once the others are over", async () => {
    const { calls, send } = heldSend();
    const stream = new PieceStream(send, 10, 1);
    stream.add(piece(1, 10));
    stream.add(piece(2, 10));
    stream.add(piece(3, 10));
    calls[0].fail("staged texts would take more than 1073741824 bytes");
    await settle();
    await expect(stream.finish()).rejects.toBe(
      "staged texts would take more than 1073741824 bytes",
    );
    expect(calls).toHaveLength(1);
  });

  it("sends nothing for a document whose pieces the back-end holds", async () => {
    const { calls, send } = heldSend();
    await new PieceStream(send).finish();
    expect(calls).toEqual([]);
  });
});
