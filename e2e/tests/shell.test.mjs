// The desktop shell: the window, the page it serves, its security policy and
// the permission list.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { createServer } from "node:http";
import { after, before, describe, it } from "node:test";
import { invokeInPage, openApp, programPid, saveScreenshot } from "../lib/session.mjs";
import { databaseFile, poll } from "../lib/workspace.mjs";
import * as x11 from "../lib/x11.mjs";

describe("desktop shell", () => {
  let app;
  let server;
  let serverPort;
  const serverHits = [];

  before(async () => {
    server = createServer((request, response) => {
      serverHits.push(request.url);
      response.writeHead(200, {
        "Content-Type": request.url.endsWith(".js") ? "text/javascript" : "text/plain",
        "Access-Control-Allow-Origin": "*",
      });
      response.end(request.url.endsWith(".js") ? "window.__remoteScriptRan = true;" : "pong");
    });
    await new Promise((done) => server.listen(0, "127.0.0.1", done));
    serverPort = server.address().port;
    app = await openApp();
  });

  after(async () => {
    await app?.close();
    server?.close();
  });

  it("opens a frameless 1280 x 760 window in the middle of the screen", async () => {
    const { browser } = app;
    await browser.waitUntil(async () => (await browser.$(".desktop-topbar")).isExisting(), {
      timeout: 10000,
    });
    const geometry = x11.geometry();
    const screen = x11.screenSize();
    assert.equal(geometry.width, 1280);
    assert.equal(geometry.height, 760);
    assert.ok(Math.abs(geometry.x - (screen.width - 1280) / 2) <= 2, `x = ${geometry.x}`);
    assert.ok(Math.abs(geometry.y - (screen.height - 760) / 2) <= 2, `y = ${geometry.y}`);
    assert.ok(x11.isUndecorated(), "the window asks for no system frame");
  });

  it("cannot be made smaller than 1100 x 650", async () => {
    // Asked for less, the window stops at exactly its minimum size.
    x11.resize(800, 500);
    const atMinimum = () => {
      const { width, height } = x11.geometry();
      return width === 1100 && height === 650;
    };
    assert.ok(await x11.waitFor(atMinimum), `geometry ${JSON.stringify(x11.geometry())}`);
    x11.resize(1280, 760);
  });

  it("serves the page with its title, language and a lone root element", async () => {
    const { browser } = app;
    const page = await browser.execute(() => ({
      title: document.title,
      lang: document.documentElement.lang,
      bodyChildren: Array.from(document.body.children).map((child) => child.id || child.tagName),
      barTitle: document.querySelector(".desktop-topbar .top-home")?.textContent,
    }));
    assert.equal(page.title, "Inkmeadow · AI 小说写作桌面助手");
    assert.equal(page.lang, "zh-CN");
    assert.deepEqual(page.bodyChildren, ["root"]);
    assert.equal(page.barTitle, "墨甸");
    await saveScreenshot(browser, "library-placeholder.png");
  });

  it("maximises, restores and minimises from the title bar", async () => {
    const { browser } = app;
    await (await browser.$(".top-maximize")).click();
    assert.ok(await x11.waitFor(() => x11.isMaximized()), "maximised");
    await (await browser.$(".top-maximize")).click();
    assert.ok(await x11.waitFor(() => !x11.isMaximized()), "restored");
    // A WebDriver click waits for the page to finish handling it, which a
    // minimised window may never report; click from the page instead.
    await browser.execute(() => document.querySelector(".top-minimize").click());
    assert.ok(await x11.waitFor(() => x11.isMinimized()), "minimised");
    x11.activate();
    assert.ok(await x11.waitFor(() => !x11.isMinimized()), "shown again");
  });

  it("toggles maximise on a double press of the bar itself, not of its buttons", async () => {
    const { browser } = app;
    const doublePress = (selector) =>
      browser.execute((selector) => {
        const target = document.querySelector(selector);
        target.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button: 0, detail: 2 }));
      }, selector);
    await doublePress(".top-home");
    await new Promise((done) => setTimeout(done, 500));
    assert.equal(x11.isMaximized(), false, "a double press on the title button does nothing");
    await doublePress(".desktop-topbar");
    assert.ok(await x11.waitFor(() => x11.isMaximized()), "maximised");
    await doublePress(".desktop-topbar");
    assert.ok(await x11.waitFor(() => !x11.isMaximized()), "restored");
  });

  it("maximises and restores on a double click of the bar with the mouse, and moves with it", async () => {
    const { browser } = app;
    // A point of the bar's own surface, not of its buttons or labels.
    const spot = await browser.execute(() => {
      const bar = document.querySelector(".desktop-topbar");
      const box = bar.getBoundingClientRect();
      const y = Math.round(box.y + box.height / 2);
      for (let x = Math.round(box.x + box.width / 2); x < box.right; x += 4) {
        if (document.elementFromPoint(x, y) === bar) return { x, y };
      }
      return null;
    });
    assert.ok(spot, "the bar has no free surface");
    const xdotool = (...args) => spawnSync("xdotool", args.map(String));
    const doubleClick = () => {
      const { x, y } = x11.geometry();
      xdotool("mousemove", x + spot.x, y + spot.y);
      xdotool("click", "--repeat", 2, "--delay", 100, 1);
    };
    doubleClick();
    assert.ok(await x11.waitFor(() => x11.isMaximized()), "a double click did not maximise");
    doubleClick();
    assert.ok(await x11.waitFor(() => !x11.isMaximized()), "a double click did not restore");

    // The pressed mouse is moved on, in small steps as a hand moves it, until
    // the window follows (the page first hears of the move, then asks for it).
    const start = x11.geometry();
    xdotool("mousemove", start.x + spot.x, start.y + spot.y);
    xdotool("mousedown", 1);
    let moved = false;
    for (let step = 1; step <= 50 && !moved; step += 1) {
      xdotool("mousemove", start.x + spot.x - 4 * step, start.y + spot.y + 4 * step);
      await new Promise((done) => setTimeout(done, 200));
      const now = x11.geometry();
      moved = now.x < start.x && now.y > start.y;
    }
    xdotool("mouseup", 1);
    assert.ok(moved, "the window did not move with the pressed mouse");
  });

  it("checks plugin commands against the permission list before they run", async () => {
    const { browser } = app;
    const granted = await invokeInPage(browser, "plugin:sql|execute", {
      db: "sqlite:inkmeadow.db",
      query: "select 1",
      values: [],
    });
    assert.ok(!String(granted.err ?? "").includes("not allowed"), JSON.stringify(granted));
    const refused = await invokeInPage(browser, "plugin:updater|check", {});
    assert.equal(refused.err, "updater.check not allowed. Command not found");
    const unknown = await invokeInPage(browser, "Has_api_key", {});
    assert.equal(unknown.err, "Command Has_api_key not found");
  });

  it("lets the page reach the local machine over http but nothing else", async () => {
    const { browser } = app;
    const result = await browser.executeAsync((port, done) => {
      const violations = [];
      document.addEventListener("securitypolicyviolation", (event) =>
        violations.push({ uri: event.blockedURI, directive: event.violatedDirective }),
      );
      const local = fetch(`http://127.0.0.1:${port}/ping`).then((r) => r.text());
      const foreign = fetch("http://blocked-host.invalid/").then(
        () => "loaded",
        () => "blocked",
      );
      Promise.all([local, foreign]).then(([localText, foreignOutcome]) =>
        setTimeout(() => done({ localText, foreignOutcome, violations }), 300),
      );
    }, serverPort);
    assert.equal(result.localText, "pong");
    assert.equal(result.foreignOutcome, "blocked");
    assert.ok(
      result.violations.some(
        (v) => v.directive.startsWith("connect-src") && v.uri.includes("blocked-host.invalid"),
      ),
      JSON.stringify(result.violations),
    );
  });

  it("does not load a script from any other origin", async () => {
    const { browser } = app;
    const result = await browser.executeAsync((port, done) => {
      const violations = [];
      document.addEventListener("securitypolicyviolation", (event) =>
        violations.push(event.violatedDirective),
      );
      const script = document.createElement("script");
      script.src = `http://127.0.0.1:${port}/remote.js`;
      script.onload = () => done({ loaded: true, violations });
      script.onerror = () => setTimeout(() => done({ loaded: false, violations }), 200);
      document.head.appendChild(script);
    }, serverPort);
    assert.equal(result.loaded, false);
    assert.ok(
      result.violations.some((d) => d.startsWith("script-src")),
      JSON.stringify(result),
    );
    assert.equal(await browser.execute(() => window.__remoteScriptRan === true), false);
    assert.ok(!serverHits.includes("/remote.js"), "the script was never requested");
  });

  // Last in this file: WebDriver's session does not survive the page's web
  // process, so the test ends the program itself.
  it("loads the page again when its web process dies, and stops the generation and the long write that page started", async () => {
    // A provider that answers the head of a stream and then nothing: the
    // generation waits on it until it is cancelled.
    const provider = { requests: 0, open: 0 };
    const providerServer = createServer((request, response) => {
      provider.requests += 1;
      provider.open += 1;
      // Read to its end, so that the socket is read on and sees the close.
      request.resume();
      response.on("close", () => (provider.open -= 1));
      response.writeHead(200, { "Content-Type": "text/event-stream" });
      response.flushHeaders();
    });
    await new Promise((done) => providerServer.listen(0, "127.0.0.1", done));
    await app.browser.execute((port) => {
      const request = {
        providerId: "stalled",
        baseUrl: `http://127.0.0.1:${port}/v1`,
        model: "stalled-model",
        systemPrompt: "",
        userPrompt: "续写",
        temperature: 0.7,
        maxTokens: 256,
        apiKeyRequired: false,
        protocol: "openai",
      };
      const args = { taskId: "orphaned-task", request, onChunk: "__CHANNEL__:orphaned" };
      void window.__INKMEADOW_IPC__.invoke("generate_text", JSON.stringify(args));
    }, providerServer.address().port);
    await poll(() => provider.open === 1, { timeout: 15000, message: "the provider is asked" });
    // A long named write, as the table mirror's run on a long novel: it holds
    // the database's write lock for minutes unless it is stopped.
    await app.browser.execute(() => {
      const args = {
        db: "sqlite:inkmeadow.db",
        query:
          "BEGIN IMMEDIATE; WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c" +
          " WHERE x < 100000000000) SELECT count(*) FROM c; COMMIT;",
        values: [],
        stoppable: "orphaned-run",
      };
      void window.__INKMEADOW_IPC__.invoke("plugin:sql|execute", JSON.stringify(args));
    });
    // Without waiting for a busy file: whether another writer gets in now.
    const writable = () =>
      spawnSync("sqlite3", [databaseFile(app.profile), "BEGIN IMMEDIATE; ROLLBACK;"]).status === 0;
    await poll(() => !writable(), { timeout: 15000, message: "the long write holds the lock" });

    const program = programPid(app.profile);
    assert.ok(program, "the program's process is found");
    const webProcesses = () =>
      spawnSync("pgrep", ["-P", program, "-f", "WebKitWebProcess"], { encoding: "utf8" })
        .stdout.split("\n")
        .filter(Boolean);
    const [first] = webProcesses();
    assert.match(first ?? "", /^\d+$/, "the page's web process is found");
    process.kill(Number(first), "SIGKILL");
    try {
      await poll(() => webProcesses().some((pid) => pid !== first), {
        timeout: 15000,
        message: "a new web process for the page",
      });
      // Nothing can take the dead page's answer: its provider is let go.
      await poll(() => provider.open === 0, {
        timeout: 15000,
        message: "the dead page's generation is stopped",
      });
      assert.equal(provider.requests, 1);
      // Nothing takes the long write's answer either: the lock is let go.
      await poll(writable, { timeout: 15000, message: "the dead page's long write is stopped" });
    } finally {
      app.kill();
      app = null;
      providerServer.closeAllConnections();
      providerServer.close();
    }
  });
});
