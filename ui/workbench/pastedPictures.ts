// Pictures that come into the chapter editor from outside, pasted or dropped:
// one whose header declares more than `maxPicturePixels` is left out of what
// is inserted (the web view would decode it as soon as it is shown, and again
// each time the chapter opens), and the author is told. A picture already in
// a chapter is never taken out of it (the editor shows one over the bound as a
// notice instead, editorKit.ts), and one moved within the editor is not parsed
// again.
import { Extension } from "@tiptap/core";
import { Plugin } from "@tiptap/pm/state";
import { dataUrlDeclaresTooManyPixels } from "../../io/imageSize";

export const pictureRefusedMessage = "粘贴或拖入的图片超过 1 亿像素，未插入。";
/** Stands in the editor for a picture of the chapter that declares too many pixels. */
export const pictureWithheldMessage = "此处图片超过 1 亿像素，未显示。";

/** `html` without its pictures that declare too many pixels; `html` itself when it has none. */
function withoutOversizedPictures(html: string): string {
  // A template's content is inert: nothing in it is loaded or decoded.
  const template = document.createElement("template");
  template.innerHTML = html;
  const refused = Array.from(template.content.querySelectorAll("img")).filter((image) =>
    dataUrlDeclaresTooManyPixels(image.getAttribute("src") ?? ""),
  );
  if (refused.length === 0) return html;
  for (const image of refused) image.remove();
  return template.innerHTML;
}

/** The bound on pasted and dropped pictures; `notify` shows the author a notice. */
export const PastedPictureBound = Extension.create<{ notify: (text: string) => void }>({
  name: "pastedPictureBound",
  addProseMirrorPlugins() {
    const { notify } = this.options;
    // Whether the paste being handled had pictures left out: when nothing is
    // left of it, it leaves the selection as it was rather than replace it
    // with nothing.
    let refused = false;
    return [
      new Plugin({
        props: {
          transformPastedHTML: (html) => {
            const kept = withoutOversizedPictures(html);
            refused = kept !== html;
            if (refused) notify(pictureRefusedMessage);
            return kept;
          },
          handlePaste: (_view, _event, slice) => {
            const nothingLeft = refused && slice.content.size === 0;
            refused = false;
            return nothingLeft;
          },
        },
      }),
    ];
  },
});
