// The rich-text editor as the writing engine sees it: HTML in and out, the
// current selection, and plain-text replacement of a range.
import type { Editor, JSONContent } from "@tiptap/core";
import type { EditorSelection, WorkbenchEditor } from "../../engine/workbench";
import { serializeEditorHtml } from "./editorHtml";

function usable(editor: Editor | null): editor is Editor {
  return editor !== null && !editor.isDestroyed;
}

/** Plain text as editor content: one paragraph per line when the text has several. */
function textContent(text: string): JSONContent | JSONContent[] {
  const lines = text.split(/\r?\n/);
  if (lines.length === 1) return { type: "text", text };
  return lines.map((line) =>
    line === ""
      ? { type: "paragraph" }
      : { type: "paragraph", content: [{ type: "text", text: line }] },
  );
}

/** `onSet` hears every HTML the engine puts into the editor. */
export function editorAdapter(
  get: () => Editor | null,
  onSet: (html: string) => void = () => {},
): WorkbenchEditor {
  return {
    isAvailable: () => usable(get()),
    getHtml: () => {
      const editor = get();
      return usable(editor) ? serializeEditorHtml(editor) : "";
    },
    setHtml: (html) => {
      const editor = get();
      if (!usable(editor)) return;
      try {
        editor.commands.setContent(html, { emitUpdate: false });
        onSet(serializeEditorHtml(editor));
      } catch {
        // A destroyed view refuses the change; the stored text stays the truth.
      }
    },
    isValidRange: (from, to) => {
      const editor = get();
      return usable(editor) && from >= 0 && to > from && to <= editor.state.doc.content.size;
    },
    replaceRange: (from, to, text) => {
      const editor = get();
      if (!usable(editor)) return;
      editor.chain().insertContentAt({ from, to }, textContent(text)).run();
      onSet(serializeEditorHtml(editor));
    },
  };
}

/** The editor's non-empty selection, its text with a line feed between blocks. */
export function editorSelection(editor: Editor | null): EditorSelection | null {
  if (!usable(editor)) return null;
  const { from, to } = editor.state.selection;
  if (to <= from) return null;
  const text = editor.state.doc.textBetween(from, to, "\n");
  return text === "" ? null : { from, to, text };
}

/** The editor's plain text with one line per block, for the one-click layout. */
export function editorPlainText(editor: Editor | null, fallbackHtml: string): string {
  if (usable(editor)) return editor.getText({ blockSeparator: "\n" });
  return new DOMParser().parseFromString(fallbackHtml, "text/html").body.textContent ?? "";
}
