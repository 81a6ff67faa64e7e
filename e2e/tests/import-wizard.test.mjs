// The import wizard in the real window: one launcher on the library however
// often it is shown, a GB18030 text file imported through the four steps with
// one name mapped (still there after a restart), a remix writing two novels, a
// hostile EPUB imported with nothing of it running, an EPUB whose pages close
// elements with a slash read whole, and screenshots of the
// steps at both window sizes in both themes.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { after, before, describe, it } from "node:test";
import { openApp, programPid, saveScreenshot } from "../lib/session.mjs";
import * as x11 from "../lib/x11.mjs";
import {
  passWelcome,
  poll,
  sampleTitle,
  shelfTitles,
  sql,
  storedWorkspace,
  waitForElement,
} from "../lib/workspace.mjs";
import { clickButton, openNovel, rewriteStoredWorkspace } from "../lib/workbench.mjs";
import {
  entityDocxBytes,
  pictureDocxBytes,
  pixelDocxBytes,
  spineEpubBytes,
} from "../../io/testing/hostileFiles.mjs";
import { zipWithTool } from "../../io/testing/zipTool.mjs";

const page = (query = "") => `app://localhost/index.html${query}`;
const fixtures = resolve(import.meta.dirname, "../../io/testing/fixtures");

const novelText = [
  "书名：雾港旧事",
  "作者：林深",
  "",
  "第一卷 南港",
  "第一章 风起",
  "李云说道：“雨要来了。”",
  "",
  "李云飞看着港口，李云点头。",
  "第二章 夜谈",
  "夜里，李云说：“明天出海。”",
  "第三章 归来",
  "船回来了。",
].join("\n");

describe("import wizard in the real window", () => {
  let app;
  let profile;
  let browser;
  let textFile;
  let longFile;

  before(async () => {
    app = await openApp();
    ({ browser, profile } = app);
    const gb18030 = (text) =>
      execFileSync("iconv", ["-f", "UTF-8", "-t", "GB18030"], { input: text });
    textFile = join(profile.run, "雾港旧事.txt");
    writeFileSync(textFile, gb18030(novelText));
    longFile = join(profile.run, "长卷.txt");
    const chapters = Array.from(
      { length: 60 },
      (_, i) => `第${i + 1}章 潮声${i + 1}\n李云说道：“第${i + 1}夜。”`,
    );
    writeFileSync(longFile, gb18030(chapters.join("\n")));
    await passWelcome(browser);
  });

  after(async () => app?.close());

  const launcherCount = () =>
    browser.execute(() => document.querySelectorAll(".qv1ia-import-button").length);
  const dialogText = () =>
    browser.execute(() => document.querySelector(".qv1ia-dialog")?.textContent ?? "");
  const stepTitle = () =>
    browser.execute(
      () => document.querySelector(".qv1ia-steps .qv1ia-active strong")?.textContent ?? "",
    );

  async function choose(path) {
    const input = await waitForElement(browser, "[data-qv1ia-file-input]");
    await input.addValue(path);
    await browser.waitUntil(
      async () => (await stepTitle()) !== "" || (await dialogText()).includes("导入解析失败"),
      {
        timeout: 20000,
        timeoutMsg: "the wizard did not read the file",
      },
    );
  }

  async function wizardButton(text) {
    await clickButton(browser, text, "//section[contains(@class,'qv1ia-dialog')]");
  }

  async function mapName(source, target) {
    const changed = await browser.execute(
      (source, target) => {
        const row = Array.from(document.querySelectorAll(".qv1ia-mappings tbody tr")).find(
          (item) => item.querySelector("input[aria-label='原名称']")?.value === source,
        );
        if (!row) return false;
        const field = row.querySelector("input[aria-label='新名称']");
        field.value = target;
        field.dispatchEvent(new Event("input", { bubbles: true }));
        row.querySelector("input[type=checkbox]").click();
        return true;
      },
      source,
      target,
    );
    assert.ok(changed, `no candidate ${source}`);
  }

  /** Confirms step 4 and waits for the stored document to hold more novels and the page to reload. */
  async function confirmAndWait(before) {
    await wizardButton("确认写入");
    await poll(() => storedWorkspace(profile).novels.length > before, {
      timeout: 20000,
      message: "the import in the stored document",
    });
    await browser.waitUntil(
      async () =>
        (await dialogText()) === "" &&
        (await browser.execute(
          () =>
            document.readyState === "complete" &&
            document.querySelector(".desktop-frame")?.getAttribute("aria-busy") === "false",
        )),
      { timeout: 20000, timeoutMsg: "the page did not reload after the import" },
    );
  }

  it("shows exactly one import button, also after leaving and re-entering the library", async () => {
    await browser.waitUntil(async () => (await launcherCount()) === 1, { timeout: 10000 });
    const original = await browser.$("//label[contains(normalize-space(.),'导入作品')]");
    assert.equal(await original.isDisplayed(), false);
    await openNovel(browser, sampleTitle);
    await (await browser.$(".top-home")).click();
    await browser.waitUntil(async () => (await shelfTitles(browser)).includes(sampleTitle), {
      timeout: 10000,
    });
    assert.equal(await launcherCount(), 1);
  });

  it("keeps the keyboard in the dialog, away from the library behind it, until it closes", async () => {
    await choose(textFile);
    const focusedOutside = () =>
      browser.execute(() => {
        const focused = document.activeElement;
        // The window's own buttons (minimise, maximise, close) stay the author's.
        const outside =
          focused &&
          focused !== document.body &&
          !focused.closest(".qv1ia-backdrop") &&
          !focused.hasAttribute("data-window-control");
        return outside ? focused.outerHTML.slice(0, 80) : null;
      });
    for (const key of [["Tab"], ["Shift", "Tab"]])
      for (let press = 0; press < 25; press += 1) {
        await browser.keys(key);
        assert.equal(await focusedOutside(), null, `${key.join("+")} pressed ${press + 1} times`);
      }
    await wizardButton("下一步");
    await browser.keys(["Tab"]);
    assert.equal(await focusedOutside(), null, "after a step was rebuilt");
    const launcherTakesFocus = () =>
      browser.execute(() => {
        const launcher = document.querySelector(".qv1ia-import-button");
        launcher.focus();
        return document.activeElement === launcher;
      });
    assert.equal(await launcherTakesFocus(), false, "the launcher behind the dialog");
    await browser.execute(() => document.querySelector(".qv1ia-close").click());
    assert.equal(await launcherTakesFocus(), true, "the launcher once the dialog is closed");
  });

  it("imports a GB18030 text file with one name mapped, and keeps it after a restart", async () => {
    const before = storedWorkspace(profile).novels.length;
    await choose(textFile);
    assert.match(await dialogText(), /GB18030\/GBK/);
    assert.match(await dialogText(), /3正文字符|拟导入章节/);
    await saveScreenshot(browser, "import-wizard-1-preview-light.png");
    await wizardButton("下一步");
    assert.equal(await stepTitle(), "2. 章节校正");
    await saveScreenshot(browser, "import-wizard-2-chapters-light.png");
    await wizardButton("下一步");
    await mapName("李云", "周衡");
    await saveScreenshot(browser, "import-wizard-3-mapping-light.png");
    await wizardButton("下一步");
    await (await browser.$("input[name='qv1ia-mode'][value='direct']")).click();
    await saveScreenshot(browser, "import-wizard-4-output-light.png");
    await confirmAndWait(before);

    const imported = () =>
      storedWorkspace(profile).novels.find((novel) => novel.title === "雾港旧事");
    const check = () => {
      const novel = imported();
      assert.ok(novel, "the imported novel is stored");
      assert.equal(novel.author, "林深");
      assert.deepEqual(
        novel.chapters.map((chapter) => chapter.title),
        ["风起", "夜谈", "归来"],
      );
      assert.equal(
        novel.chapters[0].content,
        "<p>周衡说道：“雨要来了。”</p><p>周衡飞看着港口，周衡点头。</p>",
      );
      assert.ok(novel.characters.some((character) => character.name === "周衡"));
    };
    check();
    await app.close();
    app = await openApp({ profile });
    ({ browser } = app);
    check();
    await browser.url(page());
    await browser.waitUntil(async () => (await shelfTitles(browser)).includes("雾港旧事"), {
      timeout: 15000,
    });
  });

  it("builds a long book's chapter rows near the view only, every row reachable, its edits kept", async () => {
    const file = join(profile.run, "三千章.txt");
    const chapters = 3000;
    writeFileSync(
      file,
      Array.from({ length: chapters }, (_, i) => `第${i + 1}章 回声${i + 1}\n雨落在港口。`).join(
        "\n",
      ),
    );
    await browser.url(page());
    await browser.waitUntil(async () => (await launcherCount()) === 1, { timeout: 15000 });
    await choose(file);
    await wizardButton("下一步");
    const rows = () =>
      browser.execute(() =>
        Array.from(document.querySelectorAll(".qv1ia-chapters tbody tr:not(.qv1ia-spacer)")).map(
          (row) => row.querySelector("input[aria-label='章节标题']").value,
        ),
      );
    // Scrolled there until the row expected at that end is built: the rows
    // follow the scroll a frame later, which a busy machine may delay.
    const scrollTo = (where, expected) =>
      browser.waitUntil(
        async () => {
          await browser.execute((where) => {
            const body = document.querySelector(".qv1ia-body");
            body.scrollTop = where === "end" ? body.scrollHeight : 0;
          }, where);
          const shown = await rows();
          return (where === "end" ? shown.at(-1) : shown[0]) === expected;
        },
        { timeout: 15000, interval: 250, timeoutMsg: `${expected} never built at the ${where}` },
      );
    const first = await rows();
    assert.ok(first.length < 300, `${first.length} rows built of ${chapters}`);
    // The table has its whole height once its first rows are laid out and measured.
    await browser.waitUntil(
      () =>
        browser.execute(() => {
          const body = document.querySelector(".qv1ia-body");
          return body.scrollHeight > body.clientHeight * 50;
        }),
      { timeout: 10000, timeoutMsg: "the table never took its whole height" },
    );
    await scrollTo("end", `回声${chapters}`);
    const last = await rows();
    assert.ok(last.length < 300, `${last.length} rows built of ${chapters} at the end`);
    const renamed = await browser.execute(() => {
      const fields = document.querySelectorAll(".qv1ia-chapters input[aria-label='章节标题']");
      const field = fields[fields.length - 1];
      field.value = "终章";
      field.dispatchEvent(new Event("input", { bubbles: true }));
      const body = document.querySelector(".qv1ia-body");
      // The last row ends where the table's body does: no empty room below it.
      return body.scrollHeight - body.scrollTop - body.clientHeight;
    });
    assert.ok(renamed <= 40, `${renamed} px left below the last row`);
    await scrollTo("start", "回声1");
    await scrollTo("end", "终章");
    await saveScreenshot(browser, "import-wizard-2-chapters-long-end.png");
    await browser.execute(() => document.querySelector(".qv1ia-close").click());
  });

  it("stores a remix as two new novels: the locked reference and the re-creation", async () => {
    const before = storedWorkspace(profile).novels.length;
    await choose(textFile);
    for (let step = 0; step < 3; step += 1) await wizardButton("下一步");
    assert.match(await dialogText(), /配置检查通过/);
    await confirmAndWait(before);
    const novels = storedWorkspace(profile).novels;
    assert.equal(novels.length, before + 2);
    const [reference, remix] = novels.slice(-2);
    assert.equal(reference.title, "雾港旧事（参考原作）");
    assert.equal(remix.title, "雾港旧事（二次创作）");
    assert.ok(reference.chapters.every((chapter) => chapter.locked));
    assert.ok(remix.chapters.every((chapter) => !chapter.locked));
    const referenceIds = new Set(reference.chapters.map((chapter) => chapter.id));
    assert.ok(remix.chapters.every((chapter) => !referenceIds.has(chapter.id)));
    assert.equal(sql(profile, `SELECT count(*) FROM novels WHERE title LIKE '雾港旧事%'`), "3");
  });

  it("reads a project package, its chapters cleaned by the page", async () => {
    const [novel] = storedWorkspace(profile).novels;
    novel.chapters[0].content = '<p onclick="alert(1)">包里的正文<script>alert(2)</script></p>';
    const folder = join(profile.run, "package");
    mkdirSync(folder, { recursive: true });
    writeFileSync(join(folder, "project.json"), JSON.stringify(novel, null, 2));
    const file = join(profile.run, "工程包.zip");
    execFileSync("zip", ["-X", "-q", file, "project.json"], { cwd: folder });
    await browser.url(page());
    await browser.waitUntil(async () => (await launcherCount()) === 1, { timeout: 15000 });
    await choose(file);
    assert.match(await dialogText(), /Inkmeadow 工程包/);
    assert.match(await dialogText(), /包里的正文/);
    await wizardButton("下一步");
    const html = await browser.execute(
      () => document.querySelector(".qv1ia-chapters tbody")?.textContent ?? "",
    );
    assert.doesNotMatch(html, /alert/);
    await browser.execute(() => document.querySelector(".qv1ia-close").click());
  });

  it("imports a hostile EPUB with nothing of it running in the page", async () => {
    const source = join(fixtures, "hostile-epub");
    const epub = join(profile.run, "hostile.epub");
    execFileSync("zip", ["-X", "-0", "-q", epub, "mimetype"], { cwd: source });
    execFileSync("zip", ["-X", "-q", "-r", epub, "META-INF", "OEBPS"], { cwd: source });
    await browser.url(page());
    await browser.waitUntil(async () => (await launcherCount()) === 1, { timeout: 15000 });
    const before = storedWorkspace(profile).novels.length;
    await choose(epub);
    assert.match(await dialogText(), /EPUB XHTML/);
    for (let step = 0; step < 3; step += 1) await wizardButton("下一步");
    await (await browser.$("input[name='qv1ia-mode'][value='direct']")).click();
    await confirmAndWait(before);

    const novel = storedWorkspace(profile).novels.at(-1);
    const html = novel.chapters.map((chapter) => chapter.content).join("\n");
    assert.match(html, /港口的雾气很重。/);
    assert.doesNotMatch(
      html,
      /alert|javascript:|onerror|onload|<script|<iframe|<svg|<base|<style|<form|data:text/i,
    );

    // Opened in the editor: the page stays without a dialog raised by the book.
    await browser.url(page());
    await openNovel(browser, novel.title);
    await (
      await waitForElement(browser, "//button[@role='tab'][normalize-space()='正文']")
    ).click();
    await browser.waitUntil(
      async () =>
        (
          await browser.execute(() => document.querySelector(".ProseMirror")?.textContent ?? "")
        ).includes("港口的雾气很重"),
      { timeout: 15000 },
    );
    await assert.rejects(browser.getAlertText(), "no alert is open");
    const active = await browser.execute(() =>
      Array.from(document.querySelectorAll(".ProseMirror *")).flatMap((element) =>
        Array.from(element.attributes)
          .filter(
            (attribute) => /^on/i.test(attribute.name) || /^\s*javascript:/i.test(attribute.value),
          )
          .map((attribute) => `${element.localName}[${attribute.name}]`),
      ),
    );
    assert.deepEqual(active, []);
  });

  it("reads an EPUB whose XHTML pages close elements with a slash (an empty title, a script)", async () => {
    const xhtml = (head, body) =>
      `<?xml version="1.0" encoding="UTF-8"?><html xmlns="http://www.w3.org/1999/xhtml"><head>${head}</head><body>${body}</body></html>`;
    const epub = join(profile.run, "自闭合.epub");
    writeFileSync(
      epub,
      zipWithTool(
        {
          mimetype: "application/epub+zip",
          "META-INF/container.xml":
            '<?xml version="1.0"?><container xmlns="urn:oasis:names:tc:opendocument:xmlns:container" version="1.0"><rootfiles><rootfile full-path="content.opf" media-type="application/oebps-package+xml"/></rootfiles></container>',
          "content.opf":
            '<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" version="3.0"><metadata/><manifest><item id="a" href="a.xhtml" media-type="application/xhtml+xml"/><item id="b" href="b.xhtml" media-type="application/xhtml+xml"/></manifest><spine><itemref idref="a"/><itemref idref="b"/></spine></package>',
          "a.xhtml": xhtml("<title/>", "<h1>第一章 潮声</h1><p>雾从海上来。</p>"),
          "b.xhtml": xhtml('<script src="a.js"/>', "<h1>第二章 灯</h1><p>他点亮了灯。</p>"),
        },
        { stored: ["mimetype"] },
      ),
    );
    await browser.url(page());
    await browser.waitUntil(async () => (await launcherCount()) === 1, { timeout: 15000 });
    await choose(epub);
    await wizardButton("下一步");
    const text = await dialogText();
    assert.match(text, /雾从海上来。/);
    assert.match(text, /他点亮了灯。/);
  });

  it("refuses files that would expand without bound, with the limit named and the page's memory unchanged", async () => {
    await browser.url(page());
    await browser.waitUntil(async () => (await launcherCount()) === 1, { timeout: 15000 });
    const program = programPid(profile);
    const [web] = execFileSync("pgrep", ["-P", program, "-f", "WebKitWebProcess"], {
      encoding: "utf8",
    })
      .split("\n")
      .filter(Boolean);
    // The most memory the page's process has held since it started, in MB.
    const peakMb = () =>
      Number(/VmHWM:\s+(\d+) kB/.exec(readFileSync(`/proc/${web}/status`, "utf8"))[1]) / 1024;
    const cases = [
      ["炸弹.docx", entityDocxBytes(), /声明了 XML 实体（<!ENTITY>）/],
      ["长夜.epub", spineEpubBytes(), /EPUB 的阅读顺序（spine）超过 1 万 项的上限/],
      ["一图.docx", pictureDocxBytes(), /图片合计超过 128 MB 的上限/],
      ["巨图.docx", pixelDocxBytes(), /图片“word\/media\/p.png”超过 1 亿像素的上限/],
    ];
    for (const [name, bytes, refusal] of cases) {
      const file = join(profile.run, name);
      writeFileSync(file, bytes);
      const before = peakMb();
      await choose(file);
      const text = await dialogText();
      assert.match(text, /导入解析失败/, name);
      assert.match(text, refusal, name);
      assert.ok(peakMb() - before < 200, `${name}: the page's peak grew ${peakMb() - before} MB`);
      await wizardButton("关闭");
      assert.equal(await dialogText(), "");
    }
  });

  /** A GB18030 novel of about 20 MB, which takes the reader several seconds. */
  const longNovel = () => {
    const file = join(profile.run, "长河.txt");
    const chapter = (index) =>
      `第${index + 1}章 长河${index + 1}\n${`李云说道：“河水很长。”雾港的夜很长，潮声一阵接一阵。\n\n`.repeat(120)}`;
    const text = Array.from({ length: 2500 }, (_, index) => chapter(index)).join("\n");
    writeFileSync(
      file,
      execFileSync("iconv", ["-f", "UTF-8", "-t", "GB18030"], { input: text, maxBuffer: 1 << 28 }),
    );
    return file;
  };

  /** Picks `path` and waits for the wizard to show that it is reading it. */
  async function startReading(path) {
    const input = await waitForElement(browser, "[data-qv1ia-file-input]");
    await input.addValue(path);
    await browser.waitUntil(async () => (await dialogText()).includes("正在本地读取文件"), {
      timeout: 10000,
      timeoutMsg: "the wizard does not show the read",
    });
  }

  /** CPU seconds the page's process has used so far (user and system). */
  const webCpuSeconds = () => {
    const program = programPid(profile);
    const [web] = execFileSync("pgrep", ["-P", program, "-f", "WebKitWebProcess"], {
      encoding: "utf8",
    })
      .split("\n")
      .filter(Boolean);
    const fields = readFileSync(`/proc/${web}/stat`, "utf8").split(") ")[1].split(" ");
    return (Number(fields[11]) + Number(fields[12])) / 100;
  };

  it("stops reading a file when the wizard is closed", async () => {
    const file = longNovel();
    await browser.url(page());
    await browser.waitUntil(async () => (await launcherCount()) === 1, { timeout: 15000 });
    await startReading(file);
    // CPU used per second of the page's process over `ms` milliseconds. The
    // read is sampled briefly, so that a fast machine is still reading.
    const cpuRate = async (ms) => {
      const start = webCpuSeconds();
      await new Promise((resolve) => setTimeout(resolve, ms));
      return (webCpuSeconds() - start) / (ms / 1000);
    };
    const reading = await cpuRate(600);
    assert.match(
      await dialogText(),
      /正在本地读取文件/,
      "the read lasts long enough to be stopped",
    );
    await wizardButton("取消");
    assert.equal(await dialogText(), "");
    const after = await cpuRate(2000);
    assert.ok(
      after < reading / 2,
      `the page's process kept working after the read was stopped: ${after} CPU s/s, ${reading} CPU s/s while reading`,
    );
    // Nothing of the stopped read comes back later.
    await new Promise((resolve) => setTimeout(resolve, 3000));
    assert.equal(await dialogText(), "");
  });

  it("shows a running read with its cancel, and a refusal, at both sizes in both themes", async () => {
    const file = longNovel();
    const refused = join(profile.run, "炸弹.docx");
    writeFileSync(refused, entityDocxBytes());
    const shoot = async (name) => {
      await browser.url(page());
      await browser.waitUntil(async () => (await launcherCount()) === 1, { timeout: 15000 });
      await startReading(file);
      await saveScreenshot(browser, `import-wizard-reading-${name}.png`);
      assert.match(
        await dialogText(),
        /正在本地读取文件/,
        `still reading after the screenshot (${name})`,
      );
      await wizardButton("取消");
      await choose(refused);
      assert.match(await dialogText(), /导入解析失败/);
      await saveScreenshot(browser, `import-wizard-refused-${name}.png`);
      await wizardButton("关闭");
    };
    try {
      for (const theme of ["light", "dark"]) {
        rewriteStoredWorkspace(profile, (stored) => ({
          ...stored,
          preferences: { ...stored.preferences, theme },
        }));
        x11.resize(1280, 760);
        await shoot(`${theme}-1280x760`);
        x11.resize(1100, 650);
        await shoot(`${theme}-1100x650`);
      }
    } finally {
      x11.resize(1280, 760);
      rewriteStoredWorkspace(profile, (stored) => ({
        ...stored,
        preferences: { ...stored.preferences, theme: "light" },
      }));
    }
  });

  it("fits both window sizes in both themes", async () => {
    const shoot = async (name) => {
      await browser.url(page());
      await browser.waitUntil(async () => (await launcherCount()) === 1, { timeout: 15000 });
      await choose(longFile);
      await saveScreenshot(browser, `import-wizard-1-preview-${name}.png`);
      const fits = await browser.execute(() => {
        const dialog = document.querySelector(".qv1ia-dialog").getBoundingClientRect();
        return (
          dialog.top >= 0 &&
          dialog.left >= 0 &&
          dialog.bottom <= innerHeight &&
          dialog.right <= innerWidth
        );
      });
      assert.ok(fits, `the dialog fits the window (${name})`);
      await wizardButton("下一步");
      // Scrolled down the chapter table, its header row stays at the top of the dialog's body.
      const headerGap = await browser.execute(() => {
        const body = document.querySelector(".qv1ia-body");
        body.scrollTop = body.scrollHeight / 2;
        const header = document.querySelector(".qv1ia-chapters th").getBoundingClientRect();
        return Math.abs(header.top - body.getBoundingClientRect().top);
      });
      assert.ok(
        headerGap <= 2,
        `the chapter table's header stays in view (${name}, ${headerGap} px)`,
      );
      await saveScreenshot(browser, `import-wizard-2-chapters-${name}.png`);
      await wizardButton("下一步");
      await saveScreenshot(browser, `import-wizard-3-mapping-${name}.png`);
      await wizardButton("下一步");
      await saveScreenshot(browser, `import-wizard-4-output-${name}.png`);
      const footerVisible = await browser.execute(() => {
        const footer = document.querySelector(".qv1ia-footer").getBoundingClientRect();
        return footer.bottom <= innerHeight;
      });
      assert.ok(footerVisible, `the confirm button is on screen (${name})`);
    };
    x11.resize(1100, 650);
    try {
      await shoot("light-1100x650");
      rewriteStoredWorkspace(profile, (stored) => ({
        ...stored,
        preferences: { ...stored.preferences, theme: "dark" },
      }));
      await shoot("dark-1100x650");
    } finally {
      x11.resize(1280, 760);
    }
    await shoot("dark");
  });
});
