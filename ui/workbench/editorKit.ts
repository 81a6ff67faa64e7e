// The rich-text editor's extensions: the standard kit, block images (data URLs
// allowed, so pasted pictures stay inside the chapter), the bound on pictures
// pasted or dropped in, table cells pasted in kept apart, and the placeholder
// of an empty chapter.
import { mergeAttributes, Node, type Extensions } from "@tiptap/core";
import StarterKit from "@tiptap/starter-kit";
import { Placeholder } from "@tiptap/extensions";
import { dataUrlDeclaresTooManyPixels } from "../../io/imageSize";
import { PastedPictureBound, pictureWithheldMessage } from "./pastedPictures";
import { PastedTableCells } from "./pastedTables";

export const editorPlaceholder = "从这里开始写下这一章……";

/** Only these sources become images; anything else is dropped when parsed. */
const safeImageSource = /^(https?:|data:image\/)/i;

export const ChapterImage = Node.create({
  name: "image",
  group: "block",
  draggable: true,
  atom: true,
  addAttributes() {
    return {
      src: { default: null },
      alt: { default: null },
      title: { default: null },
    };
  },
  parseHTML() {
    return [
      {
        tag: "img[src]",
        getAttrs: (element) =>
          safeImageSource.test(element.getAttribute("src") ?? "") ? null : false,
      },
    ];
  },
  renderHTML({ HTMLAttributes }) {
    return ["img", mergeAttributes(HTMLAttributes)];
  },
  // What the editor shows: a picture that declares more than the bound (one a
  // restored backup or an imported package brought in, in a form the import's
  // check could not read) stands as a notice, never decoded; the chapter's
  // HTML keeps it as it is.
  addNodeView() {
    return ({ node }) => {
      const src = String(node.attrs.src ?? "");
      if (dataUrlDeclaresTooManyPixels(src)) {
        const notice = document.createElement("div");
        notice.className = "chapter-picture-withheld";
        notice.textContent = pictureWithheldMessage;
        return { dom: notice };
      }
      const image = document.createElement("img");
      for (const name of ["src", "alt", "title"]) {
        const value: unknown = node.attrs[name];
        if (value !== null && value !== undefined) image.setAttribute(name, String(value));
      }
      return { dom: image };
    };
  },
});

/** `notify` shows the author the editor's notices. */
export function chapterEditorExtensions(notify: (text: string) => void = () => {}): Extensions {
  return [
    StarterKit.configure({ link: { openOnClick: false } }),
    ChapterImage,
    PastedPictureBound.configure({ notify }),
    PastedTableCells,
    Placeholder.configure({ placeholder: editorPlaceholder }),
  ];
}
