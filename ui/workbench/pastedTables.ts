// Tables that come into the chapter editor from outside, pasted or dropped.
// The editor has no tables: what a cell holds becomes paragraphs of the text.
// A cell of a spreadsheet or a web page holds its text bare, which the editor
// would run together with the next cell's (a whole table read as one
// paragraph, "姓名年龄沈砚28"); each cell is therefore made a block of its own
// first, and so is every other part of the table (a cell left inside a table
// row would be moved out before the table when the HTML is read again). A
// cell that holds paragraphs of its own keeps them as they are.
import { Extension } from "@tiptap/core";
import { Plugin } from "@tiptap/pm/state";

const tableTag = /<table[\s>]/i;
const tableParts = "table, caption, thead, tbody, tfoot, tr, td, th";

/** `html` with every part of its tables made a plain block; `html` itself without tables. */
function withCellsAsBlocks(html: string): string {
  if (!tableTag.test(html)) return html;
  // A template's content is inert: nothing in it is loaded or run.
  const template = document.createElement("template");
  template.innerHTML = html;
  const parts = Array.from(template.content.querySelectorAll(tableParts));
  if (parts.length === 0) return html;
  // Innermost first, so a table inside a cell is taken apart inside its block.
  for (const part of parts.reverse()) {
    const block = document.createElement("div");
    block.append(...Array.from(part.childNodes));
    part.replaceWith(block);
  }
  return template.innerHTML;
}

export const PastedTableCells = Extension.create({
  name: "pastedTableCells",
  addProseMirrorPlugins() {
    return [new Plugin({ props: { transformPastedHTML: (html) => withCellsAsBlocks(html) } })];
  },
});
