// The one HTML sanitiser of the program. Every piece of HTML that comes from
// outside (an imported document, a package, a restored chapter) or that is
// embedded in a page the author opens elsewhere (the phone-reading page) goes
// through it. It keeps what the chapter editor can hold (its elements, their
// attributes and the URL schemes the editor accepts) and what an imported book
// carries beside it: a paragraph's or heading's alignment, footnote markers
// and the footnotes they point at. All else is dropped, the text of dropped
// wrappers kept. Parsing happens in an inert document (the DOM parser's),
// never in the live page, so no handler, image load or style of the input can
// run while it is cleaned.
import createDOMPurify, { type Config, type DOMPurify } from "dompurify";

/** Elements the editor writes or reads (bold, italic and strike have two or three spellings). */
export const EDITOR_ELEMENTS: readonly string[] = [
  "p",
  "br",
  "h1",
  "h2",
  "h3",
  "h4",
  "h5",
  "h6",
  "blockquote",
  "pre",
  "code",
  "ul",
  "ol",
  "li",
  "hr",
  "strong",
  "b",
  "em",
  "i",
  "u",
  "s",
  "del",
  "strike",
  "a",
  "img",
];

/** Imported markup kept beside the editor's: the footnote marker of a DOCX. */
const IMPORTED_ELEMENTS: readonly string[] = ["sup"];

/** Attributes of the editor's nodes and marks, each checked per element below. */
const EDITOR_ATTRIBUTES: readonly string[] = [
  "href",
  "target",
  "rel",
  "src",
  "alt",
  "title",
  "start",
  "type",
  "class",
  "style",
  "data-footnote",
  "data-footnote-id",
];

/** Blocks whose alignment an imported book may set (as a style of text-align alone). */
const ALIGNED = ["p", "h1", "h2", "h3", "h4", "h5", "h6", "li", "blockquote"];

const ATTRIBUTES_BY_ELEMENT: Record<string, ReadonlySet<string>> = {
  ...Object.fromEntries(ALIGNED.map((name) => [name, new Set(["style"])])),
  a: new Set(["href", "target", "rel"]),
  img: new Set(["src", "alt", "title"]),
  ol: new Set(["start", "type"]),
  code: new Set(["class"]),
  // A footnote marker names its footnote; the footnote's list item carries the same id.
  sup: new Set(["data-footnote"]),
  li: new Set(["style", "data-footnote-id"]),
};

/** The link schemes of the editor; a scheme-less (relative) reference is kept too. */
const LINK_SCHEMES = [
  "http",
  "https",
  "ftp",
  "ftps",
  "mailto",
  "tel",
  "callto",
  "sms",
  "cid",
  "xmpp",
];
const SAFE_LINK = new RegExp(
  `^(?:(?:${LINK_SCHEMES.join("|")}):|[^a-z]|[a-z0-9+.\\-]+(?:[^a-z+.\\-:]|$))`,
  "i",
);
/** Pictures the editor keeps: web addresses and embedded raster or vector images. */
const SAFE_IMAGE = /^(?:https?:|data:image\/(?:png|jpeg|jpg|gif|webp|bmp|avif|svg\+xml)[;,])/i;
const LANGUAGE_CLASS = /^language-[A-Za-z0-9_+#.-]{1,40}$/;
const ORDERED_LIST_TYPES = new Set(["1", "a", "A", "i", "I"]);
/** A style of nothing but text-align declarations; the last one counts, as in a browser. */
const ALIGNMENT_ONLY = /^\s*(?:text-align\s*:\s*(?:left|right|center|justify)\s*(?:;\s*|$))+$/i;
const FOOTNOTE_ID = /^[A-Za-z0-9_.:-]{1,64}$/;
/** Characters a browser ignores inside a URL, which would hide a scheme. */
const URL_NOISE = /[\u0000-\u0020\u007f-\u00a0\u1680\u180e\u2000-\u2029\u205f\u3000\ufeff]/g;

const CONFIG: Config = {
  ALLOWED_TAGS: [...EDITOR_ELEMENTS, ...IMPORTED_ELEMENTS],
  ALLOWED_ATTR: [...EDITOR_ATTRIBUTES],
  ALLOW_DATA_ATTR: false,
  ALLOW_ARIA_ATTR: false,
  ALLOW_UNKNOWN_PROTOCOLS: false,
  // Every URL is judged by its element's own rule in keepAttribute, which runs
  // first; DOMPurify's own URL check then lets what it kept through.
  ALLOWED_URI_REGEXP: /^/,
  ADD_DATA_URI_TAGS: ["img"],
  KEEP_CONTENT: true,
  WHOLE_DOCUMENT: false,
  SAFE_FOR_TEMPLATES: false,
  RETURN_TRUSTED_TYPE: false,
};

function keepAttribute(element: string, name: string, value: string): string | null {
  if (!ATTRIBUTES_BY_ELEMENT[element]?.has(name)) return null;
  const compact = value.replace(URL_NOISE, "");
  switch (name) {
    case "href":
      return compact && SAFE_LINK.test(compact) ? value.trim() : null;
    case "src":
      return SAFE_IMAGE.test(compact) ? value.trim() : null;
    case "target":
      return value === "_blank" ? value : null;
    case "rel":
      return null; // rewritten below for links that open a new window
    case "class":
      return LANGUAGE_CLASS.test(value.trim()) ? value.trim() : null;
    case "start":
      return /^-?\d{1,9}$/.test(value.trim()) ? value.trim() : null;
    case "type":
      return ORDERED_LIST_TYPES.has(value) ? value : null;
    case "style": {
      if (!ALIGNMENT_ONLY.test(value)) return null;
      const alignments = value.toLowerCase().match(/left|right|center|justify/g)!;
      return `text-align: ${alignments[alignments.length - 1]}`;
    }
    case "data-footnote":
    case "data-footnote-id":
      return FOOTNOTE_ID.test(value.trim()) ? value.trim() : null;
    default:
      return value;
  }
}

function createPurifier(): DOMPurify {
  const purifier = createDOMPurify(window);
  purifier.addHook("uponSanitizeAttribute", (node, data) => {
    const kept = keepAttribute(node.nodeName.toLowerCase(), data.attrName, data.attrValue);
    if (kept === null) data.keepAttr = false;
    else data.attrValue = kept;
  });
  purifier.addHook("afterSanitizeAttributes", (node) => {
    const name = node.nodeName.toLowerCase();
    if (name === "a" && node.getAttribute("target") === "_blank") {
      node.setAttribute("rel", "noopener noreferrer nofollow");
    }
    // A picture whose source was refused shows nothing but a broken frame.
    if (name === "img" && !node.hasAttribute("src")) node.remove();
  });
  return purifier;
}

let purifier: DOMPurify | undefined;

/**
 * Chapter HTML cleaned to the editor's schema: the elements, attributes and
 * URL schemes the editor holds; scripts, handlers, styles, frames, forms and
 * everything else removed.
 */
export function sanitizeHtml(html: string): string {
  purifier ??= createPurifier();
  return purifier.sanitize(html, CONFIG) as string;
}
