// What the persistence and shell tests share: reading the profile's database
// with the sqlite3 tool, and the few page steps every such test takes.
import { execFileSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { downloadsFolder, freshProfile, openApp } from "./session.mjs";

export const sampleTitle = "雾港来信";

/**
 * Gives a stored novel 50 characters named by `name(i)` and 200 relationships
 * labelled by `label(i)`: four of them from each character, to partners 1, 12,
 * 23 and 34 places on, never itself.
 */
export function castOfFifty(book, { name, label }) {
  const time = "2026-01-01T00:00:00.000Z";
  book.characters = Array.from({ length: 50 }, (_, i) => ({
    id: `cast-character-${i}`,
    name: name(i),
    role: "配角",
    age: "",
    identity: "",
    personality: "",
    bio: "",
    status: "",
    color: ["#476A76", "#8A5A44", "#5F7A4F", "#766A5F"][i % 4],
  }));
  book.relationships = Array.from({ length: 200 }, (_, i) => ({
    id: `cast-relation-${i}`,
    sourceCharacterId: `cast-character-${i % 50}`,
    targetCharacterId: `cast-character-${(i + 1 + Math.floor(i / 50) * 11) % 50}`,
    label: label(i),
    closeness: (i * 37) % 101,
    note: "",
    updatedAt: time,
  }));
}

export function databaseFile(profile) {
  return join(profile.dataRoot, "inkmeadow.db");
}

/**
 * Runs `query` on the profile's database (or on the database `file`) and
 * returns sqlite3's text output, trimmed. The program holds the file open, so
 * a busy file is waited for.
 */
export function sql(profile, query, file = databaseFile(profile)) {
  return execFileSync("sqlite3", ["-cmd", ".timeout 5000", file, query], {
    encoding: "utf8",
    // A stored library of a long novel is tens of megabytes.
    maxBuffer: 512 * 1024 * 1024,
  }).trim();
}

/**
 * The stored workspace document's text, joined from its parts as the program
 * joins them (store/stored_document.h), read in one statement so that a save
 * cannot come between; null when there is none.
 */
export function storedWorkspaceText(profile, file = databaseFile(profile)) {
  const text = sql(
    profile,
    `SELECT json_object('parts', parts, 'payload', payload, 'pieces',
       (SELECT json_group_array(json_array(id, text)) FROM workspace_pieces WHERE parts IS NOT NULL))
     FROM workspace_state WHERE id = 1`,
    file,
  );
  if (text === "") return null;
  const { parts, payload, pieces } = JSON.parse(text);
  if (parts === null) return payload;
  const byNumber = new Map(pieces);
  return JSON.parse(parts)
    .map((part) => {
      if (typeof part === "string") return part;
      if (!byNumber.has(part)) throw new Error(`stored piece ${part} is missing`);
      return byNumber.get(part);
    })
    .join("");
}

/** The stored workspace document (of the profile's database, or of `file`), parsed. */
export function storedWorkspace(profile, file = databaseFile(profile)) {
  return JSON.parse(storedWorkspaceText(profile, file));
}

/**
 * Stores `document` whole in row 1, as versions before the document was kept
 * in pieces did (the program still reads such a row); its `updated_at` stays.
 */
export function storeWorkspace(profile, document) {
  const file = join(profile.run, "workspace.json");
  writeFileSync(file, typeof document === "string" ? document : JSON.stringify(document));
  try {
    sql(
      profile,
      `BEGIN IMMEDIATE;
       UPDATE workspace_state SET payload = CAST(readfile('${file}') AS TEXT), parts = NULL WHERE id = 1;
       DELETE FROM workspace_pieces;
       COMMIT;`,
    );
  } finally {
    rmSync(file);
  }
}

export function storedNovel(profile, title) {
  return storedWorkspace(profile).novels.find((novel) => novel.title === title);
}

export function autoBackups(profile) {
  const folder = join(profile.dataRoot, "backups");
  if (!existsSync(folder)) return [];
  return readdirSync(folder).filter((name) => /^auto-.*\.json$/.test(name));
}

/** The ERROR lines of the diagnostic log in the data root (none when there is no log). */
export function logErrors(profile) {
  const file = join(profile.dataRoot, "logs", "inkmeadow.log");
  if (!existsSync(file)) return [];
  return readFileSync(file, "utf8")
    .split("\n")
    .filter((line) => line.includes("ERROR"));
}

/** Polls `check` (sync or async) until it returns a truthy value; returns that value. */
export async function poll(check, { timeout = 10000, interval = 100, message = "condition" } = {}) {
  const start = Date.now();
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() - start > timeout) throw new Error(`timed out after ${timeout} ms: ${message}`);
    await new Promise((done) => setTimeout(done, interval));
  }
}

/** Waits until the program has stored its first library (after the welcome dialog). */
export function firstStoredLibrary(profile) {
  return poll(() => storedWorkspace(profile).novels?.length, {
    message: "the first stored library",
  });
}

/** The XPath of a button whose whole text (whitespace collapsed) is `text`. */
export function buttonXPath(text, scope = "") {
  return `${scope}//button[normalize-space()='${text}']`;
}

export async function waitForElement(browser, selector, timeout = 15000) {
  const element = await browser.$(selector);
  await element.waitForExist({ timeout, timeoutMsg: `${selector} did not appear` });
  return element;
}

/** Passes the first-start welcome by "开始创建小说" and closes the create dialog it opens. */
export async function passWelcome(browser) {
  await (await waitForElement(browser, buttonXPath("开始创建小说"))).click();
  await (await waitForElement(browser, ".create-dialog .dialog-close")).click();
  await browser.waitUntil(
    async () => !(await (await browser.$(".ai-first-modal-backdrop")).isExisting()),
    {
      timeout: 10000,
      timeoutMsg: "the dialog did not close",
    },
  );
}

/**
 * The program opened on a fresh profile and past its welcome, with the folder
 * its downloads go to.
 */
export async function openFreshPastWelcome() {
  const profile = freshProfile();
  const app = await openApp({ profile });
  await passWelcome(app.browser);
  return { profile, downloads: downloadsFolder(profile), app, browser: app.browser };
}

/** Titles of the novels on the library's shelf. */
export function shelfTitles(browser) {
  return browser.execute(() =>
    Array.from(document.querySelectorAll(".library-page .book-info h3")).map((h) => h.textContent),
  );
}

/**
 * Opens `title` from the library and shows the chapter text (the 正文 tab),
 * waiting up to `timeout` ms for each step.
 */
export async function openNovelText(browser, title, timeout = 15000) {
  const card = await waitForElement(
    browser,
    `//div[contains(@class,'book-card-wrap')][.//h3[normalize-space()='${title}']]//button[contains(@class,'book-card')]`,
    timeout,
  );
  await card.click();
  const tab = "//button[@role='tab'][normalize-space()='正文']";
  await (await waitForElement(browser, tab, timeout)).click();
  return waitForElement(browser, ".ProseMirror", timeout);
}

/** Puts the caret at the end of the chapter text. */
export async function caretToEnd(browser) {
  const editor = await browser.$(".ProseMirror");
  // On a busy machine the text may still be covered while the workbench settles.
  await editor.waitForClickable({ timeout: 15000 });
  await editor.click();
  await browser.keys(["Control", "End"]);
}

export function editorText(browser) {
  return browser.execute(() => document.querySelector(".ProseMirror")?.textContent ?? "");
}
