// Reading the XML parts of DOCX and EPUB archives: parsed by the platform's DOM
// parser into inert documents, elements matched by local name in any
// namespace, and walked without recursion so that no nesting depth can
// exhaust the stack.
import { richDocumentMessages } from "./importMessages";
import { headText } from "../store/workspace/textCuts";

export const namespaces = {
  word: "http://schemas.openxmlformats.org/wordprocessingml/2006/main",
  relationships: "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
  dublinCore: "http://purl.org/dc/elements/1.1/",
} as const;

/** Deeper XML is refused: no real document comes near it. */
export const maxXmlDepth = 2000;

export function parseXml(text: string, part: string): Document {
  const doc = new DOMParser().parseFromString(text, "application/xml");
  const error = doc.getElementsByTagName("parsererror")[0];
  if (error) {
    const detail = headText((error.textContent ?? "").replace(/\s+/g, " ").trim(), 200);
    throw new Error(richDocumentMessages.xmlError(part, detail));
  }
  if (depthOf(doc.documentElement) > maxXmlDepth)
    throw new Error(richDocumentMessages.tooDeep(part));
  return doc;
}

function depthOf(root: Element | null): number {
  let deepest = 0;
  const stack: Array<[Element, number]> = root ? [[root, 1]] : [];
  while (stack.length > 0) {
    const [element, depth] = stack.pop()!;
    if (depth > deepest) deepest = depth;
    if (deepest > maxXmlDepth) break;
    for (const child of Array.from(element.children)) stack.push([child, depth + 1]);
  }
  return deepest;
}

/**
 * The descendants of `root` in document order whose local name is one of
 * `names`. A subtree is not entered when `skip` says so (the subtree's root is
 * still reported when it matches).
 */
export function descendants(
  root: Element | Document,
  names: readonly string[],
  skip: (element: Element) => boolean = () => false,
): Element[] {
  const found: Element[] = [];
  const stack: Element[] = Array.from(root.children).reverse();
  while (stack.length > 0) {
    const element = stack.pop()!;
    if (names.includes(element.localName)) found.push(element);
    if (skip(element)) continue;
    const children = element.children;
    for (let index = children.length - 1; index >= 0; index -= 1) stack.push(children[index]);
  }
  return found;
}

export function firstDescendant(
  root: Element | Document,
  name: string,
  skip?: (element: Element) => boolean,
): Element | undefined {
  return descendants(root, [name], skip)[0];
}

export function childElements(element: Element, name?: string): Element[] {
  return Array.from(element.children).filter((child) => !name || child.localName === name);
}

/**
 * An attribute by local name: in the WordprocessingML or relationship
 * namespace, under their usual prefixes, or without a namespace.
 */
export function attr(element: Element, name: string): string | null {
  return (
    element.getAttributeNS(namespaces.word, name) ??
    element.getAttributeNS(namespaces.relationships, name) ??
    element.getAttribute(`w:${name}`) ??
    element.getAttribute(`r:${name}`) ??
    element.getAttribute(name)
  );
}
