import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import {
  dataUrlDeclaresTooManyPixels,
  declaredImageSize,
  declaresTooManyPixels,
  maxPicturePixels,
  textHoldsTooManyPixels,
} from "./imageSize";
import { avifDeclaring, pngDeclaring, rleBmpDeclaring } from "./testing/pictures";
import { avifBytes } from "./testing/realFiles";

const fixture = (name: string) =>
  new Uint8Array(readFileSync(join(__dirname, "testing", "fixtures", name)));
const bytes = (...parts: Array<string | number[]>) =>
  Uint8Array.from(
    parts.flatMap((part) =>
      typeof part === "string" ? Array.from(part, (c) => c.charCodeAt(0)) : part,
    ),
  );
const be16 = (n: number) => [n >> 8, n & 0xff];
const le16 = (n: number) => [n & 0xff, n >> 8];
const le24 = (n: number) => [n & 0xff, (n >> 8) & 0xff, n >> 16];
const le32 = (n: number) => [...le16(n & 0xffff), ...le16((n >>> 16) & 0xffff)];

const webp = (chunk: string, ...data: number[][]) =>
  bytes("RIFF", [0, 0, 0, 0], "WEBP", chunk, [0, 0, 0, 0], ...data, new Array(8).fill(0));

const png64 = (width: number) => btoa(String.fromCharCode(...pngDeclaring(width, 10_000)));

describe("declaredImageSize", () => {
  it.each([
    ["a PNG the web view wrote", fixture("canvas-30x20.png"), { width: 30, height: 20 }],
    ["a JPEG the web view wrote", fixture("canvas-30x20.jpg"), { width: 30, height: 20 }],
    [
      "a PNG declaring 100,000 x 60,000",
      pngDeclaring(100_000, 60_000),
      { width: 100_000, height: 60_000 },
    ],
    [
      "a progressive JPEG after fill bytes and a long metadata segment",
      bytes(
        [0xff, 0xd8, 0xff, 0xff, 0xe1],
        be16(2 + 3000),
        new Array(3000).fill(0xff),
        [0xff, 0xc2],
        be16(17),
        [8],
        be16(40_000),
        be16(60_000),
      ),
      { width: 60_000, height: 40_000 },
    ],
    [
      "a JPEG with stray bytes before its frame header, which the web view passes over",
      (() => {
        const jpeg = fixture("canvas-30x20.jpg");
        const sof = jpeg.findIndex((byte, at) => byte === 0xff && jpeg[at + 1] === 0xc0);
        const frame = jpeg.slice(sof);
        frame.set([...be16(20_000), ...be16(20_000)], 5);
        return bytes([...jpeg.subarray(0, sof)], [0x12, 0xff, 0x00, 0x34], [...frame]);
      })(),
      { width: 20_000, height: 20_000 },
    ],
    [
      "a lossy WebP",
      webp("VP8 ", [0, 0, 0, 0x9d, 0x01, 0x2a], le16(16_383), le16(0xc000 | 9_000)),
      { width: 16_383, height: 9_000 },
    ],
    // 14 bits each, less one: 16,384 wide, 1 high.
    ["a lossless WebP", webp("VP8L", [0x2f, 0xff, 0x3f, 0, 0]), { width: 16_384, height: 1 }],
    [
      "an extended WebP",
      webp("VP8X", [0, 0, 0, 0], le24(0xffffff), le24(49_999)),
      { width: 16_777_216, height: 50_000 },
    ],
    [
      "a GIF",
      bytes("GIF89a", le16(65_535), le16(65_535), [0xf7, 0, 0]),
      { width: 65_535, height: 65_535 },
    ],
    // The web view widens a GIF's screen to its first frame where the frame is larger.
    [
      "a GIF whose first frame, after extensions, is larger than its screen",
      bytes(
        "GIF89a",
        le16(1),
        le16(1),
        [0x80, 0, 0],
        [0, 0, 0, 0xff, 0xff, 0xff],
        [0x21, 0xff, 11],
        "NETSCAPE2.0",
        [3, 1, 0, 0, 0],
        [0x21, 0xfe, 2],
        "hi",
        [3],
        "...",
        [0],
        [0x21, 0xf9, 4, 0, 0, 0, 0, 0],
        [0x2c],
        le16(300),
        le16(400),
        le16(20_000),
        le16(15_000),
        [0, 2, 2, 0x44, 0x01, 0, 0x3b],
      ),
      { width: 20_000, height: 15_000 },
    ],
    [
      "a GIF whose first frame is wider than its screen and shorter",
      bytes(
        "GIF87a",
        le16(300),
        le16(9_000),
        [0, 0, 0],
        [0x2c],
        le16(0),
        le16(0),
        le16(40_000),
        le16(2),
      ),
      { width: 40_000, height: 9_000 },
    ],
    [
      "a GIF whose frame lies within its screen",
      bytes(
        "GIF89a",
        le16(640),
        le16(480),
        [0, 0, 0],
        [0x2c],
        le16(5),
        le16(5),
        le16(10),
        le16(20),
      ),
      { width: 640, height: 480 },
    ],
    // The web view shows a BMP under any image type (a picture named .png):
    // its header is read as the others are.
    ["a run-length coded BMP", rleBmpDeclaring(20_000, 10_000), { width: 20_000, height: 10_000 }],
    ["a BMP stored top-down", rleBmpDeclaring(300, -200), { width: 300, height: 200 }],
    [
      "an OS/2 BMP",
      bytes(
        "BM",
        le32(30),
        [0, 0, 0, 0],
        le32(26),
        le32(12),
        le16(65_535),
        le16(2_000),
        le16(1),
        le16(24),
      ),
      { width: 65_535, height: 2_000 },
    ],
    // And an AVIF (the size property of its picture).
    ["an AVIF ImageMagick wrote", avifBytes(300, 200), { width: 300, height: 200 }],
    [
      "an AVIF declaring 20,000 x 10,000",
      avifDeclaring(20_000, 10_000),
      { width: 20_000, height: 10_000 },
    ],
  ])("reads %s", (_name, file, size) => {
    expect(declaredImageSize(file)).toEqual(size);
  });

  it.each([
    ["no picture", bytes("not a picture at all, only text")],
    ["a PNG cut before its size", pngDeclaring(10, 10).subarray(0, 20)],
    [
      "a JPEG whose scan comes before any frame header",
      bytes([0xff, 0xd8, 0xff, 0xda], be16(8), new Array(8).fill(0)),
    ],
    ["a JPEG cut inside its segments", fixture("canvas-30x20.jpg").subarray(0, 40)],
    ["a WebP of an unknown kind", webp("VP9 ", new Array(12).fill(0xff))],
  ])("declares nothing for %s", (_name, file) => {
    expect(declaredImageSize(file)).toBeNull();
  });

  it("counts more than 100 M pixels as too many, and nothing it cannot read", () => {
    expect(maxPicturePixels).toBe(100_000_000);
    expect(declaresTooManyPixels(pngDeclaring(10_000, 10_000))).toBe(false);
    expect(declaresTooManyPixels(pngDeclaring(10_001, 10_000))).toBe(true);
    expect(declaresTooManyPixels(bytes("GIF87a"))).toBe(false);
  });

  it.each([
    [
      "base64 with spaces in it",
      `data:image/png;base64, ${png64(10_001).replace(/(.{8})/g, "$1 ")}`,
      true,
    ],
    ["with parameters before base64", `data:image/png;name=p.png;base64,${png64(10_001)}`, true],
    // The forms below all show in the web view as the picture they hold.
    ["with a space before base64", `data:image/png; base64,${png64(10_001)}`, true],
    ["with a space after base64", `DATA:IMAGE/PNG;BASE64 ,${png64(10_001)}`, true],
    ["with a line break inside base64", `data:image/png;base\n64,${png64(10_001)}`, true],
    [
      "with spaces and a control character around it",
      `\u0001 data:image/png;base64,${png64(10_001)} `,
      true,
    ],
    ["with a fragment", `data:image/png;base64,${png64(10_001)}#top`, true],
    [
      "with percent-escapes in its base64",
      `data:image/png;base64,%${png64(10_001).charCodeAt(0).toString(16)}${png64(10_001).slice(1)}`,
      true,
    ],
    [
      "percent-encoded",
      `data:image/png,${Array.from(pngDeclaring(10_001, 10_000), (byte) => `%${byte.toString(16).padStart(2, "0")}`).join("")}`,
      true,
    ],
    [
      "of a BMP named as a PNG",
      `data:image/png;base64,${btoa(String.fromCharCode(...rleBmpDeclaring(12_000, 9_000)))}`,
      true,
    ],
    [
      "of an AVIF named as a PNG",
      `data:image/png;base64,${btoa(String.fromCharCode(...avifDeclaring(12_000, 9_000)))}`,
      true,
    ],
    ["of a picture within the bound", `data:image/png;base64,${png64(10_000)}`, false],
    ["that is no picture", `data:text/plain;base64,${png64(10_001)}`, false],
    ["of bad base64", "data:image/png;base64,@@@@", false],
    ["that is a web address", "https://example.com/p.png", false],
  ])("reads a data URL %s", (_name, url, tooMany) => {
    expect(dataUrlDeclaresTooManyPixels(url)).toBe(tooMany);
  });
});

describe("textHoldsTooManyPixels", () => {
  const over = png64(10_001);
  const within = png64(10_000);
  it.each([
    ["a cover whose URL has a space before base64", `data:image/png; base64,${over}`, true],
    ["a cover within the bound", `data:image/png;base64,${within}`, false],
    [
      "a quoted source with spaces in it",
      `<p>雨</p><img src=" data:image/png; base64,${over}">`,
      true,
    ],
    [
      "a single-quoted source with a line break in its base64",
      `<img src='data:image/png;base64,${over.slice(0, 8)}\n${over.slice(8)}'>`,
      true,
    ],
    ["an unquoted source", `<img src=data:image/png;base64,${over} alt=图>`, true],
    [
      "an over-bound picture after one within the bound",
      `<img src="data:image/png;base64,${within}"><img src="data:image/png;base64,${over}">`,
      true,
    ],
    [
      "pictures within the bound",
      `<img src="data:image/png;base64,${within}"><p>data: 说明</p>`,
      false,
    ],
    ["text that only names the scheme", "写下 data: 之后的内容", false],
  ])("reads %s", (_name, text, tooMany) => {
    expect(textHoldsTooManyPixels(text)).toBe(tooMany);
  });

  it("reads a text of many data URLs without a closing quote once through", () => {
    // Every URL runs to the end of the text: read from each, this would be quadratic.
    const text = `<img src="${"data:image/png;base64,AAAA ".repeat(200_000)}`;
    expect(textHoldsTooManyPixels(text)).toBe(false);
  });
});
