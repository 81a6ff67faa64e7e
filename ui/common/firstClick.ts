import type { MouseEvent } from "react";

/**
 * A click handler that leaves out the second click of a double click. A
 * button that takes the place of another as the first click changes the page
 * (停止生成 for 生成策划, 打开章节 for 取消) would otherwise take the second
 * click as a press of its own.
 */
export const onFirstClick =
  (action: () => void) =>
  (event: MouseEvent): void => {
    if (event.detail < 2) action();
  };
