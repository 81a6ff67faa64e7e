// What the chapter workbench's first opening would otherwise do for the first
// time in the program, done ahead while the library is on the screen: the
// rich-text editor's code run once (an editor made with the chapter kit on a
// short text, then taken down: its schema, parser and view code are compiled
// then, not in the opening's task), the clock format of the editor's footer
// made (the web view loads the locale's calendar data for the first one), and
// the workbench the novel's card opens rendered twice to markup, without
// mounting it (no state kept, no effect run), which runs the workbench's own
// components and hooks for the first times; that markup is then laid out unseen
// and taken out again in the same task, so that the web view has styled the
// workbench's elements and shaped its text in its fonts once (selector
// matching, font lookups, glyphs). Nothing of it is shown or left in the page,
// and each step is a task of its own.
import type { ReactElement } from "react";
import { renderToStaticMarkup } from "react-dom/server.browser";
import { Editor } from "@tiptap/core";
import { formatClockTime } from "../textHelpers";
import { chapterEditorExtensions } from "./editorKit";

const sampleText = "<p>雾港的灯一盏盏亮起。</p><p><strong>她</strong>把信<em>折好</em>。</p>";

function runEditorOnce(): void {
  const editor = new Editor({
    extensions: chapterEditorExtensions(),
    content: sampleText,
    // As the chapter editor: its rules are in the workbench's style sheet.
    injectCSS: false,
  });
  editor.destroy();
}

/** Lays `markup` out in a box as large as the window, unseen, and takes it out. */
function layOutUnseen(markup: string): void {
  const box = document.createElement("div");
  box.setAttribute("aria-hidden", "true");
  box.inert = true;
  Object.assign(box.style, {
    position: "fixed",
    inset: "0",
    overflow: "hidden",
    visibility: "hidden",
    pointerEvents: "none",
    zIndex: "-1",
  });
  // React's own markup of the page's own records: text and attributes escaped.
  box.innerHTML = markup;
  document.body.append(box);
  box.getBoundingClientRect();
  box.remove();
}

let prepared = false;

/**
 * Runs the steps once per program, each in a task of its own, while
 * `wanted()` holds (the library is still on the screen). `page()` is the
 * screen the novel's card would open, or null when there is none to guess.
 */
export function prepareWorkbench(wanted: () => boolean, page: () => ReactElement | null): void {
  if (prepared) return;
  prepared = true;
  let markup = "";
  const renderPage = () => {
    const shown = page();
    markup = shown ? renderToStaticMarkup(shown) : "";
  };
  const steps: ReadonlyArray<() => void> = [
    runEditorOnce,
    () => formatClockTime(new Date().toISOString()),
    renderPage,
    // Once more: the second render runs the workbench's code as compiled
    // after the first, which the opening then finds.
    renderPage,
    () => {
      if (markup !== "") layOutUnseen(markup);
      markup = "";
    },
  ];
  const run = (index: number) => {
    if (index >= steps.length || !wanted()) return;
    steps[index]();
    setTimeout(() => run(index + 1), 0);
  };
  setTimeout(() => run(0), 0);
}
