// Reads the window's state from the X server, as the window manager sees it.
import { execFileSync } from "node:child_process";

export const WINDOW_TITLE = "Inkmeadow · AI 小说写作桌面助手";

function run(command, args) {
  return execFileSync(command, args, { encoding: "utf8" });
}

/**
 * The X id of the program's top-level window. The search walks every window of
 * the display, and fails when one goes away meanwhile (a menu or tooltip just
 * closed): it is tried again then.
 */
export function windowId() {
  for (let attempt = 1; ; attempt += 1) {
    try {
      const ids = run("xdotool", ["search", "--name", WINDOW_TITLE]).trim().split("\n");
      return ids[ids.length - 1];
    } catch (error) {
      if (attempt === 5 || !`${error.message}${error.stderr}`.includes("BadWindow")) throw error;
      Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 100);
    }
  }
}

/** Position (root coordinates) and size of the window. */
export function geometry(id = windowId()) {
  const info = run("xwininfo", ["-id", id]);
  const read = (label) => Number(new RegExp(`${label}:\\s+(-?\\d+)`).exec(info)[1]);
  return {
    x: read("Absolute upper-left X"),
    y: read("Absolute upper-left Y"),
    width: read("Width"),
    height: read("Height"),
  };
}

export function screenSize() {
  const info = run("xwininfo", ["-root"]);
  return {
    width: Number(/Width:\s+(\d+)/.exec(info)[1]),
    height: Number(/Height:\s+(\d+)/.exec(info)[1]),
  };
}

export function property(name, id = windowId()) {
  return run("xprop", ["-id", id, name]);
}

export function isMaximized(id = windowId()) {
  return /_NET_WM_STATE_MAXIMIZED_VERT/.test(property("_NET_WM_STATE", id));
}

export function isMinimized(id = windowId()) {
  return /Iconic/.test(property("WM_STATE", id));
}

/** Whether the window asked the window manager for no decorations. */
export function isUndecorated(id = windowId()) {
  // _MOTIF_WM_HINTS = flags, functions, decorations, ...; decorations 0 = none.
  const hints = /=\s*(.*)$/m.exec(property("_MOTIF_WM_HINTS", id));
  if (!hints) return false;
  const fields = hints[1].split(",").map((field) => Number(field.trim()));
  return (fields[0] & 2) !== 0 && fields[2] === 0;
}

export function resize(width, height, id = windowId()) {
  run("xdotool", ["windowsize", id, String(width), String(height)]);
}

export function activate(id = windowId()) {
  run("wmctrl", ["-i", "-a", id]);
}

export async function waitFor(check, timeout = 5000) {
  const start = Date.now();
  while (Date.now() - start < timeout) {
    if (check()) return true;
    await new Promise((done) => setTimeout(done, 100));
  }
  return check();
}

/**
 * The window's pixels as the X server holds them, kept as the PNG `file`:
 * { width, height, colours } with each distinct colour as "#rrggbb" and how
 * many pixels show it.
 */
export function grab(file, id = windowId()) {
  execFileSync("import", ["-window", id, file]);
  const { width, height } = geometry(id);
  const rgb = execFileSync("convert", [file, "-depth", "8", "rgb:-"], {
    maxBuffer: width * height * 3 + 1024,
  });
  const colours = new Map();
  for (let at = 0; at + 2 < rgb.length; at += 3) {
    const colour = `#${rgb.subarray(at, at + 3).toString("hex")}`;
    colours.set(colour, (colours.get(colour) ?? 0) + 1);
  }
  return { width, height, colours };
}
