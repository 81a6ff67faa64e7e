// Steps shared by the tests of the story pages: opening a section and reading
// its frame, and the screenshots of pages at both window sizes in both themes.
import { saveScreenshot, settled } from "./session.mjs";
import { openSection } from "./workbench.mjs";
import * as x11 from "./x11.mjs";

/** The frame of the page that shows: its kicker and title. */
export function pageFrame(browser) {
  return browser.execute(() => {
    const header = document.querySelector(".page-frame > header");
    return {
      eyebrow: header?.querySelector("span")?.textContent ?? null,
      title: header?.querySelector("h1")?.textContent ?? null,
    };
  });
}

/** Opens a section through the classic sidebar and waits for its page title. */
export async function showSection(browser, label, title) {
  await openSection(browser, label);
  await browser.waitUntil(async () => (await pageFrame(browser)).title === title, {
    timeout: 10000,
    timeoutMsg: `${label} did not show ${title}`,
  });
}

/** How far the page frame's content runs past its width (0 when nothing is cut off at the side). */
export function horizontalOverflow(browser) {
  return browser.execute(() => {
    const frame = document.querySelector(".page-frame");
    return frame ? frame.scrollWidth - frame.clientWidth : 0;
  });
}

/** The navigation's entries whose label breaks onto a second line or runs past the entry. */
export function wrappedNavLabels(browser) {
  return browser.execute(() =>
    Array.from(document.querySelectorAll(".ai-first-nav button"))
      .filter((button) => {
        const texts = [];
        const walker = document.createTreeWalker(button, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode())
          if (node.textContent.trim()) texts.push(node);
        const lines = texts.map((node) => {
          const range = document.createRange();
          range.selectNodeContents(node);
          return range.getClientRects().length;
        });
        return lines.some((count) => count > 1) || button.scrollWidth > button.clientWidth;
      })
      .map((button) => button.textContent.trim()),
  );
}

/** The navigation's entry of the page on screen, when the model status at its foot covers it. */
export function coveredActiveNavEntry(browser) {
  return browser.execute(() => {
    const active = document.querySelector(".ai-first-nav .more-tools button.active");
    const status = document.querySelector(".ai-first-nav .nav-status");
    if (!active || !status || status.offsetParent === null) return null;
    const covered = active.getBoundingClientRect().bottom > status.getBoundingClientRect().top;
    return covered ? active.textContent.trim() : null;
  });
}

export const windowSizes = [
  [1280, 760],
  [1100, 650],
];

/** Waits until the page has laid itself out for the window's new size. */
export async function resizeTo(browser, width, height) {
  x11.resize(width, height);
  await browser.waitUntil(
    async () =>
      browser.execute(
        (width, height) => window.innerWidth === width && window.innerHeight === height,
        width,
        height,
      ),
    { timeout: 5000, timeoutMsg: `the window did not become ${width} x ${height}` },
  );
  // Two frames, so the page has painted at the new size.
  await browser.executeAsync((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
}

export const themes = ["light", "dark"];

/** Shows the theme as the root applies it, and waits for its colour scheme. */
export async function useTheme(browser, theme) {
  await browser.execute(
    (theme) => document.documentElement.setAttribute("data-theme", theme),
    theme,
  );
  await browser.waitUntil(
    async () =>
      browser.execute(
        (theme) => getComputedStyle(document.documentElement).colorScheme === theme,
        theme,
      ),
    { timeout: 5000, timeoutMsg: `the ${theme} colour scheme is not applied` },
  );
}

/**
 * Shows the screen at both window sizes in both themes, checks each with
 * `check(width, theme)` and keeps its screenshot in e2e/artifacts; ends in the
 * light theme at 1280 x 760.
 */
export async function everyLook(browser, name, check = async () => {}) {
  try {
    for (const [width, height] of windowSizes) {
      await resizeTo(browser, width, height);
      for (const theme of themes) {
        await useTheme(browser, theme);
        await check(width, theme);
        await saveScreenshot(browser, `${name}-${width}x${height}-${theme}.png`);
      }
    }
  } finally {
    await useTheme(browser, "light");
    await resizeTo(browser, 1280, 760);
  }
}

/**
 * Shows every view of `views` ([file name, async show()]) at both window sizes
 * in both themes, keeps a screenshot of each in e2e/artifacts, and answers the
 * views whose content ran past the frame's side or whose navigation labels
 * broke onto a second line.
 */
export async function screenshotViews(browser, views) {
  const overflowing = [];
  try {
    for (const [width, height] of windowSizes) {
      await resizeTo(browser, width, height);
      for (const theme of themes) {
        await useTheme(browser, theme);
        for (const [name, show] of views) {
          await show();
          await settled(browser);
          if ((await horizontalOverflow(browser)) > 0) overflowing.push(`${name} ${width}`);
          for (const label of await wrappedNavLabels(browser))
            overflowing.push(`${name} ${width}: the navigation's ${label}`);
          const covered = await coveredActiveNavEntry(browser);
          if (covered) overflowing.push(`${name} ${width}: the navigation's ${covered} is covered`);
          await saveScreenshot(browser, `${name}-${width}x${height}-${theme}.png`);
        }
      }
    }
  } finally {
    await useTheme(browser, "light");
    await resizeTo(browser, 1280, 760);
  }
  return overflowing;
}

/** `screenshotViews` for sections ([sidebar label, page title, file name]). */
export function screenshotSections(browser, sections) {
  return screenshotViews(
    browser,
    sections.map(([label, title, name]) => [name, () => showSection(browser, label, title)]),
  );
}

/** Opens the application settings page and waits until the stored library has loaded into it. */
export async function openAppSettings(browser) {
  await browser.url("app://localhost/index.html?screen=workspace&section=preferences");
  // The page shows before the stored library has loaded into it.
  await browser.waitUntil(
    async () =>
      browser.execute(
        () => document.querySelector(".desktop-frame")?.getAttribute("aria-busy") === "false",
      ),
    { timeout: 20000, timeoutMsg: "the stored library did not load" },
  );
}
