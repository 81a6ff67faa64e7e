// The model settings page against providers on this machine that speak the
// Anthropic and Gemini protocols: keys sent in each protocol's header and
// replaced, a key saved before its provider's address, the providers'
// refusals as the author reads them, refused base URLs, and closing the
// window while a provider never answers.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync } from "node:fs";
import { after, before, describe, it } from "node:test";
import { startProviderServer } from "../lib/provider-server.mjs";
import { openApp, programPid, saveScreenshot } from "../lib/session.mjs";
import { poll } from "../lib/workspace.mjs";
import {
  clickButton,
  settingsStatus,
  startAtModelSettings,
  waitForStored,
  typeInto,
  typeIntoField,
  waitForText,
} from "../lib/workbench.mjs";

async function addProvider(browser, { name, protocol, model, baseUrl }) {
  await clickButton(browser, "新增供应商添加任意主流模型接口");
  await browser
    .$('//div[contains(@class,"provider-title")]//h3[text()="新模型供应商"]')
    .waitForExist({ timeout: 5000 });
  const select = await browser.$(
    '//label[contains(@class,"form-field")][span[text()="接口协议"]]//select',
  );
  await select.selectByAttribute("value", protocol);
  await typeIntoField(browser, "显示名称", name);
  await typeIntoField(browser, "模型名称", model);
  if (baseUrl) await typeIntoField(browser, "API 基础地址", baseUrl);
}

async function saveKey(browser, key) {
  await typeInto(browser, await browser.$('.api-key-field input[type="password"]'), key);
  await clickButton(browser, "安全保存");
  await waitForText(browser, () => settingsStatus(browser), "API 密钥已安全保存。");
}

async function testConnection(browser, expected) {
  await clickButton(browser, "测试连接");
  return waitForText(browser, () => settingsStatus(browser), expected);
}

const pageText = (browser) =>
  browser.execute(
    () =>
      document.documentElement.outerHTML +
      Array.from(document.querySelectorAll("input, textarea"), (field) => field.value).join("\n"),
  );

const storedProviderId = (app, name) =>
  waitForStored(
    app.browser,
    app.profile,
    (workspace) => workspace.aiProviders.find((provider) => provider.name === name)?.id,
    `${name} was not saved`,
  );

const clearKey = (providerId) =>
  spawnSync("secret-tool", ["clear", "service", "com.inkmeadow.studio.ai", "account", providerId]);

describe("model settings against providers on this machine", () => {
  let anthropic;
  let gemini;
  let app;
  const keyIds = [];

  before(async () => {
    anthropic = await startProviderServer({ protocol: "anthropic" });
    gemini = await startProviderServer({ protocol: "gemini" });
    app = await openApp();
    await startAtModelSettings(app.browser);
  });
  after(async () => {
    for (const id of keyIds) clearKey(id);
    await app?.close();
    await anthropic?.close();
    await gemini?.close();
  });

  it("sends an Anthropic provider its saved key, then the key that replaced it, and shows its refusals", async () => {
    const { browser } = app;
    await addProvider(browser, {
      name: "本机 Claude",
      protocol: "anthropic",
      model: " claude-e2e ",
      baseUrl: `${anthropic.baseUrl}//`,
    });
    await testConnection(browser, "连接测试失败：尚未保存该供应商的 API 密钥");
    assert.equal(anthropic.requests.length, 0, "nothing is sent without a key");

    const firstKey = `sk-ant-e2e-${process.pid}-1`;
    const secondKey = `sk-ant-e2e-${process.pid}-2`;
    keyIds.push(await storedProviderId(app, "本机 Claude"));
    await saveKey(browser, `  ${firstKey}  `);
    await testConnection(browser, "连接测试成功：连接成功");
    const sent = anthropic.requests.at(-1);
    assert.equal(sent.url, "/v1/messages");
    assert.equal(sent.headers["x-api-key"], firstKey);
    assert.equal(sent.headers.authorization, undefined);
    assert.equal(sent.headers["anthropic-version"], "2023-06-01");
    assert.equal(sent.body.model, "claude-e2e");
    assert.equal(sent.body.system, "你是连接测试助手。");

    await saveKey(browser, secondKey);
    await testConnection(browser, "连接测试成功：连接成功");
    assert.equal(anthropic.requests.at(-1).headers["x-api-key"], secondKey);

    const refusals = [
      [
        401,
        JSON.stringify({ error: { message: `invalid x-api-key ${secondKey}` } }),
        "连接测试失败：模型鉴权失败（401 Unauthorized），请检查 API 密钥、模型权限和接口地址。invalid x-api-key ***",
      ],
      [
        429,
        JSON.stringify({ error: { type: "rate_limit_error", message: "请求太多" } }),
        "连接测试失败：模型请求过于频繁或额度不足（429），请稍后重试并检查账户额度。请求太多",
      ],
      [
        503,
        "",
        "连接测试失败：模型服务暂时不可用（503 Service Unavailable），作品数据未受影响，请稍后重试。",
      ],
    ];
    for (const [status, body, text] of refusals) {
      anthropic.answerWith({ status, body });
      await testConnection(browser, text);
    }

    // A refusal whose detail is one long word stays readable inside the form.
    const word = "x".repeat(240);
    anthropic.answerWith({ status: 400, body: word, contentType: "text/plain" });
    await testConnection(browser, `连接测试失败：模型接口返回 400 Bad Request：${word}`);
    const fits = await browser.execute(() => {
      const form = document.querySelector(".provider-form").getBoundingClientRect();
      const line = document.querySelector(".security-note [role=status]").getBoundingClientRect();
      return (
        line.right <= form.right + 1 &&
        document.documentElement.scrollWidth <= document.documentElement.clientWidth
      );
    });
    assert.ok(fits, "the status line stays inside the form");
    await browser.execute(() =>
      document.querySelector(".security-note").scrollIntoView({ block: "center" }),
    );
    await saveScreenshot(browser, "model-settings-refusal.png");

    const html = await pageText(browser);
    for (const key of [firstKey, secondKey]) {
      assert.equal(html.includes(key), false, "the page never shows a saved key");
      const grep = spawnSync("grep", ["-r", "-l", "-F", key, app.profile.run], {
        encoding: "utf8",
      });
      assert.equal(grep.stdout, "", "no file of the profile holds the key");
    }
  });

  it("keeps a key saved before the base URL is typed and sends it to the address typed next", async () => {
    const { browser } = app;
    const openai = await startProviderServer({ protocol: "openai" });
    try {
      // The new provider's address field still reads "https://".
      await addProvider(browser, { name: "先填密钥", protocol: "openai", model: "gpt-e2e" });
      keyIds.push(await storedProviderId(app, "先填密钥"));
      const key = `sk-e2e-${process.pid}-first`;
      await saveKey(browser, key);
      await typeIntoField(browser, "API 基础地址", openai.baseUrl);
      await testConnection(browser, "连接测试成功：连接成功");
      assert.equal(openai.requests.at(-1).headers.authorization, `Bearer ${key}`);
    } finally {
      await openai.close();
    }
  });

  it("reads a Gemini provider's stream, refuses its plain JSON answer and unusable base URLs", async () => {
    const { browser } = app;
    const longModel = `models/gemini-e2e-${"very-long-model-name-".repeat(4)}end`;
    await addProvider(browser, {
      name: "本机 Gemini",
      protocol: "gemini",
      model: longModel,
      baseUrl: gemini.baseUrl,
    });
    keyIds.push(await storedProviderId(app, "本机 Gemini"));
    await saveKey(browser, "gemini-e2e-key");
    gemini.answerWith({ stream: "连接成功" });
    await testConnection(browser, "连接测试成功：连接成功");
    const sent = gemini.requests.at(-1);
    assert.equal(
      sent.url,
      `/v1beta/models/${longModel.slice("models/".length)}:streamGenerateContent?alt=sse`,
    );
    assert.equal(sent.headers["x-goog-api-key"], "gemini-e2e-key");
    assert.deepEqual(sent.body.generationConfig, { maxOutputTokens: 256, temperature: 0 });

    gemini.answerWith({ json: "连接成功" });
    await testConnection(browser, "连接测试失败：模型没有返回可用文本");

    // The long model name keeps the current-model list within its half.
    const listFits = await browser.execute(() => {
      const list = document.querySelector(".settings-current-model select").getBoundingClientRect();
      const gauge = document.querySelector(".settings-context-usage").getBoundingClientRect();
      return list.right <= gauge.left;
    });
    assert.ok(listFits, "the current-model list does not run under the context gauge");

    const before = gemini.requests.length;
    for (const [baseUrl, text] of [
      ["https://", "接口地址不是有效 URL"],
      [
        "http://example.com/v1beta",
        "接口地址必须使用 HTTPS；仅本机 localhost、127.0.0.1 或 ::1 可以使用 HTTP",
      ],
      ["https://user:secret@example.com/v1beta", "接口地址不得包含用户名或密码"],
      ["https://example.com/v1beta?key=1", "接口地址不得包含查询参数或片段"],
    ]) {
      await typeIntoField(browser, "API 基础地址", baseUrl);
      await testConnection(browser, `连接测试失败：${text}`);
    }
    assert.equal(gemini.requests.length, before, "a refused base URL sends nothing");
  });

  it("ends the program when the window closes while a provider never answers", async () => {
    const { browser } = app;
    await typeIntoField(browser, "API 基础地址", gemini.baseUrl);
    gemini.answerWith({ hang: true });
    const before = gemini.requests.length;
    await clickButton(browser, "测试连接");
    await browser.waitUntil(async () => gemini.requests.length === before + 1, {
      timeoutMsg: "the test was not sent",
    });
    assert.equal(await settingsStatus(browser), "正在发送最小测试提示…");
    const pid = programPid(app.profile);
    assert.ok(pid, "the program's process is found");
    const closing = app;
    app = null;
    await closing.close();
    await poll(() => !existsSync(`/proc/${pid}`), {
      timeout: 15000,
      message: "the program did not end",
    });
  });
});
