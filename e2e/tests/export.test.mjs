// The title bar's 导出 in the real window: the back-end typesets the open
// novel as a PDF in the export folder and the page says where it went; a
// second export keeps the first file; characters the Chinese font lacks come
// from installed fonts that have them, and no line begins with a comma; a
// failure is reported, not swallowed.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { saveScreenshot } from "../lib/session.mjs";
import {
  caretToEnd,
  editorText,
  openFreshPastWelcome,
  openNovelText,
  sampleTitle,
} from "../lib/workspace.mjs";

describe("PDF export from the title bar", () => {
  let app;
  let browser;
  let profile;

  before(async () => {
    ({ profile, app, browser } = await openFreshPastWelcome());
    await openNovelText(browser, sampleTitle);
  });

  after(async () => app?.close());

  const exportsFolder = () => join(profile.dataRoot, "exports");

  async function exportAndReadAlert() {
    await (await browser.$("button.top-export")).click();
    let text = null;
    await browser.waitUntil(
      async () => (text = await browser.getAlertText().catch(() => null)) !== null,
      { timeout: 20000, timeoutMsg: "no message after 导出" },
    );
    await browser.acceptAlert();
    return text;
  }

  it("writes the open novel as a PDF into the export folder and says where", async () => {
    const message = await exportAndReadAlert();
    const match = /^PDF 已直接导出到：\n(.+)$/.exec(message);
    assert.ok(match, message);
    const file = match[1];
    assert.equal(file, join(exportsFolder(), `${sampleTitle}.pdf`));
    const info = spawnSync("pdfinfo", [file], { encoding: "utf8" });
    assert.equal(info.status, 0, info.stderr);
    assert.match(info.stdout, new RegExp(`Title:\\s+${sampleTitle}`));
    const text = spawnSync("pdftotext", ["-enc", "UTF-8", file, "-"], { encoding: "utf8" });
    assert.match(text.stdout, /作者：/);
    await saveScreenshot(browser, "export-pdf-done.png");

    const second = /^PDF 已直接导出到：\n(.+)$/.exec(await exportAndReadAlert());
    assert.match(second[1], new RegExp(`${sampleTitle}-\\d{10}(-\\d+)?\\.pdf$`));
    assert.equal(readdirSync(exportsFolder()).length, 2);
  });

  it("draws a wave and an extension-B character and hangs a mark that would open a line", async () => {
    // Whatever the template's characters per line (18 to 40), one of these
    // paragraphs puts a comma, and one a full stop with a closing quote,
    // right after the last character a line holds.
    const paragraphs = ["海浪🌊与古字𠀀。"];
    for (let count = 18; count <= 40; count += 1) {
      paragraphs.push(`${"字".repeat(count)}，后文`, `${"文".repeat(count)}。”后`);
    }
    await caretToEnd(browser);
    for (const paragraph of paragraphs) {
      await browser.keys("Enter");
      await browser.execute((text) => document.execCommand("insertText", false, text), paragraph);
    }
    await browser.waitUntil(async () => (await editorText(browser)).includes(paragraphs.join("")), {
      timeoutMsg: "the paragraphs were not typed",
    });
    const file = /^PDF 已直接导出到：\n(.+)$/.exec(await exportAndReadAlert())[1];

    const fonts = spawnSync("pdffonts", [file], { encoding: "utf8" }).stdout;
    assert.match(fonts, /\+Symbola\s+CID TrueType/);
    assert.match(fonts, /\+HanaMin[AB]\s+CID TrueType/);
    const text = spawnSync("pdftotext", ["-raw", "-enc", "UTF-8", file, "-"], {
      encoding: "utf8",
    }).stdout;
    assert.match(text, /海浪🌊与古字𠀀。/);
    const lines = text.split("\n");
    // The marks hang at the ends of lines that are full.
    assert.ok(
      lines.some((each) => /字，$/.test(each)),
      text,
    );
    assert.ok(
      lines.some((each) => /文。”$/.test(each)),
      text,
    );
    for (const each of lines) assert.doesNotMatch(each, /^[，。”]/, `a line begins: ${each}`);
  });

  it("reports a failure in an alert and writes nothing", async () => {
    rmSync(exportsFolder(), { recursive: true, force: true });
    writeFileSync(exportsFolder(), "");
    const message = await exportAndReadAlert();
    assert.match(message, /^PDF 导出失败：/);
    assert.ok(existsSync(exportsFolder()));
  });
});
