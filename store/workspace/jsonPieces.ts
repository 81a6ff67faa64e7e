// Parsing a large JSON text from outside (a workspace backup of tens of
// megabytes) a piece at a time, so that the page can be given back between
// the pieces: JSON.parse of the whole text would hold the page for as long as
// it takes. The text may come in consecutive parts, never joined: making one
// text of tens of megabytes out of parts holds the page as long. A scan finds
// the text's objects and lists (skipping its strings); each that spans enough
// text is cut out as a piece of its own and stands in its parent as a marked
// object, and so does a run of a long list's entries. The pieces are parsed
// innermost first, each mark replaced by its piece's value. Text the scan
// cannot follow (no JSON) is parsed whole, so that the parser's own error
// stays that of parseOutsideJson. Nesting deeper than `outsideJsonDepth` is
// refused before anything is parsed: a value that deep, once in the
// workspace, could never be saved again (serialising it runs out of stack).

import {
  mendLoneSurrogateEscapes,
  outsideJsonDepth,
  parseOutsideJson,
  tooDeepText,
} from "./jsonText";
import type { Steps } from "./steps";

/** The text an object or list spans, its pieces cut out, from which it is a piece of its own. */
export const pieceCharacters = 32 * 1024;
/** Brackets and quotes the scan passes between two yields. */
const tokensPerStep = 512;

const quote = 34;
const backslash = 92;
const comma = 44;
const openBrace = 123;
const openBracket = 91;
/** What the scan stops at outside strings, and inside them. */
const tokens = /["{}[\],]/g;
const stringStops = /["\\]/g;

/**
 * A piece cut out of an object or list still open: where it lies, its number,
 * and whether it is a run of a list's entries (parsed as a list of them).
 */
interface Cut {
  start: number;
  end: number;
  piece: number;
  run: boolean;
}

/** An object or list the scan is in. */
interface Open {
  start: number;
  list: boolean;
  /** Pieces cut out of it so far, in order. */
  cuts: Cut[];
  /** The text its cuts no longer span (their lengths less their marks'). */
  saved: number;
  /** Of a list: where its entries not yet in a run begin, with `cuts.length` and `saved` there. */
  runStart: number;
  runCuts: number;
  runSaved: number;
}

/** A piece's text, whether pieces within it stand as marks, and whether it is a run. */
interface Piece {
  text: string;
  marked: boolean;
  run: boolean;
}

/** Consecutive parts read as one text, by positions in the whole. */
class Parts {
  readonly starts: number[] = [];
  readonly length: number;

  constructor(readonly parts: readonly string[]) {
    let length = 0;
    for (const part of parts) {
      this.starts.push(length);
      length += part.length;
    }
    this.length = length;
  }

  /** The text from `start` to `end`. */
  slice(start: number, end: number): string {
    let index = this.starts.length - 1;
    while (index > 0 && this.starts[index] > start) index -= 1;
    let text = "";
    for (let at = start; at < end; index += 1) {
      const from = this.starts[index];
      const part = this.parts[index];
      text += part.slice(at - from, Math.min(end - from, part.length));
      at = from + part.length;
    }
    return text;
  }
}

/**
 * The pieces of `text`, innermost first, the whole text (its outermost pieces
 * marked) last; null where the scan cannot follow the text. An object or list
 * is cut out once the text it spans, its own pieces marked, reaches
 * `pieceCharacters`; so is a run of a list's entries that does, at the comma
 * after it: a list of many small records is cut into runs of them.
 */
function* cutSteps(text: Parts, markKey: string): Steps<Piece[] | null> {
  const pieces: Piece[] = [];
  const open: Open[] = [];
  const outermost: Open = {
    start: 0,
    list: false,
    cuts: [],
    saved: 0,
    runStart: 0,
    runCuts: 0,
    runSaved: 0,
  };
  const markLength = (piece: number) => markKey.length + String(piece).length + 3;
  const marked = (start: number, end: number, cuts: Cut[]) => {
    let written = "";
    let from = start;
    for (const cut of cuts) {
      written += `${text.slice(from, cut.start)}{${markKey}:${cut.piece}}`;
      from = cut.end;
    }
    return written + text.slice(from, end);
  };
  const cut = (into: Open, start: number, end: number, cuts: Cut[], run: boolean) => {
    const written = marked(start, end, cuts);
    pieces.push({ text: run ? `[${written}]` : written, marked: cuts.length > 0, run });
    const piece = pieces.length - 1;
    into.cuts.push({ start, end, piece, run });
    into.saved += end - start - markLength(piece);
  };
  /** Takes the bracket or comma at `at`; false where the text cannot be JSON. */
  const take = (code: number, at: number): boolean => {
    const inner = open.length > 0 ? open[open.length - 1] : outermost;
    if (code === comma) {
      if (inner.list && at - inner.runStart - (inner.saved - inner.runSaved) >= pieceCharacters) {
        const runCuts = inner.cuts.splice(inner.runCuts);
        inner.saved = inner.runSaved;
        cut(inner, inner.runStart, at, runCuts, true);
        inner.runStart = at + 1;
        inner.runCuts = inner.cuts.length;
        inner.runSaved = inner.saved;
      }
    } else if (code === openBrace || code === openBracket) {
      if (open.length >= outsideJsonDepth) throw new Error(tooDeepText);
      const list = code === openBracket;
      open.push({ start: at, list, cuts: [], saved: 0, runStart: at + 1, runCuts: 0, runSaved: 0 });
    } else {
      const closed = open.pop();
      if (!closed) return false;
      const parent = open.length > 0 ? open[open.length - 1] : outermost;
      const end = at + 1;
      if (end - closed.start - closed.saved >= pieceCharacters) {
        cut(parent, closed.start, end, closed.cuts, false);
      } else {
        parent.cuts.push(...closed.cuts);
        parent.saved += closed.saved;
      }
    }
    return true;
  };
  let inString = false;
  /** A backslash ended the part before: the next part's first character is escaped. */
  let escaped = false;
  let passed = 0;
  for (let index = 0; index < text.parts.length; index += 1) {
    const part = text.parts[index];
    const base = text.starts[index];
    if (part.length === 0) continue;
    let at: number = escaped ? 1 : 0;
    escaped = false;
    while (at < part.length) {
      const stops = inString ? stringStops : tokens;
      stops.lastIndex = at;
      const found = stops.exec(part);
      if (!found) break;
      const code = part.charCodeAt(found.index);
      at = found.index + 1;
      if (inString) {
        if (code === backslash) {
          at += 1;
          escaped = at > part.length;
        } else {
          inString = false;
        }
      } else if (code === quote) {
        inString = true;
      } else if (!take(code, base + found.index)) {
        return null;
      }
      passed += 1;
      if (passed % tokensPerStep === 0) yield;
    }
  }
  if (inString || open.length > 0) return null;
  const whole = marked(0, text.length, outermost.cuts);
  pieces.push({ text: whole, marked: outermost.cuts.length > 0, run: false });
  return pieces;
}

/**
 * A key no text from outside can be expected to hold, under which a marked
 * object ({mark: n}) stands for piece n while pieces are parsed one by one.
 */
export function pieceMark(): string {
  return `inkmeadow-piece-${Math.random().toString(36).slice(2)}${Date.now().toString(36)}`;
}

/** A run of a list's entries, in the list it stands in until the list is read. */
class Run {
  constructor(readonly entries: unknown[]) {}
}

/**
 * parseOutsideJson of `text` (whole, or its consecutive parts), yielding
 * between its pieces: the same value, or the same error; a text nested deeper
 * than `outsideJsonDepth` levels fails with `tooDeepText`.
 */
export function* parseOutsideJsonSteps(text: string | readonly string[]): Steps<unknown> {
  const parts = typeof text === "string" ? [text] : text;
  const whole = () => parseOutsideJson(parts.join(""));
  const mark = pieceMark();
  const pieces = yield* cutSteps(new Parts(parts), JSON.stringify(mark));
  if (pieces === null) return whole();
  const values: unknown[] = [];
  const placed = (_key: string, found: unknown): unknown => {
    if (typeof found !== "object" || found === null) return found;
    if (Array.isArray(found)) {
      return found.some((entry) => entry instanceof Run)
        ? found.flatMap((entry: unknown) => (entry instanceof Run ? entry.entries : [entry]))
        : found;
    }
    if (!Object.hasOwn(found, mark)) return found;
    return values[(found as Record<string, number>)[mark]];
  };
  for (const { text: pieceText, marked: hasMarks, run } of pieces) {
    let value: unknown;
    try {
      value = JSON.parse(mendLoneSurrogateEscapes(pieceText), hasMarks ? placed : undefined);
    } catch {
      return whole();
    }
    values.push(run ? new Run(value as unknown[]) : value);
    yield;
  }
  return values[values.length - 1];
}
