// Minimal WordprocessingML parts for the DOCX reader's tests, packed by the
// zip tool. Each test writes the paragraphs it needs in Word's own markup.
import { zipBytes } from "./realFiles";

const w = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"';
const r = 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"';
const more =
  'xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" ' +
  'xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" ' +
  'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" ' +
  'xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture" ' +
  'xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape" ' +
  'xmlns:v="urn:schemas-microsoft-com:vml"';

export function documentXml(body: string): string {
  return `<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document ${w} ${r} ${more}><w:body>${body}</w:body></w:document>`;
}

/** A paragraph of plain runs, optionally in a paragraph style. */
export function para(text: string, style?: string): string {
  const properties = style ? `<w:pPr><w:pStyle w:val="${style}"/></w:pPr>` : "";
  return `<w:p>${properties}<w:r><w:t xml:space="preserve">${text}</w:t></w:r></w:p>`;
}

export function relationshipsXml(
  relations: Record<string, string>,
  external: string[] = [],
): string {
  const items = Object.entries(relations)
    .map(
      ([id, target]) =>
        `<Relationship Id="${id}" Type="t" Target="${target}"${external.includes(id) ? ' TargetMode="External"' : ""}/>`,
    )
    .join("");
  return `<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">${items}</Relationships>`;
}

export function footnotesXml(notes: Record<string, string>): string {
  const items = Object.entries(notes)
    .map(
      ([id, text]) =>
        `<w:footnote w:id="${id}"><w:p><w:r><w:t>${text}</w:t></w:r></w:p></w:footnote>`,
    )
    .join("");
  return `<?xml version="1.0" encoding="UTF-8"?><w:footnotes ${w}>${items}</w:footnotes>`;
}

export function stylesXml(styles: Record<string, string>): string {
  const items = Object.entries(styles)
    .map(
      ([id, name]) =>
        `<w:style w:type="paragraph" w:styleId="${id}"><w:name w:val="${name}"/></w:style>`,
    )
    .join("");
  return `<?xml version="1.0" encoding="UTF-8"?><w:styles ${w}>${items}</w:styles>`;
}

export function docxBytes(
  body: string,
  parts: Record<string, string | Uint8Array> = {},
): Uint8Array {
  return zipBytes({ "word/document.xml": documentXml(body), ...parts });
}
