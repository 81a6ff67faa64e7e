#!/usr/bin/env node
// Checks that the page's imports point down the layers and that no two files
// import each other, directly or round a longer circle.
//
//   ui → engine / io / backup / update → store → gateway → frame
//
// frame/boot is the composition root: it may import any layer, and no file
// outside it may import it. The four middle subsystems are peers: they may
// import one another as long as no circle forms. A `testing/` folder belongs
// to its subsystem's layer and holds helpers for tests only: code that ships
// never imports one. Tests follow the same layer rule as the code they sit
// beside, so a test takes fixtures of its own layer or a lower one. bench/ and
// e2e/ stand above every layer and are not checked; no subsystem imports them.
//
// Every import counts, `import type` and `import()` included, as do the
// modules a test replaces (vi.mock) and the files a worker is started from:
// a circle of types is still a circle in the design.
//
// Usage: node scripts/check-layers.mjs [ROOT]   (exit 1 on any finding)
import { readdirSync, readFileSync, statSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.resolve(
  process.argv[2] ?? path.join(path.dirname(fileURLToPath(import.meta.url)), ".."),
);
const ts = createRequire(import.meta.url)("typescript");

const rank = { frame: 0, gateway: 1, store: 2, engine: 3, io: 3, backup: 3, update: 3, ui: 4 };
const compositionRoot = "frame/boot/";
const sourceFile = /\.(ts|tsx)$/;
const resolvable = ["", ".ts", ".tsx", ".d.ts", "/index.ts", "/index.tsx"];

function walk(dir, out) {
  const entries = readdirSync(path.join(root, dir), { withFileTypes: true });
  for (const entry of entries.sort((a, b) => (a.name < b.name ? -1 : 1))) {
    const rel = `${dir}/${entry.name}`;
    if (entry.isDirectory()) walk(rel, out);
    else if (entry.isFile() && sourceFile.test(entry.name)) out.push(rel);
  }
  return out;
}

function isFile(rel) {
  return statSync(path.join(root, rel), { throwIfNoEntry: false })?.isFile() ?? false;
}

function isFolder(rel) {
  return statSync(path.join(root, rel), { throwIfNoEntry: false })?.isDirectory() ?? false;
}

// The specifiers a file names: what TypeScript sees as imports (static,
// dynamic, re-exports) plus vi.mock-style names and worker URLs.
function specifiers(text) {
  const found = ts.preProcessFile(text, true, true).importedFiles.map((f) => f.fileName);
  const extra =
    /\bvi\.(?:mock|doMock|unmock|importActual|importMock)\(\s*["']([^"']+)["']|new URL\(\s*["']([^"']+)["']\s*,\s*import\.meta\.url/g;
  for (const m of text.matchAll(extra)) found.push(m[1] ?? m[2]);
  return found;
}

// A relative specifier resolved to a file of the tree (relative to root), or
// null for a package or anything that is not a file.
function resolve(from, spec) {
  if (!spec.startsWith(".")) return null;
  const bare = spec.replace(/[?#].*$/, "");
  const base = path.posix.normalize(path.posix.join(path.posix.dirname(from), bare));
  for (const suffix of resolvable) if (isFile(base + suffix)) return base + suffix;
  return base;
}

const layerOf = (rel) => rel.split("/")[0];
const isTest = (rel) => /\.test\.tsx?$/.test(rel);
const inTesting = (rel) => rel.split("/").includes("testing");

function check() {
  const files = Object.keys(rank).flatMap((dir) => (isFolder(dir) ? walk(dir, []) : []));
  const problems = [];
  const edges = new Map();
  for (const file of files) {
    const targets = new Set();
    for (const spec of specifiers(readFileSync(path.join(root, file), "utf8"))) {
      const target = resolve(file, spec);
      if (target === null) continue;
      const say = (why) => problems.push(`${file} imports ${target}: ${why}`);
      const to = layerOf(target);
      if (!(to in rank)) {
        if (!target.startsWith("web/")) say("outside the subsystem folders");
        continue;
      }
      targets.add(target);
      if (
        target.startsWith(compositionRoot) &&
        !file.startsWith(compositionRoot) &&
        !isTest(file)
      ) {
        say("only the composition root imports frame/boot");
      } else if (!file.startsWith(compositionRoot) && rank[to] > rank[layerOf(file)]) {
        say(`${layerOf(file)}/ is below ${to}/`);
      }
      if (inTesting(target) && !inTesting(file) && !isTest(file))
        say("test helpers are for tests only");
    }
    edges.set(
      file,
      [...targets].filter((t) => files.includes(t)),
    );
  }
  for (const circle of circles(files, edges))
    problems.push(`circle: ${circle.join(" → ")} → ${circle[0]}`);
  return problems;
}

// Strongly connected components of more than one file (Tarjan), each shown as
// one circle through its files.
function circles(files, edges) {
  let next = 0;
  const index = new Map();
  const low = new Map();
  const stack = [];
  const onStack = new Set();
  const found = [];
  const visit = (v) => {
    index.set(v, next);
    low.set(v, next++);
    stack.push(v);
    onStack.add(v);
    for (const w of edges.get(v)) {
      if (!index.has(w)) {
        visit(w);
        low.set(v, Math.min(low.get(v), low.get(w)));
      } else if (onStack.has(w)) low.set(v, Math.min(low.get(v), index.get(w)));
    }
    if (low.get(v) !== index.get(v)) return;
    const component = [];
    let w;
    do {
      w = stack.pop();
      onStack.delete(w);
      component.push(w);
    } while (w !== v);
    if (component.length > 1) found.push(circleThrough(new Set(component), edges));
  };
  for (const file of files) if (!index.has(file)) visit(file);
  return found;
}

// One circle from the smallest file of a component back to it (breadth first,
// so the shortest), which is enough to show where to cut.
function circleThrough(component, edges) {
  const start = [...component].sort()[0];
  const came = new Map([[start, null]]);
  const queue = [start];
  while (queue.length) {
    const v = queue.shift();
    for (const w of edges.get(v)) {
      if (!component.has(w)) continue;
      if (w === start) {
        const path = [];
        for (let p = v; p !== null; p = came.get(p)) path.unshift(p);
        return path.length === component.size
          ? path
          : [...path, `(and ${component.size - path.length} more files)`];
      }
      if (!came.has(w)) {
        came.set(w, v);
        queue.push(w);
      }
    }
  }
  return [...component];
}

const problems = check();
for (const problem of problems) console.log(problem);
console.log(
  problems.length === 0
    ? "layers: every import points down, no circles"
    : `layers: ${problems.length} problems`,
);
process.exit(problems.length === 0 ? 0 : 1);
