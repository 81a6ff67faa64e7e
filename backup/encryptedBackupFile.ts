// The file of an encrypted backup: one JSON object whose byte strings are
// arrays of numbers, {"version":1,"salt":[…],"iv":[…],"data":[…]}. A 140 MB
// library makes a file of 500 MB of such numbers: neither the writer nor the
// reader ever holds that file as one text. The writer hands out the file in
// pieces (a Blob); the reader follows the JSON grammar over the file's bytes
// a slice at a time and keeps only the bytes of the three arrays. What is
// accepted is exactly what JSON allows (other members are checked and
// skipped; of a repeated member the last counts, as with JSON.parse), nested
// no deeper than any JSON from outside may be.

import { maxStoredDocumentBytes } from "../store/workspace/constants";
import { outsideJsonDepth } from "../store/workspace/jsonText";

export interface EncryptedBackupBytes {
  salt: Uint8Array<ArrayBuffer>;
  iv: Uint8Array<ArrayBuffer>;
  /** The ciphertext followed by the authentication tag. */
  data: Uint8Array<ArrayBuffer>;
}

/** How large an encrypted backup may be. */
export interface EncryptedBackupLimits {
  /** Bytes of the workspace's JSON text that one backup holds. */
  plaintextBytes: number;
  /** Bytes of the file, which the largest plaintext's file never exceeds. */
  fileBytes: number;
}

/** Salt, IV and tag around the ciphertext. */
const frameBytes = 16 + 12 + 16;

/**
 * The longest file the writer makes for `plaintextBytes` of text: every byte
 * written as up to three digits and a comma, and the members' names.
 */
export function encryptedFileBytesFor(plaintextBytes: number): number {
  return 4 * (plaintextBytes + frameBytes) + 64;
}

const mebibyte = 1024 * 1024;

/** As large as the stored workspace document may be. */
export const defaultEncryptedBackupLimits: EncryptedBackupLimits = {
  plaintextBytes: maxStoredDocumentBytes,
  fileBytes: encryptedFileBytesFor(maxStoredDocumentBytes),
};

/** A backup or a file too large to write or read: never a wrong passphrase. */
export class EncryptedBackupSizeError extends Error {}

const megabytes = (bytes: number) => Math.ceil(bytes / mebibyte);

export function workspaceTooLarge(limits: EncryptedBackupLimits): EncryptedBackupSizeError {
  return new EncryptedBackupSizeError(
    `工作区超过 ${megabytes(limits.plaintextBytes)} MB，无法写成可恢复的加密备份，未导出。`,
  );
}

function fileTooLarge(limits: EncryptedBackupLimits): EncryptedBackupSizeError {
  return new EncryptedBackupSizeError(
    `加密备份文件超过 ${megabytes(limits.fileBytes)} MB（其中工作区最多 ${megabytes(limits.plaintextBytes)} MB），无法读取。`,
  );
}

export class EncryptedBackupFormatError extends Error {
  constructor() {
    super("not an encrypted backup");
  }
}

/** The page gets a turn after this many bytes. */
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

/** The pieces of the JSON text "[1,2,…]" of `bytes`, a few megabytes each. */
async function byteArrayPieces(bytes: Uint8Array): Promise<Uint8Array<ArrayBuffer>[]> {
  const pieces = [Uint8Array.of(openBracket)];
  for (let from = 0; from < bytes.length; from += stepBetweenTurns) {
    if (from > 0) await giveTurn();
    const to = Math.min(bytes.length, from + stepBetweenTurns);
    const ascii = new Uint8Array((to - from) * 4);
    pieces.push(ascii.slice(0, writeNumbers(bytes, from, to, ascii, 0)));
  }
  pieces.push(Uint8Array.of(closeBracket));
  return pieces;
}

/** The file: {version 1, salt, iv, data}, in this order, as a Blob made of pieces. */
export async function formatEncryptedBackup(
  bytes: EncryptedBackupBytes,
  type = "application/octet-stream",
): Promise<Blob> {
  return new Blob(
    [
      '{"version":1,"salt":',
      ...(await byteArrayPieces(bytes.salt)),
      ',"iv":',
      ...(await byteArrayPieces(bytes.iv)),
      ',"data":',
      ...(await byteArrayPieces(bytes.data)),
      "}",
    ],
    { type },
  );
}

// ---- Reading ----

type Member = keyof EncryptedBackupBytes;

const enum Mode {
  /** A value must come (after "[", ":" or ","; or at the start). */
  Value,
  /** A value may come, or the array ends (right after "["). */
  ValueOrEnd,
  /** After a value: ",", the end of its container, or the end of the text. */
  AfterValue,
  /** A member's name must come (after "," in an object). */
  Key,
  /** A name may come, or the object ends (right after "{"). */
  KeyOrEnd,
  /** After a name: ":". */
  Colon,
  /** Inside a string. */
  Text,
  /** After a backslash inside a string. */
  Escape,
  /** Inside the four hexadecimal digits of "\u". */
  Unicode,
  /** Inside a number. */
  Number,
  /** Inside true, false or null. */
  Literal,
}

/** Where a number may be: the JSON grammar's states. */
const enum Digits {
  Sign,
  Zero,
  Whole,
  Dot,
  Fraction,
  E,
  ExponentSign,
  Exponent,
}

/** Bytes of a name kept to compare: no spelling of the three names is longer. */
const keptNameBytes = 64;
/** Characters of one number kept to read its value. */
const keptNumberChars = 1024;

/** The array of one of the three members, as it is read. */
class ByteArrayCapture {
  bytes: Uint8Array<ArrayBuffer>;
  count = 0;
  /** False once an element is not a whole number 0..255. */
  plain = true;

  constructor(
    readonly member: Member,
    capacity: number,
    private readonly most: number,
    private readonly limits: EncryptedBackupLimits,
  ) {
    this.bytes = new Uint8Array(Math.max(16, Math.min(capacity, most)));
  }

  push(value: number): void {
    if (this.count === this.bytes.length) {
      if (this.count >= this.most) throw fileTooLarge(this.limits);
      const grown = new Uint8Array(Math.min(this.most, Math.ceil(this.bytes.length * 1.5) + 16));
      grown.set(this.bytes);
      this.bytes = grown;
    }
    this.bytes[this.count++] = value;
  }

  result(): Uint8Array<ArrayBuffer> | null {
    return this.plain ? this.bytes.slice(0, this.count) : null;
  }
}

const isSpace = (byte: number) => byte === 0x20 || byte === 0x0a || byte === 0x0d || byte === 0x09;
const isDigit = (byte: number) => byte >= zero && byte <= zero + 9;
const isHex = (byte: number) =>
  isDigit(byte) || (byte >= 0x41 && byte <= 0x46) || (byte >= 0x61 && byte <= 0x66);
const byteOrderMark = [0xef, 0xbb, 0xbf];
const escapes = new Set([0x22, 0x5c, 0x2f, 0x62, 0x66, 0x6e, 0x72, 0x74]);
const literals = ["true", "false", "null"].map((word) => new TextEncoder().encode(word));

function syntaxError(what: string): SyntaxError {
  return new SyntaxError(`JSON: ${what}`);
}

/** Follows the JSON grammar over the bytes handed to `feed`, keeping the three arrays. */
class EncryptedBackupReader {
  private mode = Mode.Value;
  /** Open containers: true for an object. */
  private readonly stack: boolean[] = [];
  private topIsObject = false;
  /** How much of a leading byte-order mark was read; null once past the start. */
  private markRead: number | null = 0;
  /** Whether the string being read is a member's name. */
  private inName = false;
  /** Bytes of the name being read (names of the top object only). */
  private name: number[] | null = null;
  private nameTooLong = false;
  /** The member whose value comes next, when it is one of the three. */
  private member: Member | null = null;
  private capture: ByteArrayCapture | null = null;
  private digits = Digits.Sign;
  private numberText = "";
  private unicodeLeft = 0;
  private literal: Uint8Array = literals[0];
  private literalAt = 0;
  private readonly found: Partial<Record<Member, Uint8Array<ArrayBuffer> | null>> = {};

  constructor(
    private readonly fileBytes: number,
    private readonly limits: EncryptedBackupLimits,
  ) {}

  feed(chunk: Uint8Array): void {
    for (let at = 0; at < chunk.length; at += 1) {
      // A byte-order mark, which a text reader drops.
      if (this.markRead !== null) {
        if (chunk[at] === byteOrderMark[this.markRead]) {
          this.markRead = this.markRead === 2 ? null : this.markRead + 1;
          continue;
        }
        if (this.markRead > 0) throw syntaxError("unexpected character");
        this.markRead = null;
      }
      // The bulk of a file: "n,n,n" inside the data array.
      if (this.capture && this.stack.length === 2 && this.mode === Mode.Value) {
        at = this.plainNumbers(chunk, at);
        if (at >= chunk.length) break;
      }
      this.step(chunk[at]);
    }
  }

  /**
   * Reads plain numbers ("0".."255", each followed by ",") from `at` on into
   * the capture; answers where anything else starts.
   */
  private plainNumbers(chunk: Uint8Array, at: number): number {
    const capture = this.capture!;
    for (;;) {
      let end = at;
      let value = 0;
      while (end < chunk.length && end - at < 3 && isDigit(chunk[end])) {
        value = value * 10 + chunk[end] - zero;
        end += 1;
      }
      const digits = end - at;
      if (digits === 0 || end >= chunk.length || chunk[end] !== comma) return at;
      if ((digits > 1 && chunk[at] === zero) || value > 255) return at;
      capture.push(value);
      at = end + 1;
      if (at >= chunk.length) return at;
    }
  }

  private step(byte: number): void {
    switch (this.mode) {
      case Mode.Text:
        return this.textByte(byte);
      case Mode.Escape:
        if (byte === 0x75) {
          this.mode = Mode.Unicode;
          this.unicodeLeft = 4;
        } else if (escapes.has(byte)) this.mode = Mode.Text;
        else throw syntaxError("bad escape");
        return this.keepNameByte(byte);
      case Mode.Unicode:
        if (!isHex(byte)) throw syntaxError("bad \\u escape");
        this.keepNameByte(byte);
        if (--this.unicodeLeft === 0) this.mode = Mode.Text;
        return;
      case Mode.Number:
        return this.numberByte(byte);
      case Mode.Literal:
        if (byte !== this.literal[this.literalAt]) throw syntaxError("bad literal");
        this.literalAt += 1;
        if (this.literalAt === this.literal.length) this.scalarEnded(NaN);
        return;
    }
    if (isSpace(byte)) return;
    switch (this.mode) {
      case Mode.Value:
        return this.valueStarts(byte);
      case Mode.ValueOrEnd:
        return byte === closeBracket ? this.containerEnds(false) : this.valueStarts(byte);
      case Mode.KeyOrEnd:
        return byte === 0x7d ? this.containerEnds(true) : this.nameStarts(byte);
      case Mode.Key:
        return this.nameStarts(byte);
      case Mode.Colon:
        if (byte !== 0x3a) throw syntaxError("expected :");
        this.mode = Mode.Value;
        return;
      case Mode.AfterValue:
        return this.afterValue(byte);
    }
  }

  private nameStarts(byte: number): void {
    if (byte !== 0x22) throw syntaxError("expected a member");
    this.mode = Mode.Text;
    this.inName = true;
    this.name = this.stack.length === 1 ? [byte] : null;
    this.nameTooLong = false;
  }

  private keepNameByte(byte: number): void {
    if (!this.name) return;
    if (this.name.length >= keptNameBytes) this.nameTooLong = true;
    else this.name.push(byte);
  }

  private textByte(byte: number): void {
    if (byte < 0x20) throw syntaxError("control character in a string");
    this.keepNameByte(byte);
    if (byte === 0x5c) this.mode = Mode.Escape;
    else if (byte === 0x22) this.stringEnds();
  }

  private stringEnds(): void {
    if (!this.inName) return this.scalarEnded(NaN);
    this.inName = false;
    this.mode = Mode.Colon;
    if (!this.name || this.nameTooLong) return;
    const name = JSON.parse(new TextDecoder().decode(Uint8Array.from(this.name))) as string;
    if (name === "salt" || name === "iv" || name === "data") this.member = name;
    this.name = null;
  }

  private valueStarts(byte: number): void {
    const member = this.member;
    this.member = null;
    if (this.stack.length === 0) this.topIsObject = byte === 0x7b;
    // Only numbers belong in the three arrays.
    if (this.capture && this.stack.length === 2 && byte !== 0x2d && !isDigit(byte)) {
      this.capture.plain = false;
    }
    if (member) {
      if (byte === openBracket) {
        const capacity = member === "data" ? Math.ceil(this.fileBytes / 3.5) : 64;
        const most = this.limits.plaintextBytes + 16;
        this.capture = new ByteArrayCapture(member, capacity, most, this.limits);
      } else {
        this.found[member] = null;
      }
    }
    if (byte === 0x7b || byte === openBracket) {
      // The file nests two levels; a member deeper than any JSON the program
      // reads would otherwise grow the stack with every byte of the file.
      if (this.stack.length >= outsideJsonDepth) throw new EncryptedBackupFormatError();
      this.stack.push(byte === 0x7b);
      this.mode = byte === 0x7b ? Mode.KeyOrEnd : Mode.ValueOrEnd;
      return;
    }
    if (byte === 0x22) {
      this.mode = Mode.Text;
      this.inName = false;
      this.name = null;
      return;
    }
    if (byte === 0x2d || isDigit(byte)) {
      this.mode = Mode.Number;
      this.digits = byte === 0x2d ? Digits.Sign : byte === zero ? Digits.Zero : Digits.Whole;
      this.numberText = String.fromCharCode(byte);
      return;
    }
    const literal = literals.find((word) => word[0] === byte);
    if (!literal) throw syntaxError("unexpected character");
    this.literal = literal;
    this.literalAt = 1;
    this.mode = Mode.Literal;
  }

  private numberByte(byte: number): void {
    const digit = isDigit(byte);
    const exponent = byte === 0x65 || byte === 0x45;
    let next: Digits | null = null;
    switch (this.digits) {
      case Digits.Sign:
        if (!digit) throw syntaxError("bad number");
        next = byte === zero ? Digits.Zero : Digits.Whole;
        break;
      case Digits.Zero:
        if (digit) throw syntaxError("leading zero");
        next = byte === 0x2e ? Digits.Dot : exponent ? Digits.E : null;
        break;
      case Digits.Whole:
        next = digit ? Digits.Whole : byte === 0x2e ? Digits.Dot : exponent ? Digits.E : null;
        break;
      case Digits.Dot:
        if (!digit) throw syntaxError("bad fraction");
        next = Digits.Fraction;
        break;
      case Digits.Fraction:
        next = digit ? Digits.Fraction : exponent ? Digits.E : null;
        break;
      case Digits.E:
        if (!digit && byte !== 0x2b && byte !== 0x2d) throw syntaxError("bad exponent");
        next = digit ? Digits.Exponent : Digits.ExponentSign;
        break;
      case Digits.ExponentSign:
        if (!digit) throw syntaxError("bad exponent");
        next = Digits.Exponent;
        break;
      case Digits.Exponent:
        next = digit ? Digits.Exponent : null;
        break;
    }
    if (next !== null) {
      this.digits = next;
      if (this.numberText.length < keptNumberChars) this.numberText += String.fromCharCode(byte);
      else this.numberText = "NaN";
      return;
    }
    // The number ended at a byte that is not part of it.
    this.scalarEnded(Number(this.numberText));
    this.step(byte);
  }

  /** A string, number or literal ended; `value` is the number's, NaN for the others. */
  private scalarEnded(value: number): void {
    if (this.capture && this.stack.length === 2) {
      if (Number.isInteger(value) && value >= 0 && value <= 255) this.capture.push(value);
      else this.capture.plain = false;
    }
    this.mode = Mode.AfterValue;
  }

  private containerEnds(object: boolean): void {
    this.stack.pop();
    if (!object && this.capture && this.stack.length === 1) {
      this.found[this.capture.member] = this.capture.result();
      this.capture = null;
    }
    this.mode = Mode.AfterValue;
  }

  private afterValue(byte: number): void {
    if (this.stack.length === 0) throw syntaxError("text after the value");
    const inObject = this.stack[this.stack.length - 1];
    if (byte === comma) {
      this.mode = inObject ? Mode.Key : Mode.Value;
      return;
    }
    if (byte !== (inObject ? 0x7d : closeBracket)) {
      throw syntaxError(inObject ? "expected , or }" : "expected , or ]");
    }
    this.containerEnds(inObject);
  }

  end(): EncryptedBackupBytes {
    if (this.mode === Mode.Number && this.digits !== Digits.Sign) {
      if ([Digits.Dot, Digits.E, Digits.ExponentSign].includes(this.digits)) {
        throw syntaxError("unexpected end of the text");
      }
      this.scalarEnded(Number(this.numberText));
    }
    if (this.mode !== Mode.AfterValue || this.stack.length > 0) {
      throw syntaxError("unexpected end of the text");
    }
    if (!this.topIsObject) throw new EncryptedBackupFormatError();
    const { salt, iv, data } = this.found;
    if (!salt || !iv || !data) throw new EncryptedBackupFormatError();
    return { salt, iv, data };
  }
}

/**
 * The byte strings of an encrypted backup file, read a slice at a time.
 * Rejects with `EncryptedBackupSizeError` for a file or an array beyond
 * `limits`, a SyntaxError for a file that is not JSON and
 * `EncryptedBackupFormatError` for JSON that is not an object with the three
 * byte arrays, or that nests deeper than `outsideJsonDepth`.
 */
export async function readEncryptedBackup(
  file: Blob,
  limits: EncryptedBackupLimits = defaultEncryptedBackupLimits,
  sliceBytes = stepBetweenTurns,
): Promise<EncryptedBackupBytes> {
  if (file.size > limits.fileBytes) throw fileTooLarge(limits);
  const reader = new EncryptedBackupReader(file.size, limits);
  for (let from = 0; from < file.size; from += sliceBytes) {
    // A turn for the page between slices (a slice's bytes may come at once).
    if (from > 0) await giveTurn();
    const slice = file.slice(from, Math.min(file.size, from + sliceBytes));
    reader.feed(new Uint8Array(await slice.arrayBuffer()));
  }
  return reader.end();
}
