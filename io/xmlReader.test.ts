// @vitest-environment node
// The XML reader runs in the import's worker, where there is no document
// object model: it is tested without one.
import { describe, expect, it } from "vitest";
import { richDocumentMessages, xmlSyntaxMessages } from "./importMessages";
import { maxXmlDepth, readXml, type XmlElement } from "./xmlReader";

const word = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const xmlns = "http://www.w3.org/2000/xmlns/";

describe("readXml", () => {
  it("reads elements, namespaces, attributes and text as a namespace-aware parser does", () => {
    const doc = readXml(
      '\ufeff<?xml version="1.0"?>\r\n<!-- note --><w:document xmlns:w="' +
        word +
        '" xmlns="urn:default"><w:p w:val="a &amp; b" plain=\'x\ty\'><w:t>甲&lt;乙&gt;&#x4E19;&#19969;<![CDATA[<戊>&amp;]]></w:t><other/></w:p></w:document>',
      "part.xml",
    );
    const root = doc.documentElement;
    expect([root.localName, root.namespaceURI, root.tagName]).toEqual([
      "document",
      word,
      "w:document",
    ]);
    const [p] = root.children;
    expect(p.getAttributeNS(word, "val")).toBe("a & b");
    expect(p.getAttribute("w:val")).toBe("a & b");
    expect(p.getAttribute("plain")).toBe("x y");
    expect(p.getAttributeNS(null, "plain")).toBe("x y");
    const [t, other] = p.children;
    expect(t.textContent).toBe("甲<乙>丙丁<戊>&amp;");
    expect([other.localName, other.namespaceURI]).toEqual(["other", "urn:default"]);
  });

  it("turns line ends into line feeds and references to forbidden characters into U+FFFD", () => {
    const doc = readXml("<a>一\r\n二\r三&#xD840;&#0;&#x110000;</a>", "a.xml");
    expect(doc.documentElement.textContent).toBe("一\n二\n三\ufffd\ufffd\ufffd");
  });

  it("skips a document type without entity declarations and never fetches what it names", () => {
    const doc = readXml(
      '<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.1//EN" "http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd"><html>页</html>',
      "p.xhtml",
    );
    expect(doc.documentElement.textContent).toBe("页");
  });

  it.each([
    ['<!DOCTYPE a [<!ENTITY x "y">]><a>&x;</a>', richDocumentMessages.entityDeclarations("p.xml")],
    ['<!DOCTYPE a [<!entity % x "y">]><a/>', richDocumentMessages.entityDeclarations("p.xml")],
    ["<a>&nbsp;</a>", xmlSyntaxMessages.undefinedEntity("nbsp")],
    ["<a>&toString;</a>", xmlSyntaxMessages.undefinedEntity("toString")],
    ["<a>&constructor;</a>", xmlSyntaxMessages.undefinedEntity("constructor")],
    ["<a>&__proto__;</a>", xmlSyntaxMessages.undefinedEntity("__proto__")],
    ["<a>&amp</a>", xmlSyntaxMessages.unterminatedReference("&amp")],
    ["<a><b></a>", xmlSyntaxMessages.endTagMismatch("b")],
    ["<a>", xmlSyntaxMessages.unclosedElement("a")],
    ["</a>", xmlSyntaxMessages.endTagWithoutStart],
    ["<a/><b/>", xmlSyntaxMessages.moreThanOneRoot],
    ["<a/>text", xmlSyntaxMessages.textOutsideRoot],
    ["", xmlSyntaxMessages.noRoot],
    ['<a b="1></a>', xmlSyntaxMessages.malformedAttribute("a")],
    ["<a><!-- open</a>", xmlSyntaxMessages.unterminatedComment],
    ["<a/><!DOCTYPE a>", xmlSyntaxMessages.doctypeAfterRoot],
  ])("refuses %j", (xml, message) => {
    expect(() => readXml(xml, "p.xml")).toThrow(message);
  });

  it("names a long reference by its first characters only", () => {
    const name = "词".repeat(30_000) + "\u{1F600}";
    expect(() => readXml(`<a>&${name}</a>`, "p.xml")).toThrow(
      richDocumentMessages.xmlError(
        "p.xml",
        xmlSyntaxMessages.unterminatedReference(`&${"词".repeat(23)}…`),
      ),
    );
    expect(() => readXml(`<a>&${name};</a>`, "p.xml")).toThrow(
      richDocumentMessages.xmlError(
        "p.xml",
        xmlSyntaxMessages.undefinedEntity(`${"词".repeat(24)}…`),
      ),
    );
    const tag = "a".repeat(30_000);
    expect(() => readXml(`<${tag}>`, "p.xml")).toThrow(
      richDocumentMessages.xmlError(
        "p.xml",
        xmlSyntaxMessages.unclosedElement(`${"a".repeat(24)}…`),
      ),
    );
  });

  it("refuses nesting deeper than the bound without exhausting the stack", () => {
    const deep = (levels: number) => "<a>".repeat(levels) + "</a>".repeat(levels);
    expect(readXml(deep(maxXmlDepth), "d.xml").documentElement.localName).toBe("a");
    expect(() => readXml(deep(maxXmlDepth + 1), "d.xml")).toThrow(
      richDocumentMessages.tooDeep("d.xml"),
    );
  });

  it("holds each namespace declaration once, however many nested elements it is in scope for", () => {
    // 60,000 declarations on the root, and a declaration on each of the
    // elements nested below it: a copy of the root's scope for each of them
    // would be 120 M entries from a document of 1 MB.
    const declarations = Array.from({ length: 60_000 }, (_, i) => ` xmlns:p${i}="urn:p${i}"`);
    const levels = maxXmlDepth - 2;
    const doc = readXml(
      `<r${declarations.join("")}>` +
        Array.from({ length: levels }, (_, i) => `<a xmlns:q="urn:q${i}">`).join("") +
        '<p59999:x q:at="1"/>' +
        "</a>".repeat(levels) +
        '<q:y xmlns:p0="urn:again"/><p0:z/></r>',
      "n.xml",
    );
    let deepest = doc.documentElement.children[0];
    while (deepest.children[0]) deepest = deepest.children[0];
    expect([deepest.namespaceURI, deepest.attributes[0].namespaceURI]).toEqual([
      "urn:p59999",
      `urn:q${levels - 1}`,
    ]);
    // Out of the nested elements, their declarations no longer hold; a
    // declaration on an element holds for it alone.
    const [, y, z] = doc.documentElement.children;
    expect([y.namespaceURI, y.getAttributeNS(xmlns, "p0"), z.namespaceURI]).toEqual([
      null,
      "urn:again",
      "urn:p0",
    ]);
  });

  it("hands taken elements over as they close, and keeps dropped ones nowhere", () => {
    const taken: string[] = [];
    const doc = readXml(
      "<doc><body><p>一<p>内</p></p><skip><p>跳过</p></skip><p>二</p></body><p>外</p></doc>",
      "t.xml",
      {
        drop: (element) => element.localName === "skip",
        take: (element, ancestors) =>
          element.localName === "p" && ancestors.some((ancestor) => ancestor.localName === "body"),
        taken: (element: XmlElement) => taken.push(element.textContent),
      },
    );
    expect(taken).toEqual(["一内", "二"]);
    const body = doc.documentElement.children[0];
    expect(body.children).toEqual([]);
    expect(doc.documentElement.children.map((child) => child.textContent)).toEqual(["", "外"]);
  });
});
