// How long an import of a long novel takes in the page: a 10 MB GB18030 text
// file (about 5 M characters in 3,000 chapters, encoded by iconv) decoded,
// split into chapters and normalised into the wizard's draft, beside a
// reference floor measured in the same run (decoding the same bytes and
// splitting the text into lines, which any import must do); and the wizard's
// hit counts, which are computed once and then served from the cache on every
// later render of the mapping step.
// Run with: npx vitest bench --run bench/import.bench.ts

import { execFileSync } from "node:child_process";
import { beforeAll, bench, describe } from "vitest";
import { newEntityMapping } from "../io/entityMapping";
import { readImportFile } from "../io/importDraft";
import type { ImportDraft } from "../io/importDraftTypes";
import { pageWorkInPage } from "../io/pageWorkInPage";
import { buildImportOutput } from "../io/importOutput";
import { MappingHitCache } from "../io/mappingHitCache";

const chapters = 3000;
const names = ["沈砚", "林晚汐", "周衡", "韩越", "顾川", "苏禾"];
const alphabet =
  "的一是在不了有和人这中大为上个我以要他时来用们生到作地于出就分对成会可也你年而道天那下雨夜灯塔潮声旧信码头北岸风雾";

function chapterText(index: number): string {
  let state = index + 1;
  const lines: string[] = [];
  let length = 0;
  while (length < 1640) {
    let line = "";
    for (let i = 0; i < 120; i += 1) {
      state = (state * 1664525 + 1013904223) >>> 0;
      line += alphabet[state % alphabet.length];
    }
    const name = names[state % names.length];
    line = `${name}说道：“${line.slice(0, 40)}。”${line.slice(40)}。`;
    lines.push(line);
    length += line.length;
  }
  return lines.join("\n\n");
}

function novelText(): string {
  const parts = ["书名：雾港长卷", "作者：林深", ""];
  for (let index = 0; index < chapters; index += 1) {
    if (index % 300 === 0) parts.push(`第${index / 300 + 1}卷 第${index / 300 + 1}部`);
    parts.push(`第${index + 1}章 潮声${index + 1}`, chapterText(index));
  }
  return parts.join("\n");
}

let bytes: Uint8Array;
let draft: ImportDraft;
const mappings = names.map((name) => ({ ...newEntityMapping(name), target: `${name}新` }));
const cache = new MappingHitCache();

function timed<T>(work: () => T): { value: T; ms: number } {
  const started = performance.now();
  const value = work();
  return { value, ms: performance.now() - started };
}

async function timedAsync<T>(work: () => Promise<T>): Promise<{ value: T; ms: number }> {
  const started = performance.now();
  const value = await work();
  return { value, ms: performance.now() - started };
}

beforeAll(async () => {
  const text = novelText();
  bytes = new Uint8Array(
    execFileSync("iconv", ["-f", "UTF-8", "-t", "GB18030"], { input: text, maxBuffer: 1 << 28 }),
  );
  console.log(
    `file: ${(bytes.length / 1e6).toFixed(1)} MB GB18030, ${(text.length / 1e6).toFixed(2)} M characters, ${chapters} chapters`,
  );

  const floor = timed(() => new TextDecoder("gb18030").decode(bytes).split("\n").length);
  const file = new File([bytes as BlobPart], "雾港长卷.txt");
  const read = await timedAsync(() => readImportFile(file, pageWorkInPage()));
  draft = read.value;
  console.log(`reference floor (decode + split into lines): ${floor.ms.toFixed(0)} ms`);
  console.log(
    `readImportFile (decode, split, normalise into the draft): ${read.ms.toFixed(0)} ms (goal under 3000 ms) — ${draft.chapters.length} chapters, encoding ${draft.encoding}`,
  );

  const first = timed(() => cache.count(draft.chapters, mappings));
  let renders = 0;
  const later = timed(() => {
    for (; renders < 100; renders += 1) cache.count(draft.chapters, mappings);
  });
  console.log(`hit counts, first render of the mapping step: ${first.ms.toFixed(0)} ms`);
  console.log(
    `hit counts, 100 later renders: ${later.ms.toFixed(1)} ms in all, ${cache.computations} count over the text`,
  );

  for (const mode of ["direct", "remix"] as const) {
    const output = timed(() => buildImportOutput(draft, mappings, [], { mode }));
    console.log(
      `confirm (${mode}, ${mappings.length} names mapped): novels built in ${output.ms.toFixed(0)} ms`,
    );
  }
}, 600_000);

describe("a 10 MB GB18030 novel of 3,000 chapters", () => {
  bench("hit counts on a render of the mapping step that changed nothing", () => {
    cache.count(draft.chapters, mappings);
  });
});
