// Ending the program must not lose what the author has just typed: closing the
// window or a termination signal first stores the change still waiting out
// the 400 ms pause (a question of the page or a file chooser still open on the
// screen is answered 取消 first, also when the window manager closes it), a save that fails keeps the window open once
// and says why, and a second copy of the program never runs on the same data
// folder (it says why on standard error, in a dialog and in the diagnostic log).
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { existsSync, readFileSync, readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { geometry, property, windowId } from "../lib/x11.mjs";
import {
  artifactsDir,
  buildDir,
  downloadsFolder,
  freshProfile,
  isRunning,
  openApp,
} from "../lib/session.mjs";
import {
  caretToEnd,
  databaseFile,
  firstStoredLibrary,
  editorText,
  openNovelText,
  passWelcome,
  poll,
  sampleTitle,
  storedNovel,
} from "../lib/workspace.mjs";

/** The id of the test program started on `profile` (its data root is in its environment). */
function programOf(profile) {
  const ids = execFileSync("sh", ["-c", "pgrep -x inkmeadow-test || true"], { encoding: "utf8" });
  for (const id of ids.split("\n").filter(Boolean)) {
    try {
      const environment = readFileSync(`/proc/${id}/environ`, "utf8").split("\0");
      if (environment.includes(`INKMEADOW_DATA_ROOT=${profile.dataRoot}`)) return Number(id);
    } catch {
      // ended meanwhile
    }
  }
  throw new Error("the program of this profile is not running");
}

/** The X ids of the visible windows whose dialogs belong to the window `main`. */
function dialogsOver(main) {
  let ids = [];
  try {
    ids = execFileSync("xdotool", ["search", "--onlyvisible", "--name", "."], {
      encoding: "utf8",
    }).split("\n");
  } catch {
    return []; // xdotool exits 1 when nothing matches
  }
  return ids.filter(Boolean).filter((id) => {
    try {
      const owner = /window id # (0x[0-9a-f]+)/.exec(property("WM_TRANSIENT_FOR", id));
      return owner !== null && Number(owner[1]) === Number(main);
    } catch {
      return false; // gone meanwhile
    }
  });
}

/**
 * The X id of a dialog of the program (a question of the page, the message of
 * a failed start), or null while there is none.
 */
function programDialog() {
  try {
    return execFileSync("xdotool", ["search", "--onlyvisible", "--name", "^Inkmeadow$"], {
      encoding: "utf8",
    })
      .trim()
      .split("\n")[0];
  } catch {
    return null;
  }
}

const storedText = (profile) => storedNovel(profile, sampleTitle).chapters[0].content;
const alertText = (browser) =>
  browser.execute(() => document.querySelector("[role=alert]")?.textContent ?? "");

describe("ending the program", () => {
  const profile = freshProfile();
  let app;
  const start = async () => {
    await app?.close().catch(() => {});
    app = await openApp({ profile });
    return app.browser;
  };
  after(async () => app?.close().catch(() => {}));

  it("stores the text typed just before the close button, SIGTERM or the page's window.close()", async () => {
    let browser = await start();
    await passWelcome(browser);
    await openNovelText(browser, sampleTitle);
    await caretToEnd(browser);
    await browser.keys("【关窗前】");
    const program = programOf(profile);
    // Well inside the 400 ms pause that the save waits for.
    await browser.execute(() => document.querySelector(".top-close").click());
    await poll(() => !isRunning(program), { message: "the program ends" });
    assert.ok(storedText(profile).includes("【关窗前】"));

    browser = await start();
    await openNovelText(browser, sampleTitle);
    assert.ok((await editorText(browser)).includes("【关窗前】"));
    await caretToEnd(browser);
    await browser.keys("【终止前】");
    const restarted = programOf(profile);
    process.kill(restarted, "SIGTERM");
    await poll(() => !isRunning(restarted), { message: "the program ends on SIGTERM" });
    assert.ok(storedText(profile).includes("【终止前】"));

    // The web view's own close, as at the end of a WebDriver session: the
    // page is still asked to store its change before the window goes.
    browser = await start();
    await openNovelText(browser, sampleTitle);
    await caretToEnd(browser);
    await browser.keys("【页面关窗前】");
    const third = programOf(profile);
    await browser.execute(() => window.close());
    await poll(() => !isRunning(third), { message: "the program ends on window.close()" });
    assert.ok(storedText(profile).includes("【页面关窗前】"));
  });

  it("keeps the window open once when the change cannot be stored, then stores it", async () => {
    const browser = await start();
    await openNovelText(browser, sampleTitle);
    // Another program holds the database's write lock past the 5 s busy timeout.
    const holder = spawn("sqlite3", [databaseFile(profile)], {
      stdio: ["pipe", "pipe", "ignore"],
    });
    // The shell answers only once it holds the lock: on a busy machine that
    // can take longer than the save waits. It waits for the lock while the
    // program's own save or mirror run holds it, where it would go on without.
    const held = new Promise((done) =>
      holder.stdout.on("data", (chunk) => chunk.toString().includes("held") && done()),
    );
    holder.stdin.write(
      ".timeout 60000\nBEGIN IMMEDIATE; UPDATE novels SET title = title; SELECT 'held';\n",
    );
    await held;
    await caretToEnd(browser);
    await browser.keys("【锁住时】");
    await browser.execute(() => document.querySelector(".top-close").click());
    await browser.waitUntil(async () => (await alertText(browser)).includes("再次关闭将放弃"), {
      timeout: 15000,
      timeoutMsg: "no word of the failed save",
    });
    assert.match(await alertText(browser), /保存失败：数据库正忙，请稍后重试/);
    assert.ok(!storedText(profile).includes("【锁住时】"));

    holder.stdin.end("ROLLBACK;\n.quit\n");
    await new Promise((done) => holder.on("exit", done));
    const program = programOf(profile);
    await browser.execute(() => document.querySelector(".top-close").click());
    await poll(() => !isRunning(program), { message: "the second close ends the program" });
    assert.ok(storedText(profile).includes("【锁住时】"));
  });

  /**
   * The program with its own dialogs, as the author meets them, on a fresh
   * profile: the sample's text open with the caret at its end, and the number
   * of its chapters.
   */
  async function openAsking() {
    await app?.close().catch(() => {});
    const asking = freshProfile();
    app = await openApp({ profile: asking, env: { INKMEADOW_TEST_OWN_DIALOGS: "1" } });
    const { browser } = app;
    await passWelcome(browser);
    await openNovelText(browser, sampleTitle);
    const chapters = storedNovel(asking, sampleTitle).chapters.length;
    await caretToEnd(browser);
    return { asking, browser, chapters };
  }

  /** The program ends with no chapter deleted (the question answered 取消) and `mark` stored. */
  async function endsKeeping(program, asking, chapters, mark) {
    await poll(() => !isRunning(program), { timeout: 60000, message: "the program ends" });
    const stored = storedNovel(asking, sampleTitle);
    assert.equal(stored.chapters.length, chapters, "the chapter was deleted");
    assert.ok(stored.chapters.some((chapter) => chapter.content.includes(mark)));
  }

  it("answers a question still open with 取消 on SIGTERM, stores the text typed before it and ends", async () => {
    const { asking, browser, chapters } = await openAsking();
    // The question comes right after the last key, inside the save's 400 ms
    // pause, which cannot run out while the page waits for the answer.
    await browser.execute(() => {
      const editor = document.querySelector(".ProseMirror");
      const ask = () => {
        if (!editor.textContent.includes("【提问时】")) return;
        editor.removeEventListener("input", ask);
        setTimeout(() => document.querySelector('button[title="删除当前章节"]').click(), 0);
      };
      editor.addEventListener("input", ask);
    });
    await browser.keys("【提问时】");
    await poll(() => programDialog() !== null, { timeout: 15000, message: "the question shown" });
    // As when the author logs out with the question on the screen.
    const program = programOf(asking);
    process.kill(program, "SIGTERM");
    await endsKeeping(program, asking, chapters, "【提问时】");
  });

  it("answers a question still open with 取消 when the window manager closes the window, and ends", async () => {
    const { asking, browser, chapters } = await openAsking();
    await browser.keys("【提问前】");
    await browser.execute(() =>
      setTimeout(() => document.querySelector('button[title="删除当前章节"]').click(), 0),
    );
    await poll(() => programDialog() !== null, { timeout: 15000, message: "the question shown" });
    // As when the author closes the window from the window manager (Alt+F4,
    // the task bar): GTK dropped that close while the question held the window.
    const program = programOf(asking);
    execFileSync("wmctrl", ["-i", "-c", windowId()]);
    await endsKeeping(program, asking, chapters, "【提问前】");
  });

  it("closes on SIGTERM while the file chooser of 恢复备份 is open", async () => {
    // WebKit shows no file chooser to a view that WebDriver controls: the
    // button's place is read through WebDriver, then the program runs alone
    // and is clicked from the desktop, as the author clicks it.
    await app?.close().catch(() => {});
    const choosing = freshProfile();
    app = await openApp({ profile: choosing });
    const { browser } = app;
    await passWelcome(browser);
    await firstStoredLibrary(choosing);
    const button = await browser.execute(() => {
      const restore = [...document.querySelectorAll("label.file-button")].find((label) =>
        label.textContent.includes("恢复备份"),
      );
      const box = restore.getBoundingClientRect();
      return { x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2) };
    });
    await app.close();
    app = undefined;
    const alone = spawn(join(buildDir, "inkmeadow-test"), [], {
      env: {
        ...process.env,
        INKMEADOW_DATA_ROOT: choosing.dataRoot,
        INKMEADOW_WEBVIEW_DATA_ROOT: choosing.webviewRoot,
        XDG_CONFIG_HOME: choosing.configHome,
      },
      stdio: "ignore",
    });
    const ended = new Promise((done) => alone.on("exit", (code, signal) => done({ code, signal })));
    try {
      const main = await poll(
        () => {
          try {
            return windowId();
          } catch {
            return null; // not shown yet
          }
        },
        { timeout: 30000, message: "the window" },
      );
      // Clicked again until the chooser shows: the library may still be read.
      const chooser = await poll(
        async () => {
          const origin = geometry(main);
          execFileSync("xdotool", ["mousemove", origin.x + button.x, origin.y + button.y]);
          execFileSync("xdotool", ["click", "1"]);
          await new Promise((done) => setTimeout(done, 1000));
          return dialogsOver(main)[0] ?? null;
        },
        { timeout: 40000, message: "the file chooser" },
      );
      assert.match(property("_NET_WM_STATE", chooser), /_NET_WM_STATE_MODAL/);
      process.kill(alone.pid, "SIGTERM");
      const end = await Promise.race([
        ended,
        new Promise((done) => setTimeout(() => done(null), 60000)),
      ]);
      assert.deepEqual(end, { code: 0, signal: null }, "the program did not end on SIGTERM");
    } finally {
      if (alone.exitCode === null && alone.signalCode === null) alone.kill("SIGKILL");
    }
  });

  it("leaves no cut-short file of a download that the program's end interrupts", async () => {
    await app?.close().catch(() => {});
    const saving = freshProfile();
    app = await openApp({ profile: saving });
    const { browser } = app;
    await passWelcome(browser);
    const folder = downloadsFolder(saving);
    const size = 600 * 1024 * 1024;
    await browser.execute((bytes) => {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([new Uint8Array(bytes)]));
      link.download = "大文件.bin";
      link.click();
    }, size);
    // The program ends as soon as the file has begun.
    await poll(() => existsSync(folder) && readdirSync(folder).length > 0, {
      timeout: 30000,
      message: "the download begins",
    });
    const program = programOf(saving);
    process.kill(program, "SIGTERM");
    await poll(() => !isRunning(program), { timeout: 60000, message: "the program ends" });
    // Under the download's name, a part of it would pass for the whole file.
    const left = readdirSync(folder).map((name) => [name, statSync(join(folder, name)).size]);
    assert.deepEqual(
      left.filter(([name, bytes]) => name !== "大文件.bin" || bytes !== size),
      [],
    );
  });

  it("refuses a second copy on the same data folder", async () => {
    const browser = await start();
    const second = spawn(join(buildDir, "inkmeadow-test"), [], {
      env: {
        ...process.env,
        INKMEADOW_DATA_ROOT: profile.dataRoot,
        INKMEADOW_WEBVIEW_DATA_ROOT: `${profile.webviewRoot}-second`,
        XDG_CONFIG_HOME: profile.configHome,
      },
      stdio: ["ignore", "ignore", "pipe"],
    });
    let stderr = "";
    second.stderr.on("data", (chunk) => (stderr += chunk));
    const exited = new Promise((done) => second.on("exit", done));
    // A copy started from the desktop has no terminal: it says why in a
    // dialog, which the author closes.
    const dialog = await poll(() => programDialog(), { timeout: 20000, message: "the dialog" });
    execFileSync("import", ["-window", dialog, join(artifactsDir, "start-refused-dialog.png")]);
    execFileSync("wmctrl", ["-i", "-c", dialog]);
    assert.equal(await exited, 101);
    assert.match(stderr, /Inkmeadow is already running with the data folder .*\/data/);
    const log = readFileSync(join(profile.dataRoot, "logs", "inkmeadow.log"), "utf8");
    assert.match(log, /\] \[FATAL\] Inkmeadow is already running with the data folder .*\/data\n$/);
    // The first copy goes on as before.
    await openNovelText(browser, sampleTitle);
    assert.ok((await editorText(browser)).includes("【锁住时】"));
  });
});
