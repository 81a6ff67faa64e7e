// @vitest-environment jsdom
// jsdom, for the page's frames the writer gives the page back to.
import { afterEach, expect, it, vi } from "vitest";
import { StoredZip } from "./storedZip";

afterEach(() => vi.restoreAllMocks());

it("encodes a large file's pieces with the page given back between them", async () => {
  const pieces = Array.from({ length: 20 }, (_, i) => `${"雾港来信".repeat(500)}${i}`);
  // Every piece encoded, and every frame the writer waits for, in order.
  const events: string[] = [];
  const encode = TextEncoder.prototype.encode;
  vi.spyOn(TextEncoder.prototype, "encode").mockImplementation(function (
    this: TextEncoder,
    text?: string,
  ) {
    if ((text ?? "").length > 1000) events.push("piece");
    return encode.call(this, text);
  });
  vi.spyOn(window, "requestAnimationFrame").mockImplementation((next) => {
    events.push("frame");
    return setTimeout(() => next(performance.now()), 0) as unknown as number;
  });
  // A clock on which every step uses up a slice of the page's time.
  let now = 0;
  vi.spyOn(performance, "now").mockImplementation(() => (now += 30));
  const zip = new StoredZip();
  await zip.addPieces("workspace.json", pieces);
  const runs = events
    .join(" ")
    .split("frame")
    .map((run) => run.split("piece").length - 1);
  expect(events.filter((event) => event === "piece")).toHaveLength(20);
  expect(Math.max(...runs)).toBe(1);
});
