import { isDesktopShell } from "../../frame/desktop";
import { defaultPreferences, themePreferences } from "../../store/workspace/defaults";
import type { Preferences, ThemePreference } from "../../store/workspace/types";

/** The preferences that change how every screen looks. */
export type Appearance = Pick<Preferences, "theme" | "uiScale" | "focusMode">;

/** The theme a page shows: "system" follows the system's scheme at that moment. */
export type ShownTheme = "light" | "dark";

export function shownTheme(theme: ThemePreference, prefersDark: () => boolean): ShownTheme {
  return theme === "dark" || (theme === "system" && prefersDark()) ? "dark" : "light";
}

/**
 * The stored scale as the page may use it: the settings offer 90 % to 120 %,
 * and a restored or imported document's number outside 50 % to 300 % (a page
 * too small to read or too large to reach its settings) counts as 100 %.
 */
function soundScale(uiScale: unknown): number {
  return typeof uiScale === "number" && uiScale >= 0.5 && uiScale <= 3 ? uiScale : 1;
}

/**
 * The least room the page's layout is made for, in CSS pixels at 100 %: the
 * window's least size (ui/app_context.cpp) and the body's least width.
 */
const leastLayout = { width: 1100, height: 650 };

/** The window's room for the page, in CSS pixels at 100 %. */
export interface PageRoom {
  width: number;
  height: number;
}

function roomOf(root: HTMLElement): PageRoom | null {
  const view = root.ownerDocument.defaultView;
  return view ? { width: view.innerWidth, height: view.innerHeight } : null;
}

/**
 * The page's zoom: the stored scale, enlarged only as far as the window still
 * holds the layout's least room. Beyond it the page's right side (the
 * window's own controls among it) would be drawn outside the window, where
 * nothing can reach it; the window draws it at the largest scale that fits.
 */
function shownScale(uiScale: unknown, room: PageRoom | null): number {
  const scale = soundScale(uiScale);
  if (scale <= 1 || !room) return scale;
  const fits = Math.min(room.width / leastLayout.width, room.height / leastLayout.height);
  return Math.min(scale, Math.max(1, Math.floor(fits * 1000) / 1000));
}

/** The zoom of the document's root element for the stored scale, in the window's room now. */
export function applyScale(
  root: HTMLElement,
  uiScale: unknown,
  room: PageRoom | null = roomOf(root),
): void {
  root.style.setProperty("zoom", String(shownScale(uiScale, room)));
}

/** Theme, zoom and focus mode of the document's root element. */
export function applyAppearance(
  root: HTMLElement,
  preferences: Appearance,
  prefersDark: () => boolean,
  room: PageRoom | null = roomOf(root),
): void {
  root.setAttribute("data-theme", shownTheme(preferences.theme, prefersDark));
  applyScale(root, preferences.uiScale, room);
  root.setAttribute("data-focus", preferences.focusMode ? "true" : "false");
}

export function systemPrefersDark(): boolean {
  return (
    typeof window.matchMedia === "function" &&
    window.matchMedia("(prefers-color-scheme: dark)").matches
  );
}

// The stored library is read only after the page's first frame may be out, so
// the look the author last had is kept where the first frame can read it at
// once: a copy, written whenever the stored preferences are applied; the
// stored preferences stay the truth.
const rememberedKey = "inkmeadow-appearance";

/** The look of a new document's preferences, for a start with nothing remembered. */
const defaultAppearance: Appearance = appearanceOf(defaultPreferences());

/** Only the look of `preferences`. */
function appearanceOf({ theme, uiScale, focusMode }: Appearance): Appearance {
  return { theme, uiScale, focusMode };
}

/** Keeps `appearance` for the next start's first frame; a storage that refuses it changes nothing. */
export function rememberAppearance(appearance: Appearance, storage?: Storage): void {
  const text = JSON.stringify({
    theme: appearance.theme,
    uiScale: appearance.uiScale ?? 1,
    focusMode: Boolean(appearance.focusMode),
  });
  try {
    const kept = storage ?? localStorage;
    if (kept.getItem(rememberedKey) !== text) kept.setItem(rememberedKey, text);
  } catch {
    // A full or unavailable storage: the next start shows the default look first.
  }
}

/** The look kept by `rememberAppearance`, each unreadable part as a new document has it. */
export function rememberedAppearance(storage?: Storage): Appearance {
  let kept: unknown;
  try {
    kept = JSON.parse((storage ?? localStorage).getItem(rememberedKey) ?? "null");
  } catch {
    kept = null;
  }
  if (typeof kept !== "object" || kept === null) return defaultAppearance;
  const { theme, uiScale, focusMode } = kept as Record<string, unknown>;
  return {
    theme: themePreferences.includes(theme as ThemePreference)
      ? (theme as ThemePreference)
      : defaultAppearance.theme,
    uiScale: soundScale(uiScale),
    focusMode: typeof focusMode === "boolean" ? focusMode : defaultAppearance.focusMode,
  };
}

/**
 * Gives the window the theme the page shows. The window paints its own
 * background in it at once (wherever the page has not painted yet) and opens
 * in it at the next start, long before the page's first frame. Outside the
 * desktop shell there is no window to tell.
 */
export function tellWindowTheme(theme: ShownTheme): void {
  if (!isDesktopShell()) return;
  void import("../../frame/window")
    .then((module) => module.getCurrentWindow().setTheme(theme))
    .catch((error: unknown) => {
      // Only the next start's first moment would show the older theme.
      console.warn(`the window did not take the theme: ${String(error)}`);
    });
}
