// Find and replace over a 1,500-chapter novel (3,000 characters a chapter, two
// versions each) in the studio console of the real window: the confirmed click
// on "预览数量并确认替换" timed to the end of its work on the page's thread
// (the book replaced, the page rendered) and to the next frame painted, for a
// word in about half the chapters (灯塔) and one in every chapter (雾).
// Goal: the page held under 100 ms.
// Run after a build, under the end-to-end environment:
//   e2e/run.sh bench/replaceAcrossBook.window.mjs
import { loadavg } from "node:os";
import { after, before, test } from "node:test";
import { openApp } from "../e2e/lib/session.mjs";
import { firstStoredLibrary, passWelcome } from "../e2e/lib/workspace.mjs";
import { rewriteStoredWorkspace, typeIntoField } from "../e2e/lib/workbench.mjs";
import { sampleText } from "./window/sampleText.mjs";

/** Chapter HTML of 3,000 characters, 150 to a paragraph. */
function chapterHtml(seed) {
  const body = sampleText(3000, seed);
  const paragraphs = [];
  for (let at = 0; at < body.length; at += 150)
    paragraphs.push(`<p>${body.slice(at, at + 150)}</p>`);
  return paragraphs.join("");
}

let app;
before(async () => {
  app = await openApp();
  await passWelcome(app.browser);
  await firstStoredLibrary(app.profile);
});
after(() => app?.close());

test("replacing a word over a 1,500-chapter novel", { timeout: 900_000 }, async () => {
  const { browser, profile } = app;
  rewriteStoredWorkspace(profile, (workspace) => {
    const novel = workspace.novels[0];
    const volumeId = novel.volumes[0].id;
    const time = "2026-01-01T00:00:00.000Z";
    const chapters = Array.from({ length: 1500 }, (_, i) => ({
      id: `bench-chapter-${i + 1}`,
      number: i + 1,
      title: sampleText(6, i + 7),
      status: "draft",
      targetWords: 3000,
      outline: sampleText(120, i + 11),
      content: chapterHtml(i + 17),
      summary: "",
      updatedAt: time,
      volumeId,
      versions: [1, 2].map((v) => ({
        id: `bench-version-${i + 1}-${v}`,
        label: `版本 ${v}`,
        content: chapterHtml(i * 3 + v),
        createdAt: time,
      })),
    }));
    return {
      ...workspace,
      activeChapterId: chapters[0].id,
      novels: [{ ...novel, chapters }, ...workspace.novels.slice(1)],
    };
  });
  await browser.url("app://localhost/index.html?screen=workspace&section=studio");
  await browser.waitUntil(
    () => browser.execute(() => document.querySelector(".studio-tabs") !== null),
    { timeout: 60000 },
  );
  await browser.execute(() =>
    Array.from(document.querySelectorAll(".studio-tabs button"))
      .find((button) => button.textContent.trim() === "编辑工具")
      .click(),
  );
  const loadBefore = loadavg()[0];
  const lines = [];
  for (const [word, replacement] of [
    ["灯塔", "灯楼"],
    ["雾", "霧"],
  ]) {
    await typeIntoField(browser, "查找", word);
    await typeIntoField(browser, "替换为", replacement);
    await browser.waitUntil(
      () =>
        browser.execute(
          () => !document.querySelector(".studio-count").textContent.startsWith("找到 0 "),
        ),
      { timeout: 30000 },
    );
    // The page quiet again after the count, as an author reads it before the click.
    await new Promise((done) => setTimeout(done, 3000));
    const timing = await browser.executeAsync((done) => {
      window.confirm = () => true;
      const button = Array.from(document.querySelectorAll("button")).find(
        (item) => item.textContent.trim() === "预览数量并确认替换",
      );
      const start = performance.now();
      button.click();
      const held = performance.now() - start;
      requestAnimationFrame(() =>
        setTimeout(() => done({ held, painted: performance.now() - start }), 0),
      );
    });
    const message = await browser.execute(
      () => document.querySelector(".studio-message")?.textContent,
    );
    lines.push(
      `${word}: held ${timing.held.toFixed(0)} ms, painted ${timing.painted.toFixed(0)} ms (${message})`,
    );
  }
  lines.push(
    `load average ${loadBefore.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end`,
  );
  console.log(lines.join("\n"));
});
