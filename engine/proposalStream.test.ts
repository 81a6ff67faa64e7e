import { describe, expect, it } from "vitest";
import { listedChangeCounter } from "./proposalStream";

// The count as the whole answer gives it, once it has all come.
const wholeCount = (text: string) => text.match(/"operation"\s*:/g)?.length ?? 0;

describe("listedChangeCounter", () => {
  const answers = [
    '{"summary":"续写","changes":[{"operation":"create"},{"operation" :\n "update"}]}',
    '{"operation"\t\r\n :1, "operation": 2}',
    '"operation"operation": the key\'s closing quote opens another',
    '""operation": 1, "operation"x: 0, "operation" "operation": 1, "operat": 0',
    '{"title":"雾中𠀀港","operation":"create","content":"“operation”: 0"}',
    "no change listed at all",
  ];

  it.each(answers)("counts as the whole answer does, however it is cut: %s", (answer) => {
    for (let cut = 0; cut <= answer.length; cut += 1) {
      const count = listedChangeCounter();
      count(answer.slice(0, cut));
      expect(count(answer.slice(cut))).toBe(wholeCount(answer));
    }
    const count = listedChangeCounter();
    let listed = 0;
    for (const char of answer) listed = count(char);
    expect(listed).toBe(wholeCount(answer));
  });
});
