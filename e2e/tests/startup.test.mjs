// The window while the stored library is still read (a long novel takes a
// while): it shows the library's frame in the look the author last had, with
// no save state and no action that needs the library; screenshots of that
// frame at both window sizes in both themes. The test program holds the
// page's calls back while the gate file exists, so the frame stays up for as
// long as the test looks at it.
import assert from "node:assert/strict";
import { rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, it } from "node:test";
import { freshProfile, openApp, saveScreenshot } from "../lib/session.mjs";
import { resizeTo, windowSizes } from "../lib/pages.mjs";
import { passWelcome, sampleTitle, shelfTitles, waitForElement } from "../lib/workspace.mjs";
import { rewriteStoredWorkspace } from "../lib/workbench.mjs";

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
    const profile = freshProfile();
    // A first start: nothing remembered, the system's light look.
    let app = await openHeld(profile);
    try {
      await lookAtLoadingFrame(app.browser, "light");
      await app.release();
      await passWelcome(app.browser);
      const bar = await frameState(app.browser);
      assert.equal(bar.saved, true);
      assert.deepEqual(bar.actions, [".top-settings", ".top-export"]);
      // The author's theme is dark from now on (the page has no control for it
      // yet: the stored preference stands in for it).
      rewriteStoredWorkspace(profile, (stored) => ({
        ...stored,
        preferences: { ...stored.preferences, theme: "dark" },
      }));
      await app.browser.url("app://localhost/index.html");
      const theme = () =>
        app.browser.execute(() => document.documentElement.getAttribute("data-theme"));
      await app.browser.waitUntil(async () => (await theme()) === "dark", {
        timeout: 10000,
        timeoutMsg: "the stored dark theme was not applied",
      });
    } finally {
      await app.close();
    }

    app = await openHeld(profile);
    try {
      await lookAtLoadingFrame(app.browser, "dark");
      await app.release();
      await app.browser.waitUntil(
        async () => (await shelfTitles(app.browser)).includes(sampleTitle),
        {
          timeout: 10000,
          timeoutMsg: "the library is not shown",
        },
      );
      assert.equal((await frameState(app.browser)).theme, "dark");
    } finally {
      await app.close();
    }
  });
});
