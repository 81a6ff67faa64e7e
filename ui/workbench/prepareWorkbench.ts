// What the chapter workbench's first opening would otherwise do for the first
// time in the program, done ahead while the library is on the screen: the
// rich-text editor's code run once (an editor made with the chapter kit on a
// short text, then taken down: its schema, parser and view code are compiled
// then, not in the opening's task) and the clock format of the editor's footer
// made (the web view loads the locale's calendar data for the first one).
// Nothing of it is shown, and each step is a task of its own.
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

const steps: ReadonlyArray<() => void> = [
  runEditorOnce,
  () => formatClockTime(new Date().toISOString()),
];

let prepared = false;

/**
 * Runs the steps once per program, each in a task of its own, while
 * `wanted()` holds (the library is still on the screen).
 */
export function prepareWorkbench(wanted: () => boolean): void {
  if (prepared) return;
  prepared = true;
  const run = (index: number) => {
    if (index >= steps.length || !wanted()) return;
    steps[index]();
    setTimeout(() => run(index + 1), 0);
  };
  setTimeout(() => run(0), 0);
}
