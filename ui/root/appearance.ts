import type { Preferences } from "../../store/workspace/types";

/** Theme, zoom and focus mode of the document's root element. */
export function applyAppearance(
  root: HTMLElement,
  preferences: Pick<Preferences, "theme" | "uiScale" | "focusMode">,
  prefersDark: () => boolean,
): void {
  const dark = preferences.theme === "dark" || (preferences.theme === "system" && prefersDark());
  root.setAttribute("data-theme", dark ? "dark" : "light");
  root.style.setProperty("zoom", String(preferences.uiScale ?? 1));
  root.setAttribute("data-focus", preferences.focusMode ? "true" : "false");
}

export function systemPrefersDark(): boolean {
  return (
    typeof window.matchMedia === "function" &&
    window.matchMedia("(prefers-color-scheme: dark)").matches
  );
}
