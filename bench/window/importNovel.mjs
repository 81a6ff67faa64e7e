// The import benchmarks' novel: a 10 MB GB18030 text file (about 5 M
// characters in 3,000 chapters under ten volume headings, encoded by iconv).
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { sampleText } from "./sampleText.mjs";

export const chapters = 3000;
const names = ["沈砚", "林晚汐", "周衡", "韩越", "顾川", "苏禾"];

function novelText() {
  const parts = ["书名：雾港长卷", "作者：林深", ""];
  for (let index = 0; index < chapters; index += 1) {
    if (index % 300 === 0) parts.push(`第${index / 300 + 1}卷 第${index / 300 + 1}部`);
    parts.push(`第${index + 1}章 潮声${index + 1}`);
    for (let paragraph = 0; paragraph < 12; paragraph += 1) {
      const seed = index * 12 + paragraph;
      const name = names[seed % names.length];
      parts.push(`${name}说道：“${sampleText(40, seed)}。”${sampleText(96, seed + 7)}。`, "");
    }
  }
  return parts.join("\n");
}

/** Writes the novel into `folder`; answers the file's path and its size in bytes. */
export function writeNovelFile(folder) {
  const file = join(folder, "雾港长卷.txt");
  const bytes = execFileSync("iconv", ["-f", "UTF-8", "-t", "GB18030"], {
    input: novelText(),
    maxBuffer: 1 << 28,
  });
  writeFileSync(file, bytes);
  return { file, size: bytes.length };
}
