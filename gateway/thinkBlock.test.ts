import { describe, expect, it } from "vitest";
import { leadingThinkFilter, withoutLeadingThink } from "./thinkBlock";

describe("a think block at the start of an answer", () => {
  it.each<[string, string, string]>([
    ["a block at the start", "<think>先想想。</think>\n\n雾港的夜。", "雾港的夜。"],
    ["a block after white space", "\n <THINK>嗯</THINK>雾港的夜。", "雾港的夜。"],
    ["a block later in the text", "雾港的夜。<think>嗯</think>", "雾港的夜。<think>嗯</think>"],
    ["a block cut off before it closes", "\n<think>还没想完。\n雾港", ""],
    ["a block cut off after a closed one", "<think>一</think>正文<think>二", "正文<think>二"],
    ["only the first block", "<think>一</think>正文<think>二</think>", "正文<think>二</think>"],
    ["no block", "  雾港的夜。", "  雾港的夜。"],
  ])("%s", (_name, text, expected) => {
    expect(withoutLeadingThink(text)).toBe(expected);
  });

  it.each<[string, string[], string]>([
    [
      "a block cut anywhere",
      ["<thi", "nk>先想", "想。</th", "ink>\n\n雾港", "的夜。"],
      "雾港的夜。",
    ],
    [
      "a close cut over three deltas, in capitals",
      ["\n<th", "ink>嗯", "</", "TH", "INK>正文"],
      "正文",
    ],
    ["no block, first delta short", ["<", "p>雾港"], "<p>雾港"],
    ["no block", ["雾", "港"], "雾港"],
    ["white space after the block", ["<think>嗯</think>", "\n", "\n雾港", " 夜"], "雾港 夜"],
    ["white space, then text", ["\n", " 雾港"], "\n 雾港"],
    [
      "white space over several deltas, then a block",
      ["\n", " ", "\n<th", "ink>嗯</think>正文"],
      "正文",
    ],
    ["white space over several deltas, then text", ["\n", "\n", " <", "p>雾港"], "\n\n <p>雾港"],
  ])("streamed: %s", (_name, deltas, expected) => {
    const filter = leadingThinkFilter();
    expect(deltas.map(filter).join("")).toBe(expected);
  });
});
