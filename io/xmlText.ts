// Text inserted into XML documents (e-book pages, the generated cover).

/** Characters XML 1.0 does not allow anywhere (lone surrogates included). */
const XML_FORBIDDEN = /[^\u0009\u000a\u000d\u0020-\ud7ff\ue000-\ufffd\u{10000}-\u{10ffff}]/gu;

export function dropXmlForbidden(text: string): string {
  return text.replace(XML_FORBIDDEN, "");
}

/** Text safe in XML content and in double-quoted attribute values. */
export function escapeXml(text: string): string {
  return dropXmlForbidden(text)
    .replace(/&/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;");
}
