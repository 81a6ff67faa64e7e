// Keys that belong to the input method (the author's pinyin): its Escape drops
// the text being composed and its Enter commits it, so the page's own keys
// leave them alone.

/**
 * Whether the key event is the input method's: pressed while it composes,
 * or handled by it, which WebKitGTK reports with key code 229 (the composition
 * may already have ended when the page sees the key).
 */
export function isInputMethodKey(event: Pick<KeyboardEvent, "isComposing" | "keyCode">): boolean {
  return event.isComposing || event.keyCode === 229;
}
