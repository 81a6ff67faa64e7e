// The layer check run on small trees of its own: what it must refuse, and
// that a sound tree passes.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, describe, it } from "node:test";
import { fileURLToPath } from "node:url";

const script = path.join(path.dirname(fileURLToPath(import.meta.url)), "check-layers.mjs");
const trees = [];
after(() => trees.forEach((tree) => rmSync(tree, { recursive: true, force: true })));

/** Writes the files of a tree and runs the check on it. */
function check(files) {
  const root = mkdtempSync(path.join(tmpdir(), "layers-"));
  trees.push(root);
  for (const [name, text] of Object.entries(files)) {
    mkdirSync(path.dirname(path.join(root, name)), { recursive: true });
    writeFileSync(path.join(root, name), text);
  }
  const run = spawnSync(process.execPath, [script, root], { encoding: "utf8" });
  const problems = run.stdout.split("\n").filter((line) => line && !line.startsWith("layers:"));
  return { status: run.status, problems };
}

// Every layer below its importer, the composition root, tests with helpers of
// their own and lower layers, and the kinds of import the page uses.
const sound = {
  "frame/ipc.ts": "export const ipc = 1;\n",
  "frame/boot/main.tsx": 'import { App } from "../../ui/App";\nexport const root = App;\n',
  "gateway/call.ts": 'import { ipc } from "../frame/ipc";\nexport const call = ipc;\n',
  "gateway/testing/freeze.ts": "export const freeze = 1;\n",
  "store/clock.ts":
    'import type { call } from "../gateway/call";\nexport type Clock = typeof call;\n',
  "store/clock.test.ts":
    'import { freeze } from "../gateway/testing/freeze";\nexport const t = freeze;\n',
  "engine/run.ts":
    'export * from "../store/clock";\nexport const later = () => import("../io/read");\n',
  "io/read.ts":
    'import "./read.css";\nimport "../web/page.css";\nexport const w = new URL("./worker.ts", import.meta.url);\n',
  "io/read.css": "",
  "io/worker.ts": 'import { ipc } from "../frame/ipc";\nexport const x = ipc;\n',
  "ui/App.tsx": 'import { later } from "../engine/run";\nexport const App = later;\n',
  "ui/App.test.tsx": 'import { root } from "../frame/boot/main";\nexport const t = root;\n',
};

describe("check-layers", () => {
  it("passes a tree whose imports all point down", () => {
    assert.deepEqual(check(sound), { status: 0, problems: [] });
  });

  it("refuses each kind of import that runs up, and names it", () => {
    const cases = [
      [
        "a static import",
        "engine/bad.ts",
        'import { App } from "../ui/App";\n',
        "engine/bad.ts imports ui/App.tsx: engine/ is below ui/",
      ],
      [
        "a type import",
        "gateway/bad.ts",
        'import type { Clock } from "../store/clock";\n',
        "gateway/bad.ts imports store/clock.ts: gateway/ is below store/",
      ],
      [
        "a dynamic import",
        "store/bad.ts",
        'export const f = () => import("../engine/run");\n',
        "store/bad.ts imports engine/run.ts: store/ is below engine/",
      ],
      [
        "a re-export",
        "frame/bad.ts",
        'export { call } from "../gateway/call";\n',
        "frame/bad.ts imports gateway/call.ts: frame/ is below gateway/",
      ],
      [
        "a replaced module in a test",
        "store/bad.test.ts",
        'vi.mock("../ui/App", () => ({}));\n',
        "store/bad.test.ts imports ui/App.tsx: store/ is below ui/",
      ],
      [
        "a worker's script",
        "io/bad.ts",
        'new Worker(new URL("../ui/App.tsx", import.meta.url));\n',
        "io/bad.ts imports ui/App.tsx: io/ is below ui/",
      ],
      [
        "a test taking a higher layer's helper",
        "gateway/bad.test.ts",
        'import { x } from "../engine/testing/h";\n',
        "gateway/bad.test.ts imports engine/testing/h.ts: gateway/ is below engine/",
      ],
      [
        "shipping code taking a test helper",
        "store/bad.ts",
        'import { freeze } from "../gateway/testing/freeze";\n',
        "store/bad.ts imports gateway/testing/freeze.ts: test helpers are for tests only",
      ],
      [
        "the composition root from a screen",
        "ui/bad.ts",
        'import { root } from "../frame/boot/main";\n',
        "ui/bad.ts imports frame/boot/main.tsx: only the composition root imports frame/boot",
      ],
      [
        "a file outside the layers",
        "ui/bad.ts",
        'import { x } from "../bench/figures";\n',
        "ui/bad.ts imports bench/figures: outside the subsystem folders",
      ],
    ];
    for (const [name, file, text, problem] of cases) {
      const result = check({
        ...sound,
        "engine/testing/h.ts": "export const x = 1;\n",
        [file]: text,
      });
      assert.deepEqual(result, { status: 1, problems: [problem] }, name);
    }
  });

  it("refuses a circle of imports inside a layer, types and dynamic imports included", () => {
    const result = check({
      ...sound,
      "io/a.ts": 'import type { B } from "./b";\nexport type A = B;\n',
      "io/b.ts": 'export const c = () => import("./c");\nexport type B = 1;\n',
      "io/c.ts": 'import type { A } from "./a";\nexport type C = A;\n',
      "ui/d.ts": 'import { e } from "./e";\nexport const d = e;\n',
      "ui/e.ts": 'import { d } from "./d";\nexport const e = d;\n',
    });
    assert.equal(result.status, 1);
    assert.deepEqual(result.problems, [
      "circle: io/a.ts → io/b.ts → io/c.ts → io/a.ts",
      "circle: ui/d.ts → ui/e.ts → ui/d.ts",
    ]);
  });
});
