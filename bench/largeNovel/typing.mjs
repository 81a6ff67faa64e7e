// Typing: keys into a 30,000-character chapter of a 300-chapter novel in the
// workbench's editor, in bursts with pauses long enough for the page's
// autosaves to start while later keys arrive; each key timed from its event to
// the end of the next frame painted. Beside it, in the same window and taking
// turns with it round by round, a bare contenteditable holding the same text
// takes the same keys (goal: p95 at most 1.25x the bare one). The turns
// alternate which side goes first pair by pair, so that the machine's load,
// which swings over a run, weighs on both sides alike. The editor holds typed
// text and hands it to the root once per pause (the User Timing entry "editor
// hand-over").
import { openApp } from "../../e2e/lib/session.mjs";
import {
  firstStoredLibrary,
  openNovelText,
  passWelcome,
  storeWorkspace,
  storedWorkspace,
} from "../../e2e/lib/workspace.mjs";
import { chapterHtml } from "../window/largeChapter.mjs";
import { median } from "./median.mjs";
import { withPageModules } from "./pageModules.mjs";

const chapterLength = 30_000;
// Pauses between keys: short ones inside a burst, and pauses past the page's
// 400 ms save delay, after which a save runs while the next burst arrives.
const pauses = [60, 90, 60, 120, 450, 70, 60, 100, 80, 700];
// Keys per round (five times the pause pattern), and pairs of rounds.
const keysPerRound = 50;
const pairs = 6;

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
    workspace.novels[0].chapters[0].content = chapterHtml(chapterLength, 5);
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
 * from its event to the next frame out, into `window.__benchKeyFrames` (which
 * each round empties).
 */
function recordKeyFrames(browser) {
  return browser.execute(() => {
    window.__benchKeyFrames = [];
    window.addEventListener(
      "keydown",
      (event) => {
        const pressed = event.timeStamp;
        requestAnimationFrame(() =>
          setTimeout(
            () => window.__benchKeyFrames.push({ pressed, delay: performance.now() - pressed }),
            0,
          ),
        );
      },
      true,
    );
  });
}

/**
 * Types one round of the key pattern into the focused element; each key's
 * delay, and whether one of the page's saves was running when it was pressed.
 */
async function typeRound(browser) {
  await browser.execute(() => {
    window.__benchKeyFrames = [];
  });
  for (let key = 0; key < keysPerRound; key += 1) {
    await browser.keys("a");
    await new Promise((done) => setTimeout(done, pauses[key % pauses.length]));
  }
  await browser.waitUntil(
    () => browser.execute((count) => window.__benchKeyFrames.length === count, keysPerRound),
    { timeout: 10000, timeoutMsg: "a key's frame never came" },
  );
  return browser.execute(() => {
    const spans = (name) =>
      performance
        .getEntriesByName(name)
        .map((entry) => [entry.startTime, entry.startTime + entry.duration]);
    const saves = spans("workspace save");
    const handOvers = spans("editor hand-over");
    return window.__benchKeyFrames.map(({ pressed, delay }) => ({
      delay,
      saving: saves.some(([from, to]) => pressed >= from && pressed <= to),
      // The root's render taking the editor's text in ran between the key and its frame.
      metHandOver: handOvers.some(([from, to]) => from < pressed + delay && to > pressed),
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

const bareHost = "#bench-bare-editor";

/**
 * Adds, outside the program's root, a bare contenteditable with the chapter's
 * text as the editor shows it, in a shadow root so that none of the program's
 * styles reach it; hidden until its turn.
 */
function addBareEditor(browser) {
  return browser.execute((id) => {
    const host = document.createElement("div");
    host.id = id;
    host.style.cssText = "all: initial; display: none; position: fixed; inset: 0; overflow: auto;";
    // Keys typed into it reach none of the program's own key handlers (they
    // listen on the window as keys bubble up).
    for (const type of ["keydown", "keypress", "beforeinput", "input", "keyup"]) {
      host.addEventListener(type, (event) => event.stopPropagation());
    }
    const html = document.querySelector(".chapter-editor .ProseMirror").innerHTML;
    host.attachShadow({ mode: "open" }).innerHTML =
      `<div contenteditable="true" style="background: white">${html}</div>`;
    document.body.append(host);
  }, bareHost.slice(1));
}

/** Shows the bare editor with the program's page hidden, or the other way round. */
async function showSide(browser, side) {
  await browser.execute(
    (bare, host) => {
      document.getElementById("root").style.display = bare ? "none" : "";
      document.querySelector(host).style.display = bare ? "block" : "none";
    },
    side === "bare",
    bareHost,
  );
  if (side === "bare") {
    // The document's selection takes no range inside a shadow root here: the
    // caret goes to the end by the keyboard.
    await browser.execute(
      (host) => document.querySelector(host).shadowRoot.querySelector("[contenteditable]").focus(),
      bareHost,
    );
    await browser.keys(["Control", "End"]);
  } else await caretAtEnd(browser, ".chapter-editor .ProseMirror");
  // A change of focus may hand the editor's text over and save it; the other
  // side's round runs once that is over.
  await settle(browser, 2500);
}

/** Fails unless each side's text ends with every key it was given. */
async function keysAllLanded(browser) {
  const typed = "a".repeat(pairs * keysPerRound);
  const endings = await browser.execute(
    (host, length) =>
      [
        document.querySelector(".chapter-editor .ProseMirror"),
        document.querySelector(host).shadowRoot.querySelector("[contenteditable]"),
      ].map((editor) => editor.textContent.slice(-length - 1)),
    bareHost,
    typed.length,
  );
  endings.forEach((ending, side) => {
    if (!ending.endsWith(typed) || ending.startsWith("a")) {
      const name = side === 0 ? "the workbench's editor" : "the bare contenteditable";
      throw new Error(
        `${name}'s keys did not all land at the end of its text: …${ending.slice(-40)}`,
      );
    }
  });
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
    await addBareEditor(browser);
    await recordKeyFrames(browser);
    const program = [];
    const bare = [];
    const pairRatios = [];
    // Pair by pair the order turns: program first, then bare first.
    for (let pair = 0; pair < pairs; pair += 1) {
      const order = pair % 2 === 0 ? ["program", "bare"] : ["bare", "program"];
      const p95s = {};
      for (const side of order) {
        await showSide(browser, side);
        const keys = await typeRound(browser);
        (side === "program" ? program : bare).push(...keys);
        p95s[side] = percentile(
          keys.map((key) => key.delay),
          0.95,
        );
      }
      pairRatios.push(p95s.program / p95s.bare);
    }
    await keysAllLanded(browser);
    const handOvers = await browser.execute(() =>
      performance.getEntriesByName("editor hand-over").map((entry) => entry.duration),
    );
    const workbench = program.map((key) => key.delay);
    const bareDelays = bare.map((key) => key.delay);
    const duringSaves = program.filter((key) => key.saving).map((key) => key.delay);
    const outsideSaves = program.filter((key) => !key.saving).map((key) => key.delay);
    const savingKeys = program.filter((key) => key.saving);
    const metHandOver = savingKeys.filter((key) => key.metHandOver).map((key) => key.delay);
    const notMet = savingKeys.filter((key) => !key.metHandOver).map((key) => key.delay);
    const p95 = percentile(workbench, 0.95);
    const bareP95 = percentile(bareDelays, 0.95);
    const ratios = pairRatios.map((ratio) => `${ratio.toFixed(2)}`).join(" ");
    return [
      [
        "typing: key to next frame, p95",
        ms(p95),
        `${(p95 / bareP95).toFixed(2)}x a bare contenteditable (${ms(bareP95)}), pooled; goal at most 1.25x`,
      ],
      [
        `  median of the ${pairs} pairs' p95 ratios`,
        `${median(pairRatios).toFixed(2)}x`,
        `pairs of ${keysPerRound}-key rounds, taking turns: ${ratios}`,
      ],
      [
        "  median / longest",
        `${ms(percentile(workbench, 0.5))} / ${ms(Math.max(...workbench))}`,
        `bare median ${ms(percentile(bareDelays, 0.5))}, longest ${ms(Math.max(...bareDelays))}`,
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
      [
        "  of those in a save: met the hand-over's render / not",
        `${ms(percentile(metHandOver, 0.95))} / ${ms(percentile(notMet, 0.95))}`,
        `p95 of ${metHandOver.length} / ${notMet.length} keys`,
      ],
    ];
  } finally {
    await app.close();
  }
}
