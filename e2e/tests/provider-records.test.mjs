// Provider records on the model settings page in the real window: a double
// click on 删除供应商.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { after, before, it } from "node:test";
import { freshProfile, invokeInPage, openApp } from "../lib/session.mjs";
import { startAtModelSettings, waitForStored } from "../lib/workbench.mjs";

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
