// A modal dialog keeps the keyboard and the pointer to itself: while it is
// shown, everything else of the page (the side navigation, the library, the
// page behind the backdrop) is inert, so Tab cannot leave the dialog and a
// click cannot reach what lies under it. Once it closes, the focus goes back
// to where it was when the dialog opened.
import { useLayoutEffect, type RefObject } from "react";
import { watchedValue } from "./watchedValue";

// How many modal dialogs are shown, for what must not take the page from
// under one (the move to the next queued task's chapter).
const dialogsOpen = watchedValue(0);

/** True while a modal dialog is shown. */
export function modalDialogOpen(): boolean {
  return dialogsOpen.get() > 0;
}

/** Calls `watcher` whenever a modal dialog opens or closes; answers its removal. */
export const watchModalDialogs = dialogsOpen.watch;

/**
 * Makes every element outside `backdrop` inert: the siblings of the backdrop
 * and of each of its ancestors up to the body, but the window's own buttons
 * (see makeInert). Elements that were inert already are left as they are,
 * and keep it, and so is another dialog shown at once (a backdrop marked
 * `data-modal`): the version compare window opens over the versions window,
 * and each would make the other inert. Answers the step that undoes this as
 * the dialog goes: the element that had the focus before it takes it back,
 * if it is still on the page.
 */
export function makePageInert(backdrop: HTMLElement | null): () => void {
  const focused = document.activeElement;
  const made: Element[] = [];
  dialogsOpen.set(dialogsOpen.get() + 1);
  for (let node = backdrop; node && node !== document.body; node = node.parentElement) {
    const parent: HTMLElement | null = node.parentElement;
    if (!parent) break;
    for (const sibling of Array.from(parent.children)) {
      if (sibling !== node) makeInert(sibling, made);
    }
  }
  return () => {
    dialogsOpen.set(dialogsOpen.get() - 1);
    for (const element of made) element.removeAttribute("inert");
    if (focused instanceof HTMLElement && focused !== document.body && focused.isConnected)
      focused.focus({ preventScroll: true });
  };
}

/**
 * Makes `element` inert, and notes it in `made`; when it holds the window's
 * own buttons (minimise, maximise, close: `data-window-control`), each of its
 * parts but those, which a dialog never takes from the author.
 */
function makeInert(element: Element, made: Element[]): void {
  if (["inert", "data-modal", "data-window-control"].some((name) => element.hasAttribute(name)))
    return;
  if (element.querySelector("[data-window-control]")) {
    for (const child of Array.from(element.children)) makeInert(child, made);
    return;
  }
  element.setAttribute("inert", "");
  made.push(element);
}

/** `makePageInert` for the dialog of `backdrop` while the calling component is shown. */
export function useInertPage(backdrop: RefObject<HTMLElement | null>): void {
  useLayoutEffect(() => makePageInert(backdrop.current), [backdrop]);
}
