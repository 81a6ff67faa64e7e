// The story pages in the real window: every section shows its own page, the
// screenshots of each at both sizes in both themes, and the edits whose effect
// reaches other records (deleting a character) or that the graph must bear.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { spawnSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { strFromU8, strToU8, unzipSync, zipSync } from "fflate";
import { transparentPng } from "../../io/testing/hostileFiles.mjs";
import { downloadsFolder, openApp, saveScreenshot } from "../lib/session.mjs";
import {
  everyLook,
  horizontalOverflow,
  pageFrame,
  screenshotSections,
  showSection,
} from "../lib/pages.mjs";
import { clickButton, openNovel, profileWithStoredChange } from "../lib/workbench.mjs";
import { poll, sampleTitle, storedWorkspace } from "../lib/workspace.mjs";

const sections = [
  ["全书大纲", "全书大纲", "故事结构", "outline"],
  ["分卷管理", "分卷管理", "长篇结构", "volumes"],
  ["作品设定", "作品设定", "基础信息", "settings"],
  ["全文搜索", "全文搜索", "SQLite FTS5 + 实时对象定位", "search"],
  ["人物角色", "人物档案", "人物与关系", "characters"],
  ["人物关系", "人物关系", "人物网络", "relations"],
  ["剧情线", "剧情线", "故事推进", "plots"],
  ["时间线", "时间线", "故事时序", "timeline"],
  ["伏笔管理", "伏笔管理", "线索与回收", "foreshadow"],
];

describe("story pages in the real window", () => {
  let app;
  let browser;
  let profile;
  let downloads;

  before(async () => {
    // The sample's third character also appears in chapter 1 and is the source
    // of a relationship, so deleting it has references in every place to clear.
    profile = await profileWithStoredChange((workspace) => {
      const [book] = workspace.novels;
      const [shen, , zhou] = book.characters;
      book.chapters[0].characterIds = [shen.id, zhou.id];
      // Text that only a saved version of chapter 1 holds.
      book.chapters[0].versions = [
        {
          id: "only-in-version",
          label: "AI 续写前",
          content: "<p>灰鸥掠过旧码头，这句话只留在旧版里。</p>",
          createdAt: "2026-01-01T00:00:00.000Z",
        },
      ];
      // A chapter whose title is one long run of Latin letters, with no place to break.
      const last = book.chapters.at(-1);
      book.chapters.push({
        ...last,
        id: "unbroken-title",
        number: last.number + 1,
        title: "Lighthouse".repeat(16),
        content: "<p>长题目的章节里写着潮汐钟。</p>",
        versions: [],
      });
      book.relationships.push({
        id: "reverse-relation",
        sourceCharacterId: zhou.id,
        targetCharacterId: shen.id,
        label: "旧识",
        closeness: 30,
        note: "",
        updatedAt: "2026-01-01T00:00:00.000Z",
      });
      return workspace;
    });
    downloads = downloadsFolder(profile);
    app = await openApp({ profile });
    ({ browser } = app);
    await openNovel(browser, sampleTitle);
  });

  after(async () => app?.close());

  it("shows each section's own kicker and title", async () => {
    for (const [label, title, eyebrow] of sections) {
      await showSection(browser, label, title);
      assert.deepEqual(await pageFrame(browser), { eyebrow, title });
    }
  });

  it("keeps screenshots of every page at both sizes in both themes, none cut off at the side", async () => {
    const overflowing = await screenshotSections(
      browser,
      sections.map(([label, title, , name]) => [label, title, name]),
    );
    assert.deepEqual(overflowing, []);
  });

  it("deletes a character with its relationships both ways and its ids in chapters and events", async () => {
    const novel = () => storedWorkspace(profile).novels[0];
    const original = novel();
    const id = original.characters[2].id;
    await showSection(browser, "人物角色", "人物档案");
    await (
      await browser.$("//button[contains(@class,'character-card')][.//strong[text()='周泊远']]")
    ).click();
    await clickButton(browser, "删除人物");
    assert.equal(await browser.getAlertText(), "删除人物“\u2068周泊远\u2069”并清理所有引用吗？");
    await browser.acceptAlert();
    const mentions = (book) =>
      book.relationships.filter(
        (item) => item.sourceCharacterId === id || item.targetCharacterId === id,
      ).length +
      book.chapters.filter((item) => (item.characterIds ?? []).includes(id)).length +
      book.timeline.filter((item) => (item.characterIds ?? []).includes(id)).length;
    assert.equal(mentions(original), 5);
    await poll(() => !novel().characters.some((item) => item.id === id), {
      message: "the character is deleted in the stored document",
    });
    const remaining = novel();
    assert.equal(mentions(remaining), 0);
    assert.equal(remaining.relationships.length, original.relationships.length - 3);
    assert.deepEqual(remaining.chapters[0].characterIds, [original.characters[0].id]);
  });

  it("asks before deleting one of two volumes, naming the one that receives its chapters", async () => {
    await showSection(browser, "分卷管理", "分卷管理");
    await clickButton(browser, "新建分卷");
    await (
      await browser.$("//button[contains(@class,'volume-card')][.//strong[text()='卷一 · 归潮']]")
    ).click();
    await clickButton(browser, "删除");
    // The sample's three chapters and the one added with a long title.
    assert.equal(
      await browser.getAlertText(),
      "确定删除分卷《\u2068卷一 · 归潮\u2069》吗？其中 4 章将移动到《\u2068第2卷\u2069》。",
    );
    await browser.acceptAlert();
    const book = await poll(
      () => {
        // The store may still hold the document from before the new volume.
        const stored = storedWorkspace(profile).novels[0];
        return !stored.volumes.some((volume) => volume.title === "卷一 · 归潮") && stored;
      },
      { message: "the volume is deleted in the stored document" },
    );
    assert.deepEqual(
      book.volumes.map((volume) => [volume.title, volume.order]),
      [["第2卷", 1]],
    );
    assert.ok(book.chapters.every((chapter) => chapter.volumeId === book.volumes[0].id));
  });

  it("makes a 900 x 1200 JPEG cover of a 1200 x 1200 PNG, transparent parts on white", async () => {
    await showSection(browser, "作品设定", "作品设定");
    await browser.executeAsync((done) => {
      const canvas = document.createElement("canvas");
      canvas.width = 1200;
      canvas.height = 1200;
      const context = canvas.getContext("2d");
      context.fillStyle = "#cc0000";
      context.fillRect(400, 400, 400, 400);
      canvas.toBlob((blob) => {
        const input = document.querySelector('.cover-manager input[type="file"]');
        const files = new DataTransfer();
        files.items.add(new File([blob], "cover.png", { type: "image/png" }));
        input.files = files.files;
        input.dispatchEvent(new Event("change", { bubbles: true }));
        done();
      }, "image/png");
    });
    const cover = await poll(() => storedWorkspace(profile).novels[0].coverDataUrl, {
      message: "the cover is stored",
    });
    assert.match(cover, /^data:image\/jpeg;base64,/);
    const picture = await browser.executeAsync((source, done) => {
      const image = new Image();
      image.onload = () => {
        const canvas = document.createElement("canvas");
        canvas.width = image.naturalWidth;
        canvas.height = image.naturalHeight;
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        const pixel = (x, y) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3));
        done({
          width: image.naturalWidth,
          height: image.naturalHeight,
          corner: pixel(5, 5),
          middle: pixel(450, 600),
        });
      };
      image.src = source;
    }, cover);
    assert.deepEqual([picture.width, picture.height], [900, 1200]);
    assert.ok(
      picture.corner.every((value) => value > 245),
      `corner ${picture.corner}`,
    );
    assert.ok(picture.middle[0] > 180 && picture.middle[1] < 60, `middle ${picture.middle}`);
    await saveScreenshot(browser, "settings-with-cover-1280x760-light.png");
  });

  it("refuses a 400 KB PNG that decodes into 400 MB before decoding it, keeping the cover", async () => {
    await showSection(browser, "作品设定", "作品设定");
    const before = storedWorkspace(profile).novels[0].coverDataUrl;
    const png = Buffer.from(transparentPng(10_001, 10_000));
    await browser.execute((base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const input = document.querySelector('.cover-manager input[type="file"]');
      const files = new DataTransfer();
      files.items.add(new File([bytes], "poster.png", { type: "image/png" }));
      input.files = files.files;
      input.dispatchEvent(new Event("change", { bubbles: true }));
    }, png.toString("base64"));
    await browser.waitUntil(async () => (await browser.getAlertText().catch(() => null)) !== null, {
      timeout: 10000,
      timeoutMsg: "no word on the picture",
    });
    assert.equal(await browser.getAlertText(), "封面图片不能超过 1 亿像素。");
    await browser.acceptAlert();
    assert.equal(storedWorkspace(profile).novels[0].coverDataUrl, before);
  });

  it("saves each export of the settings page and says where it went", async () => {
    await showSection(browser, "作品设定", "作品设定");
    const status = () =>
      browser.execute(() => document.querySelector(".page-status")?.textContent ?? "");
    const saved = {};
    for (const [label, extension] of [
      ["TXT", "txt"],
      ["Markdown", "md"],
      ["DOCX", "docx"],
      ["EPUB", "epub"],
      ["工程包", "zip"],
      ["Markdown 镜像", "zip"],
    ]) {
      await clickButton(browser, label, "//div[contains(@class,'settings-actions')]");
      const line = await poll(
        async () => {
          const text = await status();
          return text.startsWith(`${label} 已导出为`) && text;
        },
        { message: `the status of ${label}` },
      );
      const name = /“(.+)”/.exec(line)[1];
      assert.ok(name.endsWith(`.${extension}`), name);
      await poll(() => existsSync(join(downloads, name)), { message: `${name} is saved` });
      saved[extension] = join(downloads, name);
    }
    // A worker thread writes the EPUB and the DOCX: what it saved is whole.
    const check = spawnSync(
      "java",
      [
        "-XX:TieredStopAtLevel=1",
        "-XX:+UseSerialGC",
        "-jar",
        "/usr/share/java/epubcheck.jar",
      ].concat(["--quiet", saved.epub]),
      { encoding: "utf8" },
    );
    assert.equal(check.status, 0, `${check.stdout}${check.stderr}`);
    const document = strFromU8(unzipSync(readFileSync(saved.docx))["word/document.xml"]);
    assert.match(document, /<w:t xml:space="preserve">第1章 潮声里的旧信<\/w:t>/);
  });

  it("names the file saved when a second export goes beside the first", async () => {
    const status = () =>
      browser.execute(() => document.querySelector(".page-status")?.textContent ?? "");
    for (const [label, name] of [
      ["TXT", `${sampleTitle} (1).txt`],
      ["DOCX", `${sampleTitle} (1).docx`],
      ["工程包", `${sampleTitle}-工程包 (1).zip`],
    ]) {
      await clickButton(browser, label, "//div[contains(@class,'settings-actions')]");
      await poll(
        async () => (await status()) === `${label} 已导出为“${name}”，保存在下载文件夹。`,
        {
          message: `the status naming ${name}`,
        },
      );
      assert.ok(existsSync(join(downloads, name)), `${name} is not in the downloads folder`);
    }
  });

  it("merges an edited Markdown mirror, keeping the old text as a version", async () => {
    const mirror = readdirSync(downloads).find((name) => name.endsWith("-Markdown镜像.zip"));
    const entries = unzipSync(readFileSync(join(downloads, mirror)));
    const chapterFile = Object.keys(entries).find((name) => /^章节\/0001-/.test(name));
    const text = strFromU8(entries[chapterFile]).replace(
      /## 正文\s*\n[\s\S]*?(\n## 章节摘要)/,
      "## 正文\n\n镜像里改写的新开头。\n$1",
    );
    entries[chapterFile] = strToU8(text);
    const edited = Buffer.from(zipSync(entries)).toString("base64");
    await browser.execute((base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const input = document.querySelector('.settings-actions input[type="file"]');
      const files = new DataTransfer();
      files.items.add(new File([bytes], "mirror.zip", { type: "application/zip" }));
      input.files = files.files;
      input.dispatchEvent(new Event("change", { bubbles: true }));
    }, edited);
    await browser.waitUntil(async () => (await browser.getAlertText().catch(() => null)) !== null, {
      timeout: 10000,
      timeoutMsg: "no question before the merge",
    });
    assert.match(
      await browser.getAlertText(),
      /^检测到 1 个章节变化：\n\n第1章《\u2068潮声里的旧信\u2069》：/,
    );
    await browser.acceptAlert();
    await browser.waitUntil(async () => (await browser.getAlertText().catch(() => null)) !== null, {
      timeout: 10000,
      timeoutMsg: "no word after the merge",
    });
    assert.equal(await browser.getAlertText(), "已安全合并 1 个章节，可从版本历史恢复。");
    await browser.acceptAlert();
    const merged = await poll(
      () => {
        const [first] = storedWorkspace(profile).novels[0].chapters;
        return first.content.includes("镜像里改写的新开头") && first;
      },
      { message: "the merged chapter is stored" },
    );
    assert.equal(merged.versions[0].label, "Markdown 镜像合并前");
    assert.match(merged.versions[0].content, /雾港的夜潮/);
  });

  it("opens the version compare window for a hit that only a saved version holds", async () => {
    await showSection(browser, "全文搜索", "全文搜索");
    const field = await browser.$(".search-controls input");
    await field.setValue("灰鸥掠过");
    // A hit shown, not one laid out ahead during the pause.
    const result = await browser.$(
      "//*[contains(@class,'search-results') and not(@data-staged)]//button[contains(@class,'search-result')]",
    );
    await result.waitForExist({ timeout: 10000 });
    assert.equal(
      await (await result.$(".search-result-source")).getText(),
      "第 1 章 · 历史版本 · AI 续写前",
    );
    await saveScreenshot(browser, "search-version-hit-1280x760-light.png");
    await result.click();
    const compare = await browser.$(".compare-modal");
    await compare.waitForExist({ timeout: 10000 });
    assert.match(await compare.getText(), /AI 续写前 与当前草稿/);
    await (await browser.$('.compare-modal button[aria-label="关闭"]')).click();
  });

  it("keeps a hit whose chapter title has no place to break inside the page", async () => {
    await showSection(browser, "全文搜索", "全文搜索");
    await (await browser.$(".search-controls input")).setValue("潮汐钟");
    await browser.waitUntil(
      () =>
        browser.execute(
          () =>
            document.querySelector(".search-results:not([data-staged]) .search-result") !== null,
        ),
      { timeout: 10000, timeoutMsg: "no hit for 潮汐钟" },
    );
    await everyLook(browser, "search-unbroken-title", async (width) =>
      assert.equal(await horizontalOverflow(browser), 0, `the page runs past its side at ${width}`),
    );
  });

  it("draws 50 of 60 characters in the relationship graph", async () => {
    await showSection(browser, "人物角色", "人物档案");
    await browser.execute(() => {
      const add = Array.from(document.querySelectorAll("button")).find(
        (button) => button.textContent.trim() === "新建人物",
      );
      for (let i = document.querySelectorAll(".character-card").length; i < 60; i += 1) add.click();
    });
    await showSection(browser, "人物关系", "人物关系");
    const heading = await browser.$(".relationship-graph header .muted-line");
    await heading.waitForExist({ timeout: 5000 });
    assert.equal(await heading.getText(), "显示 50 / 60 人");
    // The drawing follows the page's first frame.
    await browser.waitUntil(
      () => browser.execute(() => document.querySelectorAll(".graph-node").length === 50),
      { timeout: 5000, timeoutMsg: "the graph does not draw 50 characters" },
    );
  });
});
