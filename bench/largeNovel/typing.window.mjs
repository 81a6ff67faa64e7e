// The typing rows of the large-novel benchmark on their own (a few minutes
// less than the whole table), printed with the load average of their run:
//   e2e/run.sh bench/largeNovel/typing.window.mjs
import { loadavg } from "node:os";
import { test } from "node:test";
import { typingRows } from "./typing.mjs";

test("typing in a 30,000-character chapter", { timeout: 900_000 }, async () => {
  const before = loadavg()[0];
  const rows = await typingRows();
  const width = Math.max(...rows.map((row) => row[0].length));
  console.log(
    [
      ...rows.map(([name, value, note]) => `${name.padEnd(width)}  ${value.padStart(9)}  ${note}`),
      `load average ${before.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end`,
    ].join("\n"),
  );
});
