// The rich-text editor's extensions: the standard kit, block images (data URLs
// allowed, so pasted pictures stay inside the chapter), the bound on pictures
// pasted or dropped in, and the placeholder of an empty chapter.
import { mergeAttributes, Node, type Extensions } from "@tiptap/core";
import StarterKit from "@tiptap/starter-kit";
import { Placeholder } from "@tiptap/extensions";
import { PastedPictureBound } from "./pastedPictures";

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
});

/** `notify` shows the author the editor's notices. */
export function chapterEditorExtensions(notify: (text: string) => void = () => {}): Extensions {
  return [
    StarterKit.configure({ link: { openOnClick: false } }),
    ChapterImage,
    PastedPictureBound.configure({ notify }),
    Placeholder.configure({ placeholder: editorPlaceholder }),
  ];
}
