// The workspace document in the real window: the first-start welcome, saving
// after a change and at Ctrl+S, the one stored row, automatic backups, the
// delayed table mirror, and everything surviving a restart of the program.
import assert from "node:assert/strict";
import { after, describe, it } from "node:test";
import { freshProfile, openApp } from "../lib/session.mjs";
import {
  autoBackups,
  buttonXPath,
  caretToEnd,
  editorText,
  openNovelText,
  poll,
  sampleTitle,
  shelfTitles,
  sql,
  storedNovel,
  storedWorkspace,
  waitForElement,
} from "../lib/workspace.mjs";

const createdTitle = "灯塔守夜人";
const restartMarker = "【重启后仍在】";
const quickEdits = ["【一】", "【二】", "【三】"];
const ctrlSMarker = "【即存】";

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

describe("workspace persistence in the real window", () => {
  const profile = freshProfile();
  let app;

  const start = async () => {
    await app?.close();
    app = await openApp({ profile });
    return app.browser;
  };

  after(async () => app?.close());

  it("welcomes a first start, creates a novel from the dialog and keeps it across a restart", async () => {
    let browser = await start();
    await waitForElement(browser, ".welcome-dialog");
    await (await browser.$(buttonXPath("开始创建小说"))).click();
    await waitForElement(browser, ".create-dialog");
    assert.equal(await (await browser.$(".welcome-dialog")).isExisting(), false);
    // Passing the welcome is the first save: the automatic backup comes with it.
    await poll(() => autoBackups(profile).length > 0, { message: "an automatic backup" });
    assert.equal(storedWorkspace(profile).preferences.onboardingComplete, true);

    await (await browser.$(".create-dialog input")).setValue(createdTitle);
    await (await browser.$(buttonXPath("创建空白作品"))).click();
    await browser.waitUntil(
      async () => (await browser.execute(() => location.search)).includes("section=settings"),
      { timeout: 15000, timeoutMsg: "the new novel's settings did not open" },
    );
    assert.ok(storedNovel(profile, createdTitle), "the created novel is stored");

    browser = await start();
    await waitForElement(browser, ".library-page .book-card");
    const titles = await shelfTitles(browser);
    assert.ok(titles.includes(createdTitle), JSON.stringify(titles));
    assert.ok(titles.includes(sampleTitle), JSON.stringify(titles));
    assert.equal(
      await (await browser.$(".welcome-dialog")).isExisting(),
      false,
      "no second welcome",
    );
  });

  it("keeps a change typed in the chapter text across a restart, in one stored row", async () => {
    let browser = app.browser;
    await openNovelText(browser, sampleTitle);
    await caretToEnd(browser);
    await browser.keys(restartMarker);
    await poll(
      () => storedNovel(profile, sampleTitle).chapters[0].content.includes(restartMarker),
      {
        message: "the typed change is stored",
      },
    );

    browser = await start();
    await openNovelText(browser, sampleTitle);
    assert.ok((await editorText(browser)).includes(restartMarker), "the change is in the editor");
    assert.equal(sql(profile, "SELECT count(*) FROM workspace_state"), "1");
    assert.ok(autoBackups(profile).length >= 1);
  });

  it("mirrors three quick edits into the tables in one run about 3.5 s after the last save", async () => {
    const { browser } = app;
    const chapterId = storedWorkspace(profile).activeChapterId;
    assert.match(chapterId, /\S/);
    // A mirror run writes the changed chapter's row anew (a rebuild) or over
    // the old one (an update): the triggers note when, and with what text.
    const watch = (event) =>
      `CREATE TRIGGER e2e_mirror_watch_${event} AFTER ${event} ON chapters WHEN NEW.id = '${chapterId}'
       BEGIN
         INSERT INTO e2e_mirror_runs VALUES
           (CAST((julianday('now') - 2440587.5) * 86400000 AS INTEGER), NEW.content);
       END;`;
    sql(
      profile,
      `CREATE TABLE e2e_mirror_runs (at_ms INTEGER NOT NULL, content TEXT NOT NULL);
       ${watch("INSERT")} ${watch("UPDATE")}`,
    );
    await caretToEnd(browser);
    // The edits count as one burst for the mirror while no two saves lie its
    // 3.5 s wait apart; a slow machine may take longer over the typing itself.
    let lastEditAt = Date.now();
    for (const [index, edit] of quickEdits.entries()) {
      if (index > 0) await pause(600);
      await browser.keys(edit);
      const editedAt = Date.now();
      assert.ok(editedAt - lastEditAt < 3000, `an edit took ${editedAt - lastEditAt} ms`);
      lastEditAt = editedAt;
    }

    const runsWithEdits = () =>
      sql(profile, "SELECT at_ms || '|' || content FROM e2e_mirror_runs")
        .split("\n")
        .filter((line) => quickEdits.some((edit) => line.includes(edit)))
        .map((line) => ({ at: Number(line.slice(0, line.indexOf("|"))), content: line }));
    await poll(() => runsWithEdits().length > 0, { timeout: 20000, message: "a mirror run" });
    // Long enough after the last save for a second run to have shown itself.
    const lastSaveAt = () =>
      Date.parse(sql(profile, "SELECT updated_at FROM workspace_state WHERE id = 1"));
    await poll(() => Date.now() > lastSaveAt() + 3500 + 3000, { timeout: 20000 });

    const runs = runsWithEdits();
    assert.equal(runs.length, 1, `mirror runs: ${runs.map((run) => run.at).join(", ")}`);
    const [run] = runs;
    for (const edit of quickEdits) assert.ok(run.content.includes(edit), `${edit} is mirrored`);
    const afterSave = run.at - lastSaveAt();
    assert.ok(
      afterSave >= 3400 && afterSave <= 3500 + 3000,
      `run ${afterSave} ms after the last save`,
    );
    assert.ok(run.at - lastEditAt >= 3400, `run ${run.at - lastEditAt} ms after the last edit`);
  });

  it("stores the document at once on Ctrl+S, while the typing has not paused", async () => {
    const { browser } = app;
    await caretToEnd(browser);
    await browser.keys(ctrlSMarker);
    await browser.keys(["Control", "s"]);
    // Keep typing faster than the 400 ms pause a save waits for: only Ctrl+S can store the marker now.
    let storedWhileTyping = false;
    for (let key = 0; key < 12 && !storedWhileTyping; key += 1) {
      await browser.keys("·");
      storedWhileTyping = storedNovel(profile, sampleTitle).chapters[0].content.includes(
        ctrlSMarker,
      );
    }
    assert.ok(storedWhileTyping, "the marker was stored before the typing paused");
  });

  it("stores every key typed right before another chapter or section opens", async () => {
    const { browser } = app;
    const stored = (number) =>
      storedNovel(profile, sampleTitle).chapters.find((chapter) => chapter.number === number)
        .content;
    // The keys and the click go as one action sequence: the click comes long
    // before the pause after which typed text is saved.
    const typeThenClick = async (text, selector) => {
      const keys = browser.action("key");
      const pointer = browser.action("pointer");
      for (const character of text) {
        keys.down(character).up(character);
        pointer.pause(0).pause(0);
      }
      pointer
        .move({ origin: await browser.$(selector) })
        .down()
        .up();
      await browser.actions([keys, pointer]);
    };

    await caretToEnd(browser);
    await typeThenClick("【换章前】", ".chapter-row:not(.active)");
    await poll(() => stored(1).includes("【换章前】"), { message: "the keys before the switch" });

    await (await browser.$("//button[@role='tab'][normalize-space()='正文']")).click();
    await caretToEnd(browser);
    const opened = await browser.execute(
      () => document.querySelector(".chapter-heading .chapter-number").textContent,
    );
    await typeThenClick("【换页前】", ".top-settings");
    const number = Number(opened.match(/\d+/)[0]);
    await poll(() => stored(number).includes("【换页前】"), { message: "the keys before 设置" });
    assert.ok(stored(1).includes("【换章前】"));
  });
});
