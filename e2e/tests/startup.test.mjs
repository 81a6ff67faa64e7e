// The start in the author's theme. Before the page paints, the window shows its
// own background in the theme the page last had; then, while the stored
// library is still read (a long novel takes a while), the library's frame in
// the look the author last had, with no save state and no action that needs
// the library. Screenshots of both at both window sizes in both themes. The
// test program holds the page back, or its calls, while a gate file exists,
// so each stays up for as long as the test looks at it.
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, it } from "node:test";
import {
  artifactsDir,
  buildDir,
  freshProfile,
  invokeInPage,
  openApp,
  programPid,
  saveScreenshot,
} from "../lib/session.mjs";
import { openAppSettings, resizeTo, windowSizes } from "../lib/pages.mjs";
import * as x11 from "../lib/x11.mjs";
import {
  buttonXPath,
  passWelcome,
  sampleTitle,
  shelfTitles,
  waitForElement,
} from "../lib/workspace.mjs";
import { waitForStored } from "../lib/workbench.mjs";

/** The window of the program `pid` once it is shown, or nothing yet. */
function shownWindow(pid) {
  try {
    return execFileSync(
      "xdotool",
      ["search", "--all", "--onlyvisible", "--pid", String(pid), "--name", x11.WINDOW_TITLE],
      { encoding: "utf8" },
    )
      .trim()
      .split("\n")
      .pop();
  } catch {
    return undefined; // none yet
  }
}

/**
 * Starts the program on `profile` with its page held back, so that the window
 * shows only its own background, and looks at it at both sizes: every pixel
 * must have one colour, which is answered. Keeps the screenshots.
 */
async function lookAtWindowBeforePage(profile, theme) {
  // One program a data folder: the one before may still be ending.
  assert.ok(await x11.waitFor(() => !programPid(profile), 20000), "the program before still runs");
  const gate = join(profile.run, "page-gate");
  writeFileSync(gate, "");
  const program = spawn(join(buildDir, "inkmeadow-test"), [], {
    env: {
      ...process.env,
      INKMEADOW_DATA_ROOT: profile.dataRoot,
      INKMEADOW_WEBVIEW_DATA_ROOT: profile.webviewRoot,
      XDG_CONFIG_HOME: profile.configHome,
      INKMEADOW_TEST_PAGE_GATE: gate,
    },
    stdio: ["ignore", "ignore", "inherit"],
  });
  const ended = new Promise((done) => program.on("exit", done));
  try {
    let id;
    assert.ok(
      await x11.waitFor(() => (id = shownWindow(program.pid)), 20000),
      "the window is not shown",
    );
    mkdirSync(artifactsDir, { recursive: true });
    const colours = [];
    for (const [width, height] of windowSizes) {
      x11.resize(width, height, id);
      const file = join(artifactsDir, `startup-window-${width}x${height}-${theme}.png`);
      let shot;
      // Until the window has drawn itself at that size.
      await x11.waitFor(() => {
        shot = x11.grab(file, id);
        return shot.width === width && shot.height === height && shot.colours.size === 1;
      }, 10000);
      assert.deepEqual([shot.width, shot.height], [width, height]);
      assert.equal(shot.colours.size, 1, `the ${theme} window shows ${[...shot.colours.keys()]}`);
      colours.push(...shot.colours.keys());
    }
    assert.equal(colours[0], colours[1]);
    return colours[0];
  } finally {
    program.kill("SIGKILL");
    await ended;
  }
}

/** The colour the page paints behind everything, as "#rrggbb". */
async function pageBackground(browser) {
  const rgb = await browser.execute(() => getComputedStyle(document.body).backgroundColor);
  const [red, green, blue] = rgb.match(/\d+/g).map(Number);
  return `#${[red, green, blue].map((part) => part.toString(16).padStart(2, "0")).join("")}`;
}

/** Starts the program on `profile` with its page's calls held until `release()`. */
async function openHeld(profile) {
  const gate = join(profile.run, "setup-gate");
  writeFileSync(gate, "");
  const app = await openApp({
    profile,
    env: { INKMEADOW_TEST_SETUP_GATE: gate },
    waitForWorkspace: false,
  });
  const release = async () => {
    rmSync(gate);
    await app.browser.waitUntil(
      () =>
        app.browser.execute(
          () => document.querySelector(".desktop-frame")?.getAttribute("aria-busy") === "false",
        ),
      { timeout: 20000, timeoutMsg: "the stored library did not load" },
    );
  };
  return { ...app, release };
}

/** What the frame shows: its theme, the loading line and the title bar's parts. */
function frameState(browser) {
  return browser.execute(() => {
    const bar = document.querySelector(".desktop-topbar");
    return {
      busy: document.querySelector(".desktop-frame")?.getAttribute("aria-busy"),
      theme: document.documentElement.getAttribute("data-theme"),
      line: document.querySelector(".startup-loading")?.textContent,
      saved: bar.textContent.includes("已保存到本地"),
      actions: [".top-settings", ".top-export"].filter((name) => bar.querySelector(name)),
      homeDisabled: bar.querySelector(".top-home").disabled,
      windowButtons: bar.querySelectorAll(".top-minimize, .top-maximize, .top-close").length,
    };
  });
}

/** Checks the loading frame in `theme` and keeps its screenshots at both sizes. */
async function lookAtLoadingFrame(browser, theme) {
  await waitForElement(browser, ".startup-loading");
  for (const [width, height] of windowSizes) {
    await resizeTo(browser, width, height);
    assert.deepEqual(await frameState(browser), {
      busy: "true",
      theme,
      line: "正在读取作品库…",
      saved: false,
      actions: [],
      homeDisabled: true,
      windowButtons: 3,
    });
    await saveScreenshot(browser, `startup-loading-${width}x${height}-${theme}.png`);
  }
}

describe("the window while the stored library is read", () => {
  it("starts in the author's last theme with nothing to act on, then shows the library", async () => {
    // A first start: nothing remembered, the system's light look, which the
    // window has before the page paints.
    const light = await lookAtWindowBeforePage(freshProfile(), "light");
    const profile = freshProfile();
    let app = await openHeld(profile);
    try {
      await lookAtLoadingFrame(app.browser, "light");
      assert.equal(await pageBackground(app.browser), light);
      await app.release();
      await passWelcome(app.browser);
      const bar = await frameState(app.browser);
      assert.equal(bar.saved, true);
      assert.deepEqual(bar.actions, [".top-settings", ".top-export"]);
      // The author chooses the dark theme on the settings page.
      await openAppSettings(app.browser);
      await (await waitForElement(app.browser, buttonXPath("深色"))).click();
      const theme = () =>
        app.browser.execute(() => document.documentElement.getAttribute("data-theme"));
      await app.browser.waitUntil(async () => (await theme()) === "dark", {
        timeout: 10000,
        timeoutMsg: "the dark theme was not applied",
      });
      await waitForStored(
        app.browser,
        profile,
        (stored) => stored.preferences.theme === "dark",
        "the dark theme was not stored",
      );
      // The window keeps it for the next start.
      const hint = join(profile.dataRoot, "window-theme");
      const kept = () => {
        try {
          return readFileSync(hint, "utf8");
        } catch {
          return "";
        }
      };
      await app.browser.waitUntil(async () => kept() === "dark\n", {
        timeout: 10000,
        timeoutMsg: `the window did not keep the dark theme (${JSON.stringify(kept())})`,
      });
    } finally {
      await app.close();
    }

    const dark = await lookAtWindowBeforePage(profile, "dark");
    assert.notEqual(dark, light);
    // A first start on a dark desktop: the window takes the system's scheme,
    // as the page's default theme ("system") does.
    const darkDesktop = freshProfile();
    mkdirSync(join(darkDesktop.configHome, "gtk-3.0"), { recursive: true });
    writeFileSync(
      join(darkDesktop.configHome, "gtk-3.0", "settings.ini"),
      "[Settings]\ngtk-application-prefer-dark-theme=1\n",
    );
    assert.equal(await lookAtWindowBeforePage(darkDesktop, "dark-desktop"), dark);
    app = await openHeld(profile);
    try {
      await lookAtLoadingFrame(app.browser, "dark");
      assert.equal(await pageBackground(app.browser), dark);
      await app.release();
      await app.browser.waitUntil(
        async () => (await shelfTitles(app.browser)).includes(sampleTitle),
        {
          timeout: 10000,
          timeoutMsg: "the library is not shown",
        },
      );
      assert.equal((await frameState(app.browser)).theme, "dark");
      // The window takes only the page's own theme names.
      for (const value of ["system", 1, null]) {
        const answer = await invokeInPage(app.browser, "plugin:window|set_theme", {
          label: "main",
          value,
        });
        assert.equal(answer.err, 'window theme must be "light" or "dark"');
      }
      assert.equal(readFileSync(join(profile.dataRoot, "window-theme"), "utf8"), "dark\n");
    } finally {
      await app.close();
    }
  });
});

describe("the window's theme hint", () => {
  it("is written again once a failed write can succeed", async () => {
    const profile = freshProfile();
    // A folder in the hint's place: writing the hint fails.
    const hint = join(profile.dataRoot, "window-theme");
    mkdirSync(join(hint, "blocked"), { recursive: true });
    const app = await openApp({ profile });
    try {
      const choose = (value) =>
        invokeInPage(app.browser, "plugin:window|set_theme", { label: "main", value });
      assert.ok((await choose("dark")).err, "writing over a folder did not fail");
      rmSync(hint, { recursive: true });
      // The same theme again: the window must still write it.
      assert.equal((await choose("dark")).err, undefined);
      assert.equal(readFileSync(hint, "utf8"), "dark\n");
    } finally {
      await app.close();
    }
  });
});
