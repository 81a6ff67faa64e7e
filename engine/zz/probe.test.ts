import { it } from "vitest";
import { rebuildStageSummaries } from "../storyMemory";
import { checkConsistency } from "../consistency";
import { buildLongformContext } from "../contextBuilder";
import { makeChapter, makeNovel, makeCharacter } from "../testing/novelFixture";

it("rebuild at scale", () => {
  const para = "<p>" + "雾港的灯塔在夜里亮起，林照沿着堤岸走向旧信所说的地方。".repeat(20) + "</p>";
  const novel = makeNovel({
    chapters: Array.from({ length: 1500 }, (_, i) => makeChapter(i + 1, { content: para.repeat(6), status: "done", characterIds: ["a"] })),
    characters: [makeCharacter("a", { name: "林照", memories: Array.from({ length: 1500 }, (_, i) => ({ id: `m${i}`, chapterId: null, text: "记忆", createdAt: "x" })) })],
  });
  let t = performance.now();
  const rebuilt = rebuildStageSummaries(novel);
  console.log("rebuild ms", performance.now() - t, rebuilt.contextSummaries?.length);
  t = performance.now();
  checkConsistency(rebuilt);
  console.log("check ms", performance.now() - t);
  t = performance.now();
  const ctx = buildLongformContext(rebuilt, rebuilt.chapters[1499]);
  console.log("context ms", performance.now() - t, ctx.estimatedTokens, ctx.sections.map((s) => `${s.key}:${s.included}:${s.estimatedTokens}`).join(" "));
});
