// The text of an encrypted backup file: one JSON object whose byte strings are
// arrays of numbers. A 30 MB library makes a file of over 100 MB of such
// numbers, which the general JSON functions turn into and out of arrays of
// millions of script values far too slowly (tens of seconds, the page frozen
// throughout): the byte arrays are written and read here directly, every
// other member through JSON. What is accepted is exactly what JSON allows.

export interface EncryptedBackupBytes {
  salt: Uint8Array<ArrayBuffer>;
  iv: Uint8Array<ArrayBuffer>;
  /** The ciphertext followed by the authentication tag. */
  data: Uint8Array<ArrayBuffer>;
}

/** The page gets a turn after this many bytes or characters. */
const stepBetweenTurns = 1 << 22;
const giveTurn = () => new Promise<void>((resume) => setTimeout(resume, 0));

const comma = 0x2c;
const zero = 0x30;
const openBracket = 0x5b;
const closeBracket = 0x5d;

/** Writes bytes[from..to) as "n,n,…" into `ascii` at `at`; answers where it ended. */
function writeNumbers(bytes: Uint8Array, from: number, to: number, ascii: Uint8Array, at: number) {
  for (let index = from; index < to; index += 1) {
    if (index > 0) ascii[at++] = comma;
    const byte = bytes[index];
    if (byte >= 100) ascii[at++] = zero + ((byte / 100) | 0);
    if (byte >= 10) ascii[at++] = zero + (((byte / 10) | 0) % 10);
    ascii[at++] = zero + (byte % 10);
  }
  return at;
}

/** The JSON text "[1,2,…]" of `bytes`. */
async function byteArrayText(bytes: Uint8Array): Promise<string> {
  // The loops run in plain functions: in an async function every variable
  // that lives across an await is slow to reach.
  const ascii = new Uint8Array(bytes.length * 4 + 2);
  ascii[0] = openBracket;
  let at = 1;
  for (let from = 0; from < bytes.length; from += stepBetweenTurns) {
    if (from > 0) await giveTurn();
    at = writeNumbers(bytes, from, Math.min(bytes.length, from + stepBetweenTurns), ascii, at);
  }
  ascii[at++] = closeBracket;
  return new TextDecoder().decode(ascii.subarray(0, at));
}

/** The file's text: {version 1, salt, iv, data}, in this order. */
export async function formatEncryptedBackup(bytes: EncryptedBackupBytes): Promise<string> {
  return (
    `{"version":1,"salt":${await byteArrayText(bytes.salt)},"iv":${await byteArrayText(bytes.iv)}` +
    `,"data":${await byteArrayText(bytes.data)}}`
  );
}

export class EncryptedBackupFormatError extends Error {
  constructor() {
    super("not an encrypted backup");
  }
}

function isSpace(code: number): boolean {
  return code === 0x20 || code === 0x0a || code === 0x0d || code === 0x09;
}

/** Reads one JSON text from start to end, refusing anything that is not JSON. */
class JsonTextReader {
  at = 0;
  constructor(readonly text: string) {}

  skipSpace(): void {
    this.at = skipSpaceFrom(this.text, this.at);
  }

  take(char: string): boolean {
    this.skipSpace();
    if (this.text[this.at] !== char) return false;
    this.at += 1;
    return true;
  }

  /** Where the value that starts here ends: strings and nesting followed, nothing parsed. */
  private valueEnd(start: number): number {
    const text = this.text;
    let at = start;
    let depth = 0;
    let inString = false;
    for (; at < text.length; at += 1) {
      const char = text[at];
      if (inString) {
        if (char === "\\") at += 1;
        else if (char === '"') {
          inString = false;
          if (depth === 0) return at + 1;
        }
      } else if (char === '"') inString = true;
      else if (char === "[" || char === "{") depth += 1;
      else if (char === "]" || char === "}") {
        if (depth === 0) return at;
        depth -= 1;
        if (depth === 0) return at + 1;
      } else if (depth === 0 && (char === "," || isSpace(text.charCodeAt(at)))) return at;
    }
    return at;
  }

  /** The next value, through JSON.parse (which refuses what is not JSON). */
  value(): unknown {
    this.skipSpace();
    const end = this.valueEnd(this.at);
    const value: unknown = JSON.parse(this.text.slice(this.at, end));
    this.at = end;
    return value;
  }

  /**
   * The next value when it is an array of whole numbers 0..255 written
   * plainly ("[0,17,255]"), read without building script values; null (and
   * nothing read) for any other value.
   */
  async plainBytes(): Promise<Uint8Array<ArrayBuffer> | null> {
    this.skipSpace();
    const text = this.text;
    const start = this.at;
    // Such an array holds no "]" before its end: its length bounds the count.
    const end = text.indexOf("]", start);
    if (text.charCodeAt(start) !== openBracket || end < 0) return null;
    const scan: ByteScan = {
      at: start + 1,
      count: 0,
      bytes: new Uint8Array(Math.ceil((end - start) / 2)),
    };
    scan.at = skipSpaceFrom(text, scan.at);
    if (text.charCodeAt(scan.at) === closeBracket) {
      this.at = scan.at + 1;
      return new Uint8Array(0);
    }
    for (;;) {
      const state = scanNumbers(text, scan, scan.at + stepBetweenTurns);
      if (state === "refused") return null;
      if (state === "ended") break;
      await giveTurn();
    }
    this.at = scan.at;
    return scan.bytes.slice(0, scan.count);
  }
}

interface ByteScan {
  /** Where the next number starts. */
  at: number;
  count: number;
  bytes: Uint8Array<ArrayBuffer>;
}

function skipSpaceFrom(text: string, at: number): number {
  while (at < text.length && isSpace(text.charCodeAt(at))) at += 1;
  return at;
}

/**
 * Reads "n, n, …]" of a plain byte array into `scan` until the array ends or
 * `limit` is passed: a number is "0" or up to three digits without a leading
 * zero, at most 255; anything else refuses the array.
 */
function scanNumbers(text: string, scan: ByteScan, limit: number): "ended" | "more" | "refused" {
  const { bytes } = scan;
  let { at, count } = scan;
  for (;;) {
    let value = 0;
    let digits = 0;
    while (at < text.length) {
      const code = text.charCodeAt(at);
      if (code < zero || code > zero + 9) break;
      if (digits === 1 && value === 0) return "refused";
      value = value * 10 + code - zero;
      digits += 1;
      at += 1;
    }
    if (digits === 0 || digits > 3 || value > 255) return "refused";
    bytes[count++] = value;
    at = skipSpaceFrom(text, at);
    const code = text.charCodeAt(at);
    at += 1;
    if (code === closeBracket) {
      scan.at = at;
      scan.count = count;
      return "ended";
    }
    if (code !== comma) return "refused";
    at = skipSpaceFrom(text, at);
    if (at > limit) {
      scan.at = at;
      scan.count = count;
      return "more";
    }
  }
}

/** The bytes of a member that must be an array of whole numbers 0..255, or null. */
function bytesOf(value: unknown): Uint8Array<ArrayBuffer> | null {
  if (!Array.isArray(value)) return null;
  const bytes = new Uint8Array(value.length);
  for (let index = 0; index < value.length; index += 1) {
    const byte: unknown = value[index];
    if (typeof byte !== "number" || !Number.isInteger(byte) || byte < 0 || byte > 255) return null;
    bytes[index] = byte;
  }
  return bytes;
}

/**
 * The byte strings of an encrypted backup file's text. Throws a SyntaxError
 * for text that is not JSON and `EncryptedBackupFormatError` for JSON that is
 * not an object with the three byte arrays. Other members are not examined,
 * and of a repeated member the last counts, as with JSON.parse.
 */
export async function parseEncryptedBackup(text: string): Promise<EncryptedBackupBytes> {
  const reader = new JsonTextReader(text);
  const found: Partial<Record<keyof EncryptedBackupBytes, Uint8Array<ArrayBuffer> | null>> = {};
  reader.skipSpace();
  if (!reader.take("{")) {
    reader.value(); // JSON.parse names what is wrong with text that is not JSON.
    throw new EncryptedBackupFormatError();
  }
  if (!reader.take("}")) {
    do {
      const key = reader.value();
      if (typeof key !== "string" || !reader.take(":"))
        throw new SyntaxError("JSON: expected a member");
      const member = key === "salt" || key === "iv" || key === "data" ? key : null;
      const bytes = member ? await reader.plainBytes() : null;
      const value = bytes ?? reader.value();
      if (member) found[member] = bytes ?? bytesOf(value);
    } while (reader.take(","));
    if (!reader.take("}")) throw new SyntaxError("JSON: expected , or }");
  }
  reader.skipSpace();
  if (reader.at !== text.length) throw new SyntaxError("JSON: text after the object");
  const { salt, iv, data } = found;
  if (!salt || !iv || !data) throw new EncryptedBackupFormatError();
  return { salt, iv, data };
}
