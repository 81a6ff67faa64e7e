import type { MouseEvent } from "react";

/**
 * A click handler that leaves out the second click of a double click: the
 * first click may change what the button under the pointer does (停止生成
 * takes the place of 生成策划, 打开章节 that of 取消, and 删除供应商 then
 * names the next provider), or that repeats it (新增供应商 would add two).
 */
export const onFirstClick =
  (action: () => void) =>
  (event: MouseEvent): void => {
    if (event.detail < 2) action();
  };

/**
 * Leaves out the rest of a double click whose first click has just replaced
 * the page under the pointer (a library card opens its novel): the second
 * click would land on whatever the new page shows there, such as 同步进展,
 * which sends the chapter to the model. The rest is every click counted as
 * part of it, until the mouse is pressed anew: the opened page may hold the
 * thread for longer than any fixed wait while the second click queues.
 */
export function dropRestOfDoubleClick(): void {
  const drop = (event: globalThis.MouseEvent) => {
    if (event.detail < 2) return;
    event.preventDefault();
    event.stopPropagation();
  };
  const pressed = (event: globalThis.MouseEvent) => {
    if (event.detail >= 2) return;
    document.removeEventListener("click", drop, true);
    document.removeEventListener("mousedown", pressed, true);
  };
  document.addEventListener("click", drop, true);
  document.addEventListener("mousedown", pressed, true);
}

/**
 * A click handler for a control that opens another page in place of this one
 * (a library card, a search hit, a volume's chapter): it opens once, and the
 * second click of a double click reaches nothing the opened page shows under
 * the pointer (a search hit lies where the chapter shows 续写).
 */
export const onOpeningClick =
  (open: () => void) =>
  (event: MouseEvent): void => {
    if (event.detail > 1) return;
    dropRestOfDoubleClick();
    open();
  };
