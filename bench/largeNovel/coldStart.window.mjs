// The cold start figures alone (they are also a part of the large-novel table):
//   e2e/run.sh bench/largeNovel/coldStart.window.mjs
import { test } from "node:test";
import { coldStartRows } from "./coldStart.mjs";

test("cold start beside a bare WebKit window", { timeout: 600_000 }, async () => {
  const rows = await coldStartRows();
  const width = Math.max(...rows.map((row) => row[0].length));
  console.log(
    rows
      .map(([name, value, note]) => `${name.padEnd(width)}  ${value.padStart(9)}  ${note}`)
      .join("\n"),
  );
});
