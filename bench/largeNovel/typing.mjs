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

export async function typingRows() {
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
    const keys = await typeKeys(browser);
    const handOvers = await browser.execute(() =>
      performance.getEntriesByName("editor hand-over").map((entry) => entry.duration),
    );
    const workbench = keys.map((key) => key.delay);
    const duringSaves = keys.filter((key) => key.saving).map((key) => key.delay);
    const outsideSaves = keys.filter((key) => !key.saving).map((key) => key.delay);
    // The bare round runs without the page's saves and mirror runs.
    await settle(browser);

    // The same window, its page replaced by a bare contenteditable with the
    // chapter's text as the editor shows it.
    await browser.execute(() => {
      const html = document.querySelector(".chapter-editor .ProseMirror").innerHTML;
      document.documentElement.innerHTML = `<head></head><body><div contenteditable="true">${html}</div></body>`;
    });
    await caretAtEnd(browser, "[contenteditable]");
    await recordKeyFrames(browser);
    const bare = (await typeKeys(browser)).map((key) => key.delay);

    const p95 = percentile(workbench, 0.95);
    const bareP95 = percentile(bare, 0.95);
    return [
      [
        "typing: key to next frame, p95",
        ms(p95),
        `${(p95 / bareP95).toFixed(2)}x a bare contenteditable (${ms(bareP95)}); goal at most 1.25x`,
      ],
      [
        "  median / longest",
        `${ms(percentile(workbench, 0.5))} / ${ms(Math.max(...workbench))}`,
        `bare median ${ms(percentile(bare, 0.5))}, longest ${ms(Math.max(...bare))}`,
      ],
      [
        "  the editor's text handed to the root before a save",
        `${ms(percentile(handOvers, 0.5))} / ${ms(handOvers.length ? Math.max(...handOvers) : NaN)}`,
        `median / longest of ${handOvers.length}, once per pause`,
      ],
      [
        "  p95 of keys pressed while a save ran / while none did",
        `${ms(percentile(duringSaves, 0.95))} / ${ms(percentile(outsideSaves, 0.95))}`,
        `${duringSaves.length} / ${outsideSaves.length} keys`,
      ],
    ];
  } finally {
    await app.close();
  }
}
