// A small XML reader for the parts of DOCX and EPUB archives. It needs no
// document object model, so it runs off the page in the import's worker, and
// it reads only what these formats use: elements, attributes, namespaces,
// text, CDATA and character references. Entities other than the five that XML
// predefines are never defined (a document type declaration that declares one
// is refused before reading), so no reference can expand into more than one
// character. Nesting is bounded, and walking never recurses.
import { richDocumentMessages, xmlSyntaxMessages } from "./importMessages";

export interface XmlAttribute {
  name: string;
  localName: string;
  namespaceURI: string | null;
  value: string;
}

export class XmlElement {
  /** Child elements in order. */
  readonly children: XmlElement[] = [];
  /** Child elements and texts in order. */
  readonly content: Array<XmlElement | string> = [];

  constructor(
    readonly tagName: string,
    readonly localName: string,
    readonly namespaceURI: string | null,
    readonly attributes: readonly XmlAttribute[],
  ) {}

  /** The texts of the element and all its descendants, in order. */
  get textContent(): string {
    let text = "";
    const stack: Array<XmlElement | string> = [this];
    while (stack.length > 0) {
      const node = stack.pop()!;
      if (typeof node === "string") text += node;
      else
        for (let index = node.content.length - 1; index >= 0; index -= 1)
          stack.push(node.content[index]);
    }
    return text;
  }

  getAttribute(name: string): string | null {
    return this.attributes.find((attribute) => attribute.name === name)?.value ?? null;
  }

  getAttributeNS(namespaceURI: string | null, localName: string): string | null {
    return (
      this.attributes.find(
        (attribute) => attribute.namespaceURI === namespaceURI && attribute.localName === localName,
      )?.value ?? null
    );
  }
}

export class XmlDocument {
  constructor(readonly documentElement: XmlElement) {}

  get children(): XmlElement[] {
    return [this.documentElement];
  }
}

/** Deeper XML is refused: no real document comes near it. */
export const maxXmlDepth = 2000;

/**
 * More elements held at once are refused: each is an object of a few hundred
 * bytes, and a real part holds far fewer (a book's footnotes some tens of
 * thousands, its longest paragraph a few hundred).
 */
export const maxXmlElements = 1_000_000;

export interface XmlReadOptions {
  /** Elements whose subtree is read but not kept (decided when the element opens). */
  drop?: (element: XmlElement) => boolean;
  /**
   * Elements handed to `taken` once they close instead of being kept in the
   * tree (decided when the element opens, with its open ancestors), so that a
   * long document is held a piece at a time.
   */
  take?: (element: XmlElement, ancestors: readonly XmlElement[]) => boolean;
  taken?: (element: XmlElement) => void;
  /**
   * Whether what lies outside the taken elements is kept as the answer's tree
   * (yes unless said). A reader that wants only the taken elements holds no
   * more than one of them and the open elements around it, however many
   * elements lie outside them.
   */
  keepTree?: boolean;
}

/**
 * An entity declaration, which only a document type declaration can hold.
 * Neither format needs one; a few hundred bytes of them would stand for
 * gigabytes of text.
 */
const entityDeclaration = /<!ENTITY/i;

const xmlNamespace = "http://www.w3.org/XML/1998/namespace";
const xmlnsNamespace = "http://www.w3.org/2000/xmlns/";

const startTag = /<([^\s/>]+)/y;
const attributePattern = /\s*([^\s=/>]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/y;
const tagEnd = /\s*(\/?)>/y;
const endTag = /<\/([^\s>]+)\s*>/y;

const predefined: Record<string, string> = { lt: "<", gt: ">", amp: "&", quot: '"', apos: "'" };
const reference = /&([^;&\s]*);?/g;

class XmlSyntaxError extends Error {}

function codePointText(code: number): string {
  const valid =
    code === 0x9 ||
    code === 0xa ||
    code === 0xd ||
    (code >= 0x20 && code <= 0xd7ff) ||
    (code >= 0xe000 && code <= 0xfffd) ||
    (code >= 0x10000 && code <= 0x10ffff);
  return valid ? String.fromCodePoint(code) : "\ufffd";
}

/**
 * A reference or a tag's name as an error text shows it: its first characters
 * only, since in a file from outside either may run on for megabytes.
 */
function shown(text: string): string {
  // 64 code units hold at least 32 code points, so the 24 kept never end in half a pair.
  const head = Array.from(text.slice(0, 64)).slice(0, 24).join("");
  return head.length < text.length ? `${head}…` : head;
}

/** Text with its references replaced; a reference to a character XML forbids becomes U+FFFD. */
function decodeReferences(text: string): string {
  if (!text.includes("&")) return text;
  return text.replace(reference, (whole, name: string) => {
    if (!whole.endsWith(";"))
      throw new XmlSyntaxError(xmlSyntaxMessages.unterminatedReference(shown(whole)));
    if (Object.hasOwn(predefined, name)) return predefined[name];
    const numeric = /^#(?:x([0-9a-fA-F]{1,8})|([0-9]{1,10}))$/.exec(name);
    if (!numeric) throw new XmlSyntaxError(xmlSyntaxMessages.undefinedEntity(shown(name)));
    return codePointText(numeric[1] ? parseInt(numeric[1], 16) : Number(numeric[2]));
  });
}

function splitName(name: string): [prefix: string, localName: string] {
  const colon = name.indexOf(":");
  return colon === -1 ? ["", name] : [name.slice(0, colon), name.slice(colon + 1)];
}

interface OpenElement {
  element: XmlElement;
  /** The prefixes it declares ("" for the default namespace), out of scope once it closes. */
  declared: string[];
  dropped: boolean;
  taken: boolean;
}

/** Index just past the document type declaration that starts at `start`. */
function skipDoctype(text: string, start: number): number {
  let quote = "";
  let inSubset = false;
  for (let index = start + 9; index < text.length; index += 1) {
    const char = text[index];
    if (quote) {
      if (char === quote) quote = "";
    } else if (char === '"' || char === "'") quote = char;
    else if (char === "[") inSubset = true;
    else if (char === "]") inSubset = false;
    else if (char === ">" && !inSubset) return index + 1;
  }
  throw new XmlSyntaxError(xmlSyntaxMessages.unterminatedDoctype);
}

function expectEnd(text: string, from: number, terminator: string, unterminated: string): number {
  const end = text.indexOf(terminator, from);
  if (end === -1) throw new XmlSyntaxError(unterminated);
  return end;
}

/**
 * Reads a whole XML part. `part` names it in error texts. Elements taken by
 * `options.take` are not part of the answer's tree.
 */
export function readXml(source: string, part: string, options: XmlReadOptions = {}): XmlDocument {
  if (entityDeclaration.test(source))
    throw new Error(richDocumentMessages.entityDeclarations(part));
  try {
    return readTree(source, options, part);
  } catch (error) {
    if (error instanceof XmlSyntaxError)
      throw new Error(richDocumentMessages.xmlError(part, error.message));
    throw error;
  }
}

function readTree(source: string, options: XmlReadOptions, part: string): XmlDocument {
  const text = source.includes("\r") ? source.replace(/\r\n?/g, "\n") : source;
  const stack: OpenElement[] = [];
  const ancestors: XmlElement[] = [];
  let root: XmlElement | null = null;
  /** The element being read for `options.taken`; none is taken inside it. */
  let takenOpen: OpenElement | null = null;
  /**
   * The namespaces of each prefix in scope, the innermost last. Each
   * declaration is held once, not copied into every element it holds for:
   * a document of many declarations and deep nesting stays small.
   */
  const scopes = new Map<string, string[]>([["xml", [xmlNamespace]]]);
  const namespaceOf = (prefix: string) => scopes.get(prefix)?.at(-1);
  let index = text.charCodeAt(0) === 0xfeff ? 1 : 0;
  const keepTree = options.keepTree ?? true;
  /** Whether what opens or is read now is kept: inside a taken element, or in a tree kept whole. */
  const keeping = () => keepTree || takenOpen !== null;
  /** Elements held in the tree, and in the taken element being read (each with the root). */
  let held = 1;
  let heldInTaken = 0;

  const addText = (value: string) => {
    const top = stack[stack.length - 1];
    if (!top) {
      if (value.trim() !== "") throw new XmlSyntaxError(xmlSyntaxMessages.textOutsideRoot);
      return;
    }
    if (!top.dropped && value !== "" && keeping()) top.element.content.push(value);
  };

  while (index < text.length) {
    const open = text.indexOf("<", index);
    if (open === -1) {
      addText(decodeReferences(text.slice(index)));
      break;
    }
    if (open > index) addText(decodeReferences(text.slice(index, open)));
    index = open;
    if (text.startsWith("<?", index)) {
      index = expectEnd(text, index + 2, "?>", xmlSyntaxMessages.unterminatedInstruction) + 2;
    } else if (text.startsWith("<!--", index)) {
      index = expectEnd(text, index + 4, "-->", xmlSyntaxMessages.unterminatedComment) + 3;
    } else if (text.startsWith("<![CDATA[", index)) {
      const end = expectEnd(text, index + 9, "]]>", xmlSyntaxMessages.unterminatedCdata);
      addText(text.slice(index + 9, end));
      index = end + 3;
    } else if (text.startsWith("<!DOCTYPE", index)) {
      if (root) throw new XmlSyntaxError(xmlSyntaxMessages.doctypeAfterRoot);
      index = skipDoctype(text, index);
    } else if (text.startsWith("</", index)) {
      endTag.lastIndex = index;
      const match = endTag.exec(text);
      const top = stack.pop();
      if (!match || !top || match[1] !== top.element.tagName)
        throw new XmlSyntaxError(
          top
            ? xmlSyntaxMessages.endTagMismatch(shown(top.element.tagName))
            : xmlSyntaxMessages.endTagWithoutStart,
        );
      ancestors.pop();
      index = endTag.lastIndex;
      close(top);
    } else {
      index = openElement(index);
    }
  }
  if (stack.length > 0)
    throw new XmlSyntaxError(
      xmlSyntaxMessages.unclosedElement(shown(stack[stack.length - 1].element.tagName)),
    );
  if (!root) throw new XmlSyntaxError(xmlSyntaxMessages.noRoot);
  return new XmlDocument(root);

  function close(closed: OpenElement): void {
    for (const prefix of closed.declared) scopes.get(prefix)!.pop();
    if (!closed.taken) return;
    takenOpen = null;
    options.taken?.(closed.element);
  }

  function openElement(at: number): number {
    startTag.lastIndex = at;
    const name = startTag.exec(text);
    if (!name) throw new XmlSyntaxError(xmlSyntaxMessages.malformedTag);
    let position = startTag.lastIndex;
    const raw: Array<[string, string]> = [];
    for (;;) {
      tagEnd.lastIndex = position;
      const end = tagEnd.exec(text);
      if (end) {
        position = tagEnd.lastIndex;
        return place(name[1], raw, end[1] === "/", position);
      }
      attributePattern.lastIndex = position;
      const attribute = attributePattern.exec(text);
      if (!attribute)
        throw new XmlSyntaxError(xmlSyntaxMessages.malformedAttribute(shown(name[1])));
      raw.push([attribute[1], attribute[2] ?? attribute[3]]);
      position = attributePattern.lastIndex;
    }
  }

  function place(
    tagName: string,
    raw: Array<[string, string]>,
    selfClosing: boolean,
    next: number,
  ): number {
    const parent = stack[stack.length - 1];
    if (!parent && root) throw new XmlSyntaxError(xmlSyntaxMessages.moreThanOneRoot);
    if (stack.length >= maxXmlDepth) throw new Error(richDocumentMessages.tooDeep(part));
    const values = raw.map(([attributeName, value]): [string, string] => [
      attributeName,
      decodeReferences(value).replace(/[\t\n]/g, " "),
    ]);
    const declared: string[] = [];
    for (const [attributeName, value] of values) {
      if (attributeName !== "xmlns" && !attributeName.startsWith("xmlns:")) continue;
      const declaredPrefix = attributeName === "xmlns" ? "" : attributeName.slice(6);
      const uris = scopes.get(declaredPrefix);
      if (uris) uris.push(value);
      else scopes.set(declaredPrefix, [value]);
      declared.push(declaredPrefix);
    }
    const [prefix, localName] = splitName(tagName);
    const attributes = values.map(([attributeName, value]): XmlAttribute => {
      const [attributePrefix, attributeLocal] = splitName(attributeName);
      const namespaceURI =
        attributeName === "xmlns" || attributePrefix === "xmlns"
          ? xmlnsNamespace
          : attributePrefix === ""
            ? null
            : (namespaceOf(attributePrefix) ?? null);
      return { name: attributeName, localName: attributeLocal, namespaceURI, value };
    });
    const element = new XmlElement(tagName, localName, namespaceOf(prefix) || null, attributes);
    const dropped = (parent?.dropped ?? false) || (options.drop?.(element) ?? false);
    const taken =
      !dropped &&
      takenOpen === null &&
      parent !== undefined &&
      (options.take?.(element, ancestors) ?? false);
    if (!parent) root = element;
    else if (!dropped && !taken && keeping()) {
      parent.element.children.push(element);
      parent.element.content.push(element);
      if (takenOpen === null) held += 1;
      else heldInTaken += 1;
      if (Math.max(held, heldInTaken) > maxXmlElements)
        throw new Error(richDocumentMessages.tooManyElements(part, maxXmlElements));
    }
    if (taken) heldInTaken = 1;
    const opened: OpenElement = { element, declared, dropped, taken };
    if (taken) takenOpen = opened;
    if (selfClosing) close(opened);
    else {
      stack.push(opened);
      ancestors.push(element);
    }
    return next;
  }
}
