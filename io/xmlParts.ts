// Walking the XML parts of DOCX and EPUB archives (read by ./xmlReader):
// elements matched by local name in any namespace, walked without recursion
// so that no nesting depth can exhaust the stack.
import { XmlDocument, XmlElement, readXml } from "./xmlReader";

export const namespaces = {
  word: "http://schemas.openxmlformats.org/wordprocessingml/2006/main",
  relationships: "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
  dublinCore: "http://purl.org/dc/elements/1.1/",
} as const;

export function parseXml(text: string, part: string): XmlDocument {
  return readXml(text, part);
}

/**
 * The descendants of `root` in document order whose local name is one of
 * `names`. A subtree is not entered when `skip` says so (the subtree's root is
 * still reported when it matches).
 */
export function descendants(
  root: XmlElement | XmlDocument,
  names: readonly string[],
  skip: (element: XmlElement) => boolean = () => false,
): XmlElement[] {
  const found: XmlElement[] = [];
  const stack: XmlElement[] = [...root.children].reverse();
  while (stack.length > 0) {
    const element = stack.pop()!;
    if (names.includes(element.localName)) found.push(element);
    if (skip(element)) continue;
    const children = element.children;
    for (let index = children.length - 1; index >= 0; index -= 1) stack.push(children[index]);
  }
  return found;
}

export function childElements(element: XmlElement, name?: string): XmlElement[] {
  return element.children.filter((child) => !name || child.localName === name);
}

/**
 * An attribute by local name: in the WordprocessingML or relationship
 * namespace, under their usual prefixes, or without a namespace.
 */
export function attr(element: XmlElement, name: string): string | null {
  return (
    element.getAttributeNS(namespaces.word, name) ??
    element.getAttributeNS(namespaces.relationships, name) ??
    element.getAttribute(`w:${name}`) ??
    element.getAttribute(`r:${name}`) ??
    element.getAttribute(name)
  );
}
