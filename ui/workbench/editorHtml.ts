// The editor's HTML, serialised one top-level block at a time. Documents are
// persistent: a key press replaces only the block it changed, so every other
// block's HTML is taken from the cache and a long chapter costs one paragraph
// per key. The result is the same text as the editor's own `getHTML()`,
// which serialises the blocks one after another into one container.
import type { Editor } from "@tiptap/core";
import { DOMSerializer, type Node as ProseMirrorNode } from "@tiptap/pm/model";

const blockHtml = new WeakMap<ProseMirrorNode, string>();

export function serializeEditorHtml(editor: Editor): string {
  return serializeDocumentHtml(editor.state.doc);
}

/** The HTML of an editor document, also of an editor since destroyed. */
export function serializeDocumentHtml(doc: ProseMirrorNode): string {
  const serializer = DOMSerializer.fromSchema(doc.type.schema);
  let container: HTMLElement | null = null;
  let html = "";
  doc.forEach((block) => {
    let piece = blockHtml.get(block);
    if (piece === undefined) {
      container ??= document.implementation.createHTMLDocument().createElement("div");
      container.replaceChildren(serializer.serializeNode(block));
      piece = container.innerHTML;
      blockHtml.set(block, piece);
    }
    html += piece;
  });
  return html;
}
