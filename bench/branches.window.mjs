// The branch sandbox (分支沙盘) of a 1,500-chapter novel (3,000 characters a
// chapter) whose first chapter holds 200,000 characters in 1,334 paragraphs,
// with six open branches of that chapter, in the real window. Timed: the
// switch to the tab until it is laid out, and a key typed into the first
// branch's text (the branch is stored again, the page follows), each until
// the page is laid out. Goal: each under 100 ms (median).
// Run after a build, under the end-to-end environment:
//   e2e/run.sh bench/branches.window.mjs
import { test } from "node:test";
import { median } from "./largeNovel/median.mjs";
import { chapterHtml, largeChapter } from "./window/largeChapter.mjs";
import { sampleText } from "./window/sampleText.mjs";
import { timedClick, timedKey, timedTabOpenings } from "./window/timedClick.mjs";
import { showGrown, storedSampleApp, withFirstNovel } from "./window/storedSample.mjs";

const program = storedSampleApp();

test("branch sandbox of a 200,000-character chapter", { timeout: 900_000 }, async () => {
  const { browser } = program.app;
  await showGrown(
    program.app,
    (workspace) => {
      const volumeId = workspace.novels[0].volumes[0].id;
      const long = chapterHtml(200_000, 5);
      const chapters = Array.from({ length: 1500 }, (_, i) =>
        largeChapter(i, volumeId, {
          title: sampleText(6, i + 7),
          ...(i === 0 && { content: long }),
        }),
      );
      const storyBranches = Array.from({ length: 6 }, (_, i) => ({
        id: `branch-${i}`,
        name: `试写${i + 1}`,
        fromChapterId: chapters[0].id,
        targetChapterId: chapters[0].id,
        premise: "",
        content: chapterHtml(200_000, 5 + i),
        status: "试验中",
        createdAt: "2026-01-01T00:00:00.000Z",
        updatedAt: "2026-01-01T00:00:00.000Z",
      }));
      return withFirstNovel(workspace, { chapters, storyBranches });
    },
    "chapters",
    ".chapter-workbench",
  );
  await timedClick(browser, ".sidebar button", "创作控制台", ".studio-tabs");
  const open = await timedTabOpenings(browser, "分支沙盘", ".studio-branch", 3);
  const keys = [];
  for (let run = 0; run < 7; run += 1) {
    keys.push(await timedKey(browser, ".studio-branch textarea", `${run % 10}`, "start"));
  }
  const rows = await browser.execute(() => document.querySelectorAll(".studio-diff > div").length);
  const line = (label, values) =>
    console.log(
      `${label}: median ${median(values).toFixed(1)} ms [${values.map((v) => v.toFixed(0)).join(" ")}]`,
    );
  console.log(`diff rows on the page: ${rows}`);
  line("open 分支沙盘", open);
  line("a key in a branch", keys);
});
