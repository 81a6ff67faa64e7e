// The save rows of the large-novel benchmark on their own (the whole table
// takes several minutes more), printed with the load average of their run:
//   e2e/run.sh --test-timeout=900000 bench/largeNovel/saves.window.mjs
import { loadavg } from "node:os";
import { after, test } from "node:test";
import { openNovelText } from "../../e2e/lib/workspace.mjs";
import { mainLoopGapsEnvironment } from "./frames.mjs";
import { largeNovelTitle, openLargeLibrary } from "./library.mjs";
import { saveRows } from "./saves.mjs";

let app;
after(() => app?.close());

test("saves of a 1,500-chapter novel", { timeout: 900_000 }, async () => {
  const before = loadavg()[0];
  let payload;
  ({ app, payload } = await openLargeLibrary({ environment: mainLoopGapsEnvironment }));
  await app.browser.setTimeout({ script: 170_000 });
  await openNovelText(app.browser, largeNovelTitle);
  const rows = await saveRows(app, Buffer.from(payload));
  const width = Math.max(...rows.map((row) => row[0].length));
  console.log(
    [
      ...rows.map(([name, value, note]) => `${name.padEnd(width)}  ${value.padStart(9)}  ${note}`),
      `load average ${before.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end`,
    ].join("\n"),
  );
});
