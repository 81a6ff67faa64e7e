// The table mirror after a run of the program that ended within 3.5 s of a
// save (killed, so its mirror run never came): the next start stores a typed
// key as at any time, and brings the tables up to the stored document by
// writing only the rows that changed, never rebuilding them. Told by what the
// mirror wrote: triggers note every row written into `chapters`, and the
// full-text table a rebuild makes anew would sit in new pages.
import assert from "node:assert/strict";
import { after, describe, it } from "node:test";
import { freshProfile, openApp } from "../lib/session.mjs";
import {
  caretToEnd,
  firstStoredLibrary,
  openNovelText,
  passWelcome,
  poll,
  sampleTitle,
  sql,
  storedNovel,
  storedWorkspace,
} from "../lib/workspace.mjs";

const beforeKill = "【断电前】";
const afterStart = "【重启后】";

/**
 * Generation of the stored document and of the document the tables mirror
 * (-1 before the first mirror run).
 */
const generations = (profile) => {
  const stored = Number(sql(profile, "SELECT generation FROM workspace_state WHERE id = 1"));
  const hasPosition = sql(
    profile,
    "SELECT count(*) FROM sqlite_master WHERE name = 'mirror_position'",
  );
  const mirrored =
    hasPosition === "1"
      ? Number(sql(profile, "SELECT generation FROM mirror_position WHERE id = 1"))
      : -1;
  return { stored, mirrored };
};

/** The root page of the full-text index's data: a rebuild drops the index and makes it anew. */
const searchTablePage = (profile) =>
  sql(profile, "SELECT rootpage FROM sqlite_master WHERE name = 'chapter_search_data'");

describe("a start after a run killed right after a save", () => {
  const profile = freshProfile();
  let app;
  after(async () => app?.close());

  it("stores a typed key and catches the tables up without rebuilding them", async () => {
    app = await openApp({ profile });
    await passWelcome(app.browser);
    await firstStoredLibrary(profile);
    await openNovelText(app.browser, sampleTitle);
    // Tables that mirror what is stored, before the run that ends badly.
    await poll(
      () => {
        const { stored, mirrored } = generations(profile);
        return stored === mirrored;
      },
      { timeout: 30000, message: "the tables mirror the stored document" },
    );
    const chapterCount = storedNovel(profile, sampleTitle).chapters.length;
    assert.ok(chapterCount > 1, "the sample novel has several chapters");

    await caretToEnd(app.browser);
    await app.browser.keys(beforeKill);
    await poll(() => storedNovel(profile, sampleTitle).chapters[0].content.includes(beforeKill), {
      interval: 20,
      message: "the typed text is stored",
    });
    app.kill();
    app = null;
    const behind = generations(profile);
    assert.ok(behind.mirrored < behind.stored, "the killed run's mirror run never came");

    // From here on every row the mirror writes into `chapters` is noted.
    const rootPage = searchTablePage(profile);
    sql(
      profile,
      `CREATE TABLE e2e_chapter_writes (what TEXT NOT NULL, id TEXT NOT NULL, content TEXT);
       CREATE TRIGGER e2e_chapter_insert AFTER INSERT ON chapters
         BEGIN INSERT INTO e2e_chapter_writes VALUES ('insert', NEW.id, NEW.content); END;
       CREATE TRIGGER e2e_chapter_update AFTER UPDATE ON chapters
         BEGIN INSERT INTO e2e_chapter_writes VALUES ('update', NEW.id, NEW.content); END;
       CREATE TRIGGER e2e_chapter_delete AFTER DELETE ON chapters
         BEGIN INSERT INTO e2e_chapter_writes VALUES ('delete', OLD.id, NULL); END;`,
    );

    app = await openApp({ profile });
    await openNovelText(app.browser, sampleTitle);
    await caretToEnd(app.browser);
    await app.browser.keys(afterStart);
    await poll(() => storedNovel(profile, sampleTitle).chapters[0].content.includes(afterStart), {
      interval: 20,
      message: "the key typed after the start is stored",
    });
    await poll(
      () => {
        const { stored, mirrored } = generations(profile);
        return stored === mirrored;
      },
      { timeout: 30000, message: "the tables catch up with the stored document" },
    );

    const editedId = storedWorkspace(profile).novels.find((novel) => novel.title === sampleTitle)
      .chapters[0].id;
    const writes = sql(profile, "SELECT DISTINCT what || ' ' || id FROM e2e_chapter_writes")
      .split("\n")
      .filter(Boolean);
    assert.deepEqual(writes, [`update ${editedId}`], "only the edited chapter's row was written");
    const mirroredText = sql(profile, `SELECT content FROM chapters WHERE id = '${editedId}'`);
    assert.ok(mirroredText.includes(beforeKill) && mirroredText.includes(afterStart));
    assert.equal(searchTablePage(profile), rootPage, "the full-text table was not made anew");
    const searched = sql(
      profile,
      `SELECT count(*) FROM chapter_search_texts WHERE chapter_id = '${editedId}' AND version_id = '' AND text LIKE '%${afterStart}%'`,
    );
    assert.equal(searched, "1");
  });
});
