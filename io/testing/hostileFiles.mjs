// Small hostile import files, packed by the zip tool, for the readers' tests
// and the end-to-end test of the wizard: each is a few kilobytes on disk and
// would make gigabytes of text or pictures if a reader followed it naively.
import { constants, deflateRawSync } from "node:zlib";
import { zipWithTool } from "./zipTool.mjs";

const w = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"';
const drawing =
  'xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" ' +
  'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" ' +
  'xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture" ' +
  'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"';

/** Files packed in order at the highest compression; `stored` names without compression. */
const packed = (files, stored = []) => zipWithTool(files, { stored, level: 9 });

/**
 * Nested entity definitions, each ten of the one before: the last one stands
 * for 10^(levels) times "lol" once expanded.
 */
export function entityBomb(levels = 8) {
  const definitions = ['<!ENTITY e0 "lol">'];
  for (let level = 1; level <= levels; level += 1)
    definitions.push(`<!ENTITY e${level} "${`&e${level - 1};`.repeat(10)}">`);
  return { doctype: `[${definitions.join("")}]`, reference: `&e${levels};` };
}

/** A DOCX whose only paragraph expands into 300 M characters. */
export function entityDocxBytes() {
  const bomb = entityBomb(8);
  return packed({
    "word/document.xml":
      `<?xml version="1.0"?><!DOCTYPE w:document ${bomb.doctype}>` +
      `<w:document ${w}><w:body><w:p><w:r><w:t>${bomb.reference}</w:t></w:r></w:p></w:body></w:document>`,
  });
}

const container =
  '<?xml version="1.0"?><container xmlns="urn:oasis:names:tc:opendocument:xmlns:container" version="1.0">' +
  '<rootfiles><rootfile full-path="OEBPS/content.opf" media-type="application/oebps-package+xml"/></rootfiles></container>';

/** An EPUB whose reading order names one 200 KB page `times` times. */
export function spineEpubBytes(times = 20_000) {
  const page =
    '<?xml version="1.0" encoding="UTF-8"?><html xmlns="http://www.w3.org/1999/xhtml"><head><title>页</title></head><body>' +
    "<p>雾港的夜很长。</p>".repeat(200_000 / 12) +
    "</body></html>";
  const opf =
    '<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" version="3.0">' +
    '<metadata xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>长夜</dc:title></metadata>' +
    '<manifest><item id="p" href="p.xhtml" media-type="application/xhtml+xml"/></manifest>' +
    `<spine>${'<itemref idref="p"/>'.repeat(times)}</spine></package>`;
  return packed(
    {
      mimetype: "application/epub+zip",
      "META-INF/container.xml": container,
      "OEBPS/content.opf": opf,
      "OEBPS/p.xhtml": page,
    },
    ["mimetype"],
  );
}

/** A DOCX that shows one 2 MB picture in each of `paragraphs` paragraphs. */
export function pictureDocxBytes(paragraphs = 5_000) {
  const picture =
    "<w:p><w:r><w:drawing><wp:inline><a:graphic><a:graphicData><pic:pic><pic:blipFill>" +
    '<a:blip r:embed="rId1"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>';
  return packed({
    "word/document.xml": `<?xml version="1.0"?><w:document ${w} ${drawing}><w:body>${picture.repeat(paragraphs)}</w:body></w:document>`,
    "word/_rels/document.xml.rels":
      '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
      '<Relationship Id="rId1" Type="image" Target="media/p.png"/></Relationships>',
    "word/media/p.png": new Uint8Array(2 * 1024 * 1024),
  });
}

/** CRC-32 of a PNG chunk's type and data. */
function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; bit += 1) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return (crc ^ 0xffffffff) >>> 0;
}

/**
 * A valid PNG of `width` x `height` transparent pixels, which a decoder makes
 * into width x height x 4 bytes. Its rows of zeros are deflated a band at a
 * time, each band flushed whole, so that one band's data serves for all.
 */
export function transparentPng(width, height) {
  const rowBytes = 1 + width * 4;
  const bandRows = Math.max(1, Math.min(height, Math.floor((4 << 20) / rowBytes)));
  const flushed = (rows) =>
    deflateRawSync(Buffer.alloc(rowBytes * rows), {
      level: 9,
      finishFlush: constants.Z_FULL_FLUSH,
    });
  const band = flushed(bandRows);
  const rest = height % bandRows;
  const length = rowBytes * height;
  // A zlib stream: its header, the bands, an empty final block, and the
  // Adler-32 of all those zeros.
  const adler = Buffer.alloc(4);
  adler.writeUInt32BE((((length % 65521) << 16) | 1) >>> 0);
  const data = Buffer.concat([
    Buffer.from([0x78, 0xda]),
    ...Array(Math.floor(height / bandRows)).fill(band),
    rest > 0 ? flushed(rest) : Buffer.alloc(0),
    Buffer.from([0x03, 0x00]),
    adler,
  ]);
  const chunk = (type, body) => {
    const typed = Buffer.concat([Buffer.from(type, "latin1"), body]);
    const framed = Buffer.alloc(typed.length + 8);
    framed.writeUInt32BE(body.length, 0);
    typed.copy(framed, 4);
    framed.writeUInt32BE(crc32(typed), typed.length + 4);
    return framed;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  return new Uint8Array(
    Buffer.concat([
      Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
      chunk("IHDR", header),
      chunk("IDAT", data),
      chunk("IEND", Buffer.alloc(0)),
    ]),
  );
}

/** A DOCX that shows one PNG of 10,001 x 10,000 pixels: 400 MB once decoded. */
export function pixelDocxBytes() {
  return packed({
    "word/document.xml":
      `<?xml version="1.0"?><w:document ${w} ${drawing}><w:body><w:p><w:r><w:drawing><wp:inline><a:graphic><a:graphicData><pic:pic><pic:blipFill>` +
      '<a:blip r:embed="rId1"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p></w:body></w:document>',
    "word/_rels/document.xml.rels":
      '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
      '<Relationship Id="rId1" Type="image" Target="media/p.png"/></Relationships>',
    "word/media/p.png": transparentPng(10_001, 10_000),
  });
}
