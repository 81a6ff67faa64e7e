// Starts the test program through WebKitWebDriver with a fresh isolated data
// root, and gives the test a webdriverio browser on it.
import { spawn, spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { join, resolve } from "node:path";
import { remote } from "webdriverio";

const repoRoot = resolve(import.meta.dirname, "../..");
export const isolationRoot =
  process.env.INKMEADOW_ISOLATION_ROOT ?? "/tmp/Inkmeadow-Dev/QV1B-Isolated";
export const artifactsDir = join(repoRoot, "e2e", "artifacts");
/** The build folder holding the test program, relative to the repository (default build). */
export const buildDir = resolve(repoRoot, process.env.INKMEADOW_BUILD_DIR ?? "build");

function freePort() {
  return new Promise((resolvePort, reject) => {
    const server = createServer();
    server.unref();
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolvePort(port));
    });
  });
}

async function waitForDriver(port, driver) {
  for (let attempt = 0; attempt < 100; attempt += 1) {
    if (driver.exitCode !== null) throw new Error(`WebKitWebDriver exited with ${driver.exitCode}`);
    try {
      const response = await fetch(`http://127.0.0.1:${port}/status`);
      if (response.ok) return;
    } catch {
      // not listening yet
    }
    await new Promise((done) => setTimeout(done, 100));
  }
  throw new Error("WebKitWebDriver did not start");
}

// The profiles this file's tests made. A large novel's profile holds hundreds
// of megabytes: those of a file that passed go when its process ends, those of
// one that failed stay to be looked at.
const madeProfiles = [];
process.once("exit", (code) => {
  if (code !== 0) return;
  for (const run of madeProfiles) {
    try {
      rmSync(run, { recursive: true, force: true });
    } catch (error) {
      console.error(`could not remove the profile ${run}: ${error.message}`);
    }
  }
});

/** A fresh profile: data root and web view data folder inside the isolation root. */
export function freshProfile() {
  mkdirSync(isolationRoot, { recursive: true });
  const run = mkdtempSync(join(isolationRoot, "run-"));
  madeProfiles.push(run);
  const dataRoot = join(run, "data");
  const webviewRoot = join(run, "webview");
  // The platform configuration folder too, so a run never touches the home folder.
  const configHome = join(run, "config");
  return { run, dataRoot, webviewRoot, configHome };
}

/** Where the program saves the page's downloads on `profile`: a folder of its data root. */
export function downloadsFolder(profile) {
  return join(profile.dataRoot, "downloads");
}

/**
 * Opens the program (default inkmeadow-test of `buildDir`, a path relative to it) on
 * `profile` and waits for the page to load. Returns { browser, profile, close }.
 */
export async function openApp({
  program = "inkmeadow-test",
  profile = freshProfile(),
  env = {},
  // More arguments for the program, after --automation.
  args = [],
  // Wait for the page to replace its initial document by the stored library,
  // so a test never reads or clicks the placeholder the page shows meanwhile.
  waitForWorkspace = true,
  // How long the stored library may take to load (a very long novel takes a
  // while on a busy machine).
  workspaceTimeout = 20000,
} = {}) {
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], {
    env: {
      ...process.env,
      INKMEADOW_DATA_ROOT: profile.dataRoot,
      INKMEADOW_WEBVIEW_DATA_ROOT: profile.webviewRoot,
      XDG_CONFIG_HOME: profile.configHome,
      ...env,
    },
    // Its output passes through this process rather than holding the test
    // runner's own pipe: a driver left running by a file that timed out would
    // otherwise keep the runner waiting for that pipe to close, for ever.
    stdio: ["ignore", "pipe", "pipe"],
  });
  driver.stdout.pipe(process.stdout);
  driver.stderr.pipe(process.stderr);
  try {
    await waitForDriver(port, driver);
    const browser = await remote({
      hostname: "127.0.0.1",
      port,
      logLevel: "warn",
      "wdio:enforceWebDriverClassic": true,
      capabilities: {
        "webkitgtk:browserOptions": {
          binary: join(buildDir, program),
          args: ["--automation", ...args],
        },
      },
    });
    await browser.waitUntil(
      async () => (await browser.execute(() => document.readyState)) === "complete",
      { timeout: 20000, timeoutMsg: "the page did not load" },
    );
    if (waitForWorkspace) {
      await browser.waitUntil(
        async () =>
          browser.execute(
            () => document.querySelector(".desktop-frame")?.getAttribute("aria-busy") === "false",
          ),
        { timeout: workspaceTimeout, timeoutMsg: "the stored library did not load" },
      );
    }
    // Ends the program at once, whatever state its page is in.
    const kill = () => {
      const program = programPid(profile);
      if (program) process.kill(Number(program), "SIGKILL");
      driver.kill();
    };
    // A session whose page died never ends: the program is killed instead, and
    // the test that closes it fails rather than hanging.
    const close = async () => {
      let timer;
      const stuck = new Promise((_, fail) => {
        timer = setTimeout(() => fail(new Error("the WebDriver session did not end")), 20000);
      });
      try {
        await Promise.race([browser.deleteSession(), stuck]);
      } catch (error) {
        kill();
        throw error;
      } finally {
        clearTimeout(timer);
        driver.kill();
      }
    };
    return { browser, profile, close, kill };
  } catch (error) {
    // A start that failed leaves no program behind: one still running would
    // keep this file's run open until the runner's timeout.
    const program = programPid(profile);
    if (program) process.kill(Number(program), "SIGKILL");
    driver.kill();
    throw error;
  }
}

/** Calls a command through the page's own transport; resolves {ok} or {err}. */
export function invokeInPage(browser, cmd, args = {}) {
  return invokeTextInPage(browser, cmd, JSON.stringify(args));
}

/** The same with the arguments' JSON text as given, valid or not. */
export function invokeTextInPage(browser, cmd, argsJson) {
  return browser.executeAsync(
    (cmd, argsJson, done) => {
      window.__INKMEADOW_IPC__.invoke(cmd, argsJson).then(
        (envelope) => done(envelope),
        (error) => done({ err: `transport: ${String(error)}` }),
      );
    },
    cmd,
    argsJson,
  );
}

/** How long a screenshot waits for the page's transitions and animations to end. */
const settleTimeoutMs = 10000;

/**
 * Waits until no finite CSS transition or animation of the page runs (a button
 * fading into a new theme) and the page has painted twice since; again when
 * one started meanwhile. Fails naming what still ran after `settleTimeoutMs`.
 * Endless animations (a spinner) and paused ones are not waited for.
 */
export async function settled(browser) {
  const running = await browser.executeAsync((timeoutMs, done) => {
    const deadline = performance.now() + timeoutMs;
    const running = () =>
      document
        .getAnimations()
        .filter(
          (animation) =>
            animation.playState !== "paused" &&
            animation.playState !== "finished" &&
            Number.isFinite(animation.effect?.getComputedTiming().endTime),
        );
    const check = () => {
      const left = running();
      if (left.length === 0 || performance.now() > deadline) {
        done(
          left.map(
            (animation) =>
              `${animation.animationName ?? animation.transitionProperty ?? "animation"} on ${animation.effect?.target?.getAttribute?.("class") ?? "?"}`,
          ),
        );
        return;
      }
      const timeout = new Promise((resolve) => setTimeout(resolve, deadline - performance.now()));
      const ended = Promise.all(left.map((animation) => animation.finished.catch(() => {})));
      Promise.race([ended, timeout]).then(() =>
        requestAnimationFrame(() => requestAnimationFrame(check)),
      );
    };
    check();
  }, settleTimeoutMs);
  if (running.length > 0) {
    throw new Error(`the page still animated after ${settleTimeoutMs} ms: ${running.join(", ")}`);
  }
}

/**
 * Keeps a screenshot of the page in e2e/artifacts for people to look at, once
 * the page has settled: it shows the screen as it stays, not mid a transition.
 */
export async function saveScreenshot(browser, name) {
  await settled(browser);
  mkdirSync(artifactsDir, { recursive: true });
  await browser.saveScreenshot(join(artifactsDir, name));
}

/** Whether the process `pid` (a number or its text) is still running. */
export function isRunning(pid) {
  try {
    process.kill(Number(pid), 0);
    return true;
  } catch {
    return false;
  }
}

/** The pid of the test program's process that runs on `profile`, found by its environment. */
export function programPid(profile) {
  const found = spawnSync("pgrep", ["-f", "inkmeadow-test --automation"], { encoding: "utf8" });
  const environment = (pid) => {
    try {
      return readFileSync(`/proc/${pid}/environ`, "latin1");
    } catch {
      return ""; // the process has ended meanwhile
    }
  };
  return found.stdout
    .split("\n")
    .filter(Boolean)
    .find((pid) => environment(pid).includes(profile.dataRoot));
}
