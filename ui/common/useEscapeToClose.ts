// Escape closes the dialog on top. Dialogs register while they are shown; only
// the newest one open answers the key, so Escape in a window opened over
// another closes that one alone. The key is taken before any other listener
// of the page sees it (a capture listener on the window): the workbench's
// Escape, which stops a running generation, is left for when no dialog is open.
import { useEffect, useRef } from "react";
import { isInputMethodKey } from "./inputMethodKey";

type Closer = { close: () => void };

const open: Closer[] = [];

function onKeyDown(event: KeyboardEvent) {
  if (event.key !== "Escape" || event.defaultPrevented || isInputMethodKey(event)) return;
  const top = open[open.length - 1];
  if (!top) return;
  event.preventDefault();
  event.stopPropagation();
  top.close();
}

/**
 * While the dialog is shown, Escape calls `onClose` when it is the newest one
 * open. A dialog that may not close now (it is busy) ignores the call: the key
 * is still its own, and never closes a dialog under it.
 */
export function useEscapeToClose(onClose: () => void): void {
  const latest = useRef(onClose);
  latest.current = onClose;
  useEffect(() => {
    const closer: Closer = { close: () => latest.current() };
    if (open.length === 0) window.addEventListener("keydown", onKeyDown, true);
    open.push(closer);
    return () => {
      open.splice(open.indexOf(closer), 1);
      if (open.length === 0) window.removeEventListener("keydown", onKeyDown, true);
    };
  }, []);
}
