// Provider records on the model settings page in the real window: a double
// click on 删除供应商, and names and addresses far longer than any real one.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { after, before, it } from "node:test";
import { freshProfile, invokeInPage, openApp } from "../lib/session.mjs";
import { everyLook, horizontalOverflow } from "../lib/pages.mjs";
import { rewriteStoredWorkspace, startAtModelSettings, waitForStored } from "../lib/workbench.mjs";

const profile = freshProfile();
let app;
before(async () => {
  app = await openApp({ profile });
  await startAtModelSettings(app.browser);
});
after(async () => {
  spawnSync("secret-tool", ["clear", "service", "com.inkmeadow.studio.ai", "account", "openai"]);
  await app?.close();
});

it("deletes one provider on a double click of 删除供应商 and keeps the next one's key", async () => {
  const { browser } = app;
  const saved = await invokeInPage(browser, "save_api_key", {
    providerId: "openai",
    apiKey: `sk-e2e-${process.pid}`,
    baseUrl: "https://api.openai.com/v1",
  });
  assert.equal(saved.err, undefined);
  const button = await browser.$('//button[normalize-space(.)="删除供应商"]');
  await browser.execute((element) => element.scrollIntoView({ block: "center" }), button);
  // DeepSeek, the active provider, is the one shown.
  await button.doubleClick();
  const ids = await waitForStored(
    browser,
    profile,
    (workspace) =>
      !workspace.aiProviders.some((provider) => provider.id === "deepseek") &&
      workspace.aiProviders.map((provider) => provider.id),
    "DeepSeek was not deleted",
  );
  assert.deepEqual(ids, ["openai", "local"]);
  const kept = await invokeInPage(browser, "has_api_key", { providerId: "openai" });
  assert.equal(kept.ok, true, "OpenAI's key is kept");
});

it("keeps providers with 10,000-character names and addresses within the page", async () => {
  const closing = app;
  app = null;
  await closing.close();
  const long = (id, name) => ({
    id,
    name,
    baseUrl: `https://example.com/${"v".repeat(10000)}`,
    model: "m".repeat(10000),
    temperature: 0.75,
    maxTokens: 4096,
    requiresApiKey: true,
    protocol: "openai",
  });
  rewriteStoredWorkspace(profile, (workspace) => {
    workspace.aiProviders.push(long("latin", "N".repeat(10000)), long("cjk", "名".repeat(10000)));
    workspace.activeProviderId = "latin";
    return workspace;
  });
  app = await openApp({ profile });
  const { browser } = app;
  await browser.url("app://localhost/index.html?screen=workspace&section=ai-settings");
  for (const id of ["latin", "cjk"]) {
    const entry = await browser.$(
      `//aside[contains(@class,"provider-list")]//button[.//b[starts-with(text(),"${id === "latin" ? "NNN" : "名名名"}")]]`,
    );
    await entry.waitForExist({ timeout: 15000 });
    await entry.click();
    await everyLook(browser, `provider-long-name-${id}`, async (width, theme) => {
      const look = `${id} at ${width} ${theme}`;
      assert.equal(await horizontalOverflow(browser), 0, `the page scrolls sideways: ${look}`);
      const heights = await browser.execute(() => ({
        entry: document.querySelector(".provider-list button.selected").offsetHeight,
        // From the top of the form to its buttons: the name above them.
        title:
          document.querySelector(".provider-actions").getBoundingClientRect().top -
          document.querySelector(".provider-form").getBoundingClientRect().top,
      }));
      assert.ok(heights.entry < 100, `the list entry is ${heights.entry} px tall: ${look}`);
      assert.ok(heights.title < 200, `the buttons are ${heights.title} px down: ${look}`);
    });
  }
});

it("keeps the studio's model ranking of those providers within the page", async () => {
  const { browser } = app;
  await browser.url("app://localhost/index.html?screen=workspace&section=studio");
  await browser.waitUntil(
    () =>
      browser.execute(() =>
        Array.from(document.querySelectorAll(".studio-table td")).some((cell) =>
          cell.textContent.startsWith("NNN"),
        ),
      ),
    { timeout: 15000, timeoutMsg: "the ranking does not list the providers" },
  );
  await browser.execute(() =>
    document.querySelector(".studio-table").scrollIntoView({ block: "center" }),
  );
  await everyLook(browser, "studio-ranking-long-names", async (width, theme) => {
    assert.equal(
      await horizontalOverflow(browser),
      0,
      `the page scrolls sideways at ${width} ${theme}`,
    );
    const tallest = await browser.execute(() =>
      Math.max(
        ...Array.from(document.querySelectorAll(".studio-table tr"), (row) => row.offsetHeight),
      ),
    );
    assert.ok(tallest < 100, `a ranking row is ${tallest} px tall at ${width} ${theme}`);
    const headings = await browser.execute(() =>
      Array.from(document.querySelectorAll(".studio-table th"), (cell) => cell.offsetHeight),
    );
    assert.ok(Math.max(...headings) < 50, `a heading breaks: ${headings} at ${width} ${theme}`);
  });
});
