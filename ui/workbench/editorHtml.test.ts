import { afterEach, describe, expect, it } from "vitest";
import { Editor } from "@tiptap/core";
import { chapterEditorExtensions } from "./editorKit";
import { serializeEditorHtml } from "./editorHtml";

let editor: Editor | null = null;

afterEach(() => {
  editor?.destroy();
  editor = null;
});

const rich =
  "<h2>第一节</h2><p>他说：<strong>快走</strong>，<em>别回头</em> &amp; <s>不</s><u>要</u><code>x&lt;y</code></p>" +
  '<p>上<br>下 <a href="https://example.com/a?b=1&amp;c=2">链接</a></p>' +
  "<blockquote><p>引文</p></blockquote><ul><li><p>一</p></li><li><p>二</p></li></ul>" +
  '<ol start="3"><li><p>三</p></li></ol><pre><code>let a = 1;</code></pre><hr>' +
  '<img src="data:image/png;base64,iVBORw0KGgo=" alt="图"><p></p>';

describe("serializeEditorHtml", () => {
  it.each([
    ["a rich chapter", rich],
    ["an empty chapter", ""],
    ["plain paragraphs", "<p>甲</p><p>乙</p>"],
  ])("equals the editor's own HTML for %s, before and after an edit", (_, content) => {
    editor = new Editor({ extensions: chapterEditorExtensions(), content });
    expect(serializeEditorHtml(editor)).toBe(editor.getHTML());
    editor.commands.insertContentAt(1, "新");
    expect(serializeEditorHtml(editor)).toBe(editor.getHTML());
    editor.commands.setContent("<p>全新</p>", { emitUpdate: false });
    expect(serializeEditorHtml(editor)).toBe(editor.getHTML());
  });
});
