// Typing: keys into a 30,000-character chapter of a 300-chapter novel in the
// workbench's editor, in bursts with pauses long enough for the page's
// autosaves to start while later keys arrive; each key timed from its event to
// the end of the next frame painted. Beside it, in the same window afterwards,
// a bare contenteditable holding the same text takes the same keys (goal: p95
// at most 1.25x the bare one). The editor holds typed text and hands it to the
// root once per pause (the User Timing entry "editor hand-over").
import { openApp } from "../../e2e/lib/session.mjs";
import {
  firstStoredLibrary,
  openNovelText,
  passWelcome,
  storeWorkspace,
  storedWorkspace,
} from "../../e2e/lib/workspace.mjs";
import { sampleText } from "../window/sampleText.mjs";
import { recordPageTasks } from "./frames.mjs";
import { withPageModules } from "./pageModules.mjs";

const chapterLength = 30_000;
// Pauses between keys: short ones inside a burst, and pauses past the page's
// 400 ms save delay, after which a save runs while the next burst arrives.
const pauses = [60, 90, 60, 120, 450, 70, 60, 100, 80, 700];
const keyCount = 150;

const percentile = (values, share) =>
  values.length === 0
    ? NaN
    : [...values].sort((a, b) => a - b)[
        Math.min(values.length - 1, Math.floor(values.length * share))
      ];
const ms = (value) => (Number.isNaN(value) ? "none" : `${value.toFixed(0)} ms`);

/** A 300-chapter novel "长篇" whose first chapter holds 30,000 characters. */
async function typingNovel() {
  return withPageModules(async (load) => {
    const { largeWorkspace } = await load("/bench/largeNovel.ts");
    const workspace = largeWorkspace(300, 3000);
    const text = sampleText(chapterLength, 5);
    const paragraphs = [];
    for (let at = 0; at < text.length; at += 150) {
      paragraphs.push(`<p>${text.slice(at, at + 150)}</p>`);
    }
    workspace.novels[0].chapters[0].content = paragraphs.join("");
    return workspace;
  });
}

/** Focuses the editable element `selector` with the caret at the end of its text. */
function caretAtEnd(browser, selector) {
  return browser.execute((selector) => {
    const editor = document.querySelector(selector);
    editor.focus();
    const end = document.createRange();
    end.selectNodeContents(editor.lastElementChild);
    end.collapse(false);
    getSelection().removeAllRanges();
    getSelection().addRange(end);
  }, selector);
}

/**
 * Records, for every key pressed from now on, when it was pressed and the time
 * from its event to the next frame out.
 */
function recordKeyFrames(browser) {
  return browser.execute(() => {
    const keys = [];
    window.__benchKeyFrames = keys;
    window.addEventListener(
      "keydown",
      (event) => {
        const pressed = event.timeStamp;
        requestAnimationFrame(() =>
          setTimeout(() => keys.push({ pressed, delay: performance.now() - pressed }), 0),
        );
      },
      true,
    );
  });
}

/**
 * Types the key pattern into the focused element; each key's delay, and
 * whether one of the page's saves was running when it was pressed.
 */
async function typeKeys(browser) {
  for (let key = 0; key < keyCount; key += 1) {
    await browser.keys("a");
    await new Promise((done) => setTimeout(done, pauses[key % pauses.length]));
  }
  await browser.waitUntil(
    () => browser.execute((count) => window.__benchKeyFrames.length === count, keyCount),
    { timeout: 10000, timeoutMsg: "a key's frame never came" },
  );
  return browser.execute(() => {
    const saves = performance
      .getEntriesByName("workspace save")
      .map((save) => [save.startTime, save.startTime + save.duration]);
    return window.__benchKeyFrames.map(({ pressed, delay }) => ({
      delay,
      saving: saves.some(([from, to]) => pressed >= from && pressed <= to),
    }));
  });
}

/** Waits until the page has run no save and no mirror for `quietMs`. */
async function settle(browser, quietMs = 5000) {
  const count = () =>
    browser.execute(
      () =>
        performance.getEntriesByName("workspace save").length +
        performance.getEntriesByName("table mirror").length,
    );
  let seen = await count();
  for (;;) {
    await new Promise((done) => setTimeout(done, quietMs));
    const now = await count();
    if (now === seen) return;
    seen = now;
  }
}

export async function typingProbe() {
  const app = await openApp();
  const { browser, profile } = app;
  try {
    await passWelcome(browser);
    await firstStoredLibrary(profile);
    const stored = storedWorkspace(profile);
    storeWorkspace(profile, {
      ...stored,
      ...(await typingNovel()),
      preferences: stored.preferences,
    });
    await browser.url("app://localhost/index.html");
    await browser.waitUntil(
      () =>
        browser.execute(
          () => document.querySelector(".desktop-frame")?.getAttribute("aria-busy") === "false",
        ),
      { timeout: 60000, timeoutMsg: "the stored novel did not load" },
    );
    await openNovelText(browser, "长篇");
    await caretAtEnd(browser, ".chapter-editor .ProseMirror");
    await settle(browser);
    await recordKeyFrames(browser);
    const split = () => browser.execute(() => {
      const rows = [];
      window.__split = rows;
      window.addEventListener("keydown", (event) => {
        const t0 = performance.now();
        const row = { lag: t0 - event.timeStamp };
        rows.push(row);
        const tag = "split-" + Math.random();
        const on = (e) => {
          if (e.data !== tag) return;
          window.removeEventListener("message", on);
          row.task = performance.now() - t0;
          requestAnimationFrame(() => {
            row.toFrame = performance.now() - t0;
            const t2 = performance.now();
            const tag2 = tag + "f";
            const on2 = (e) => { if (e.data !== tag2) return; window.removeEventListener("message", on2); row.frame = performance.now() - t2; };
            window.addEventListener("message", on2);
            window.postMessage(tag2, "*");
          });
        };
        window.addEventListener("message", on);
        window.postMessage(tag, "*");
      }, true);
    });
    const summary = () => browser.execute(() => {
      const q = (k, p) => { const v = window.__split.map((r) => r[k]).filter((x) => x !== undefined).sort((a, b) => a - b); return v[Math.floor(v.length * p)]?.toFixed(1); };
      return ["lag", "task", "toFrame", "frame"].map((k) => `${k} p50 ${q(k, 0.5)} p95 ${q(k, 0.95)}`).join(" | ");
    });
    await split();
    const keys = await typeKeys(browser);
    const app = await summary();
    await settle(browser);
    await browser.execute(() => {
      const html = document.querySelector(".chapter-editor .ProseMirror").innerHTML;
      document.documentElement.innerHTML = `<head></head><body><div contenteditable="true">${html}</div></body>`;
    });
    await caretAtEnd(browser, "[contenteditable]");
    await recordKeyFrames(browser);
    await split();
    const bareKeys = await typeKeys(browser);
    const bare = await summary();
    const ps = (ks) => { const v = ks.map((k) => k.delay).sort((x, y) => x - y); return `p50 ${v[75].toFixed(0)} p95 ${v[142].toFixed(0)}`; };
    return `app  ${ps(keys)} ${app}\nbare ${ps(bareKeys)} ${bare}`;
  } finally {
    await app.close();
  }
}
