/** The root's own shortcuts: Ctrl+S saves at once, Ctrl+Shift+F toggles focus mode. */
export type RootShortcut = "save" | "toggle-focus";

export function rootShortcutOf(
  event: Pick<KeyboardEvent, "ctrlKey" | "shiftKey" | "key">,
): RootShortcut | null {
  if (!event.ctrlKey) return null;
  const key = event.key.toLowerCase();
  if (key === "s") return "save";
  if (key === "f" && event.shiftKey) return "toggle-focus";
  return null;
}
