// A stream of 50,000 one-character deltas delivered at once, as the shell
// hands the page every chunk of a frame in one call, through the action
// runner of a 续写 until its preview waits; the floor joins the same deltas.
// Run with: npx vitest bench --run bench/runnerStream.bench.ts
// Goal: the run's work on the stream grows with its length, well under
// 100 ms for the whole stream.
import { afterAll, bench, describe } from "vitest";
import { onboardedWorkspace } from "../store/workspace/testing/fixtures";
import { createActionRunner } from "../engine/actionRunner";
import { installFakeModel, removeFakeModel } from "../engine/testing/fakeModel";
import { FakeWorkbench } from "../engine/testing/fakeWorkbench";
import { makeChapter, makeNovel, prose } from "../engine/testing/novelFixture";

const deltas = Array.from(prose(50_000, 2));
const provider = {
  id: "main",
  name: "主模型",
  baseUrl: "https://main.example/v1",
  model: "main-model",
  temperature: 0.7,
  maxTokens: 4096,
  requiresApiKey: false,
  protocol: "openai" as const,
};

describe("a stream of 50,000 one-character deltas", () => {
  afterAll(() => removeFakeModel());
  bench("floor: joining the deltas", () => {
    let text = "";
    for (const delta of deltas) text += delta;
    if (text.length !== 50_000) throw new Error("the deltas did not join");
  });
  bench("the action runner's 续写 until its preview waits", async () => {
    installFakeModel([{ chunks: deltas }]);
    const novel = makeNovel({ chapters: [makeChapter(1, { content: `<p>${prose(300)}</p>` })] });
    const workbench = new FakeWorkbench(
      onboardedWorkspace([novel], { aiProviders: [provider], activeProviderId: provider.id }),
      "novel-1",
      "chapter-1",
    );
    await createActionRunner(workbench).runAiAction("续写");
    if (workbench.pending?.preview.action !== "continue") throw new Error("no preview waits");
  });
});
