// Steps of the workspace screen shared by the end-to-end tests: sections,
// the model settings form, the chapter workbench, and the stored document.
import { freshProfile, openApp } from "./session.mjs";
import { passWelcome, storeWorkspace, storedWorkspace } from "./workspace.mjs";

/**
 * On a first start: answers the welcome with "先配置模型", which reloads the
 * page on the model settings of the sample novel.
 */
export async function startAtModelSettings(browser) {
  await clickButton(browser, "先配置模型");
  await (await browser.$(".provider-list")).waitForExist({ timeout: 15000 });
  // The AI-first shell shows the base URL and the other fields on request.
  await clickButton(browser, "显示高级模型设置");
}

/** On a later start: opens a novel from the library by its card. */
export async function openNovel(browser, title) {
  const card = await browser.$(
    `//button[contains(@class,"book-card")][.//*[normalize-space(.)="${title}"]]`,
  );
  await card.waitForClickable({ timeout: 15000 });
  await card.click();
  await (await browser.$(".sidebar")).waitForExist({ timeout: 10000 });
}

/** Opens a section of the open novel through the classic sidebar (hidden in the AI-first shell). */
export async function openSection(browser, label) {
  const clicked = await browser.execute((label) => {
    const button = Array.from(document.querySelectorAll(".sidebar button")).find(
      (item) => item.textContent.trim() === label,
    );
    button?.click();
    return Boolean(button);
  }, label);
  if (!clicked) throw new Error(`no sidebar button ${label}`);
}

export async function waitForText(browser, read, expected, timeout = 15000) {
  let last;
  try {
    await browser.waitUntil(
      async () => {
        last = await read();
        return typeof expected === "function" ? expected(last) : last === expected;
      },
      { timeout, interval: 50 },
    );
  } catch (error) {
    // The message is built here, after the wait: the text last read is what
    // tells a slow page from a wrong one.
    throw new Error(`text stayed ${JSON.stringify(last)} (${error.message})`);
  }
  return last;
}

// --- model settings -------------------------------------------------------

export const settingsStatus = (browser) =>
  browser.execute(
    () => document.querySelector(".security-note [role=status]")?.textContent ?? null,
  );

export async function selectProvider(browser, name) {
  const button = await browser.$(
    `//aside[contains(@class,"provider-list")]//button[.//b[text()="${name}"]]`,
  );
  await button.waitForExist({ timeout: 15000 });
  await button.click();
  await browser.$(`//div[contains(@class,"provider-title")]//h3[text()="${name}"]`).waitForExist({
    timeout: 5000,
  });
}

/**
 * Replaces the text of the settings field labelled `label` by typing, as the
 * author would; the field is focused from the page since the settings scroll
 * inside their own pane.
 */
export async function typeIntoField(browser, label, value) {
  const input = await browser.$(
    `//label[contains(@class,"form-field")][span[text()="${label}"]]//input`,
  );
  await input.waitForExist({ timeout: 10000 });
  await typeInto(browser, input, value);
}

export async function typeInto(browser, input, value) {
  await browser.execute((element) => {
    element.scrollIntoView({ block: "center" });
    element.focus();
    element.select();
  }, input);
  await browser.keys(["Backspace"]);
  // Element typing, not key actions: those drop a repeated character ("http").
  if (value !== "") await input.addValue(value);
  await browser.waitUntil(async () => (await input.getValue()) === value, {
    timeout: 5000,
    timeoutMsg: `the field did not take ${value}`,
  });
}

/**
 * Opens the chapter choice labelled `label` and picks its option at `index`
 * (counted from 0, among the options shown at the top of its list).
 */
export async function chooseChapter(browser, label, index) {
  const picker = await browser.$(
    `//div[contains(@class,"chapter-picker")][span[text()="${label}"]]//button[@role="combobox"]`,
  );
  await picker.waitForExist({ timeout: 10000 });
  await browser.execute((element) => element.scrollIntoView({ block: "center" }), picker);
  await picker.click();
  const option = await browser.$(`(//*[@role="listbox"]//*[@role="option"])[${index + 1}]`);
  await option.waitForClickable({ timeout: 10000 });
  await option.click();
}

export async function clickButton(browser, text, scope = "") {
  const button = await browser.$(`${scope}//button[normalize-space(.)="${text}"]`);
  await button.waitForExist({ timeout: 10000 });
  await browser.execute((element) => element.scrollIntoView({ block: "center" }), button);
  await button.waitForClickable({ timeout: 10000 });
  await button.click();
}

/** Points the built-in local provider at `baseUrl` with `model` and makes it the active one. */
export async function useLocalProvider(browser, { baseUrl, model }) {
  await selectProvider(browser, "本地 OpenAI 兼容模型");
  await typeIntoField(browser, "模型名称", model);
  await typeIntoField(browser, "API 基础地址", baseUrl);
  await clickButton(browser, "设为当前模型");
  await waitForText(
    browser,
    () => settingsStatus(browser),
    "已将 本地 OpenAI 兼容模型 设为章节生成模型。",
  );
}

/**
 * On a first start of `app`: the model settings, the local provider calling
 * the model server `server` made the current model, and stored.
 */
export async function startWithLocalModel(app, server) {
  await startAtModelSettings(app.browser);
  await useLocalProvider(app.browser, { baseUrl: server.baseUrl, model: "inkmeadow-e2e" });
  await waitForStored(
    app.browser,
    app.profile,
    (workspace) => workspace.activeProviderId === "local",
    "the provider was not stored",
  );
}

// --- chapter workbench ----------------------------------------------------

export const assistantMessage = (browser) =>
  browser.execute(() => {
    const box = document.querySelector(".assistant-message");
    return box
      ? { text: box.querySelector("p").textContent, streaming: box.classList.contains("streaming") }
      : null;
  });

/**
 * In the open chapter: asks the safe agent for `request` and waits for its
 * proposal to be ready for confirmation.
 */
export async function planWithAgent(browser, request) {
  await clickButton(browser, "安全 Agent", '//*[contains(@class,"assistant-tabs")]');
  await typeInto(browser, await browser.$(".agent-panel textarea"), request);
  await clickButton(browser, "制定执行方案");
  await waitForText(
    browser,
    async () => (await assistantMessage(browser))?.text,
    "Agent 方案已生成，确认前不会修改章节和数据库。",
    30000,
  );
}

export const editorText = (browser) =>
  browser.execute(
    () => document.querySelector(".chapter-editor .ProseMirror")?.textContent ?? null,
  );

export const previewText = (browser) =>
  browser.execute(() => document.querySelector(".preview-card textarea")?.value ?? null);

/** Opens the chapter whose row reads "第N章 title" on its text tab. */
export async function openChapter(browser, number) {
  await openSection(browser, "章节列表");
  const row = await browser.$(
    `//button[contains(@class,"chapter-row")][.//span[starts-with(normalize-space(.),"第${number}章")]]`,
  );
  await row.waitForClickable({ timeout: 15000 });
  await row.click();
  await browser
    .$(`//span[@class="chapter-number"][normalize-space(.)="第${number}章"]`)
    .waitForExist({ timeout: 10000 });
  await clickButton(browser, "正文", '//*[contains(@class,"editor-tabs")]');
  await browser.$(".chapter-editor .ProseMirror").waitForDisplayed({ timeout: 10000 });
}

/**
 * Selects characters `start`..`end` of the editor's paragraph `paragraph` (from 0)
 * as a mouse drag would, and answers the selected text.
 */
export function selectEditorText(browser, paragraph, start, end) {
  return browser.execute(
    (paragraph, start, end) => {
      const root = document.querySelector(".chapter-editor .ProseMirror");
      root.focus();
      const text = root.querySelectorAll("p")[paragraph].firstChild;
      const range = document.createRange();
      range.setStart(text, start);
      range.setEnd(text, end);
      const selection = document.getSelection();
      selection.removeAllRanges();
      selection.addRange(range);
      return range.toString();
    },
    paragraph,
    start,
    end,
  );
}

/** Presses a shortcut with the focus outside the editor, as after a click on the assistant panel. */
export async function pressShortcut(browser, keys) {
  await (await browser.$(".ai-panel-head h2")).click();
  await browser.keys(keys);
}

export const continueShortcut = ["Control", "Shift", "Enter"];

/**
 * Opens the chapter's version window from the editor's own button (the
 * navigation rail of a narrow window has an entry of the same title).
 */
export async function openVersionWindow(browser) {
  await (await browser.$('.editor-header-tools button[title="版本历史"]')).click();
  await (await browser.$(".version-modal")).waitForExist({ timeout: 5000 });
}

/** The version labels the version window lists, newest first. */
export async function versionLabels(browser) {
  await openVersionWindow(browser);
  const rows = await browser.execute(() =>
    Array.from(document.querySelectorAll(".version-modal .version-restore")).map((row) => ({
      label: row.querySelector("strong").textContent,
      detail: row.querySelectorAll("span")[1].textContent,
    })),
  );
  await (await browser.$('.version-modal button[aria-label="关闭"]')).click();
  return rows;
}

// --- the stored document --------------------------------------------------

export { storedWorkspace };

export async function waitForStored(browser, profile, check, timeoutMsg) {
  let found;
  await browser.waitUntil(
    () => {
      const workspace = storedWorkspace(profile);
      found = check(workspace);
      return Boolean(found);
    },
    { timeout: 10000, interval: 100, timeoutMsg },
  );
  return found;
}

export function activeChapterOf(workspace) {
  const novel = workspace.novels.find((item) => item.id === workspace.activeNovelId);
  return novel.chapters.find((item) => item.id === workspace.activeChapterId);
}

/** Rewrites the stored document while the program is closed. */
export function rewriteStoredWorkspace(profile, change) {
  storeWorkspace(profile, change(storedWorkspace(profile)));
}

/**
 * A fresh profile past its welcome whose stored library `change` then
 * rewrites, with the program closed: the next start reads the library as
 * changed.
 */
export async function profileWithStoredChange(change) {
  const profile = freshProfile();
  const first = await openApp({ profile });
  await passWelcome(first.browser);
  await first.close();
  rewriteStoredWorkspace(profile, change);
  return profile;
}
