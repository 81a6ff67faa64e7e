// Typing in the chapter workbench: one key press in a 30,000-character
// chapter, from the editor's transaction to everything it re-renders (the
// editor holds the text), and a key with the hand-over of the text to the
// root that follows a pause (the workbench rendered again).
// Run with: npx vitest bench --run bench/chapterTyping.bench.tsx
// (add --outputJson FILE to read the median, which the table does not show).
// Goal: median under 16 ms per key, hand-over included.
import { act, render } from "@testing-library/react";
import type { Editor } from "@tiptap/core";
import { bench, describe } from "vitest";
import { makeChapter, prose } from "../engine/testing/novelFixture";
import { WorkbenchHarness, type HarnessHandle } from "../ui/workbench/testing/WorkbenchHarness";
import { workspaceWith } from "../ui/workbench/testing/workspaceFixture";
import { flushLiveEdits } from "../ui/root/liveEdits";

const PARAGRAPHS = 150;
const PARAGRAPH_LENGTH = 200;

function chapterHtml(): string {
  let html = "";
  for (let i = 0; i < PARAGRAPHS; i += 1) html += `<p>${prose(PARAGRAPH_LENGTH, i)}</p>`;
  return html;
}

let editor: Editor | null = null;
const alphabet = "雾港灯塔潮声旧信";
let keys = 0;

function setUp() {
  const handle: { current: HarnessHandle | null } = { current: null };
  const others = Array.from({ length: 40 }, (_, i) =>
    makeChapter(i + 2, { content: `<p>${prose(3000, i)}</p>` }),
  );
  const workspace = workspaceWith([makeChapter(1, { content: chapterHtml() }), ...others]);
  render(<WorkbenchHarness initial={workspace} handle={handle} />);
  const dom = document.querySelector(".chapter-editor .ProseMirror") as HTMLElement & {
    editor: Editor;
  };
  editor = dom.editor;
  const tab = Array.from(document.querySelectorAll("[role=tab]")).find(
    (item) => item.textContent === "正文",
  ) as HTMLElement;
  act(() => tab.click());
}

function typeKey() {
  const instance = editor as Editor;
  const at = instance.state.doc.content.size - 1;
  instance.view.dispatch(instance.state.tr.insertText(alphabet[keys++ % alphabet.length], at));
}

describe("chapter workbench typing", () => {
  const options = { setup: () => (editor ? undefined : setUp()), iterations: 200, time: 0 };
  bench("one key in a 30,000-character chapter", () => act(typeKey), options);
  bench(
    "one key and the hand-over after it",
    () =>
      act(() => {
        typeKey();
        flushLiveEdits();
      }),
    options,
  );
});
