// The workspace document as a save sends it: its JSON text in parts, where
// every record of a list (a chapter, a character, a task...) is one piece and a
// novel is split into its own lists and fields: an object a novel holds (its
// audit report) is a piece too, and so is a long text of a novel's own (its
// cover, outline, summary), so that a change to one chapter serialises none of
// them again. Joined, the parts are exactly JSON.stringify(document).
//
// A piece is kept per record object with a copy of the record's structure
// (its objects and lists copied, its texts and numbers shared). A record that
// is the same object as at the last save and still equal to that copy, value
// for value, has the same JSON text and is not serialised again; one changed
// in place differs from its copy and is serialised anew, so it is never stored
// stale. A long text is kept by its value (texts never change in place). A
// piece the database holds (stored by an earlier save, or read by the load) is
// not sent again (store/stored_document.h). A record or a text the load read
// from a piece of its own, and still equal to it, keeps that piece.
//
// A record that is a new object (a restored backup, a synced snapshot: every
// record parsed anew) keeps the piece of the record it stands in for in the
// last document (the entry of its list with the same id, or at the same place
// where it has none) while it equals that piece's copy value for value: a
// restore of a backup writes only what differs from the stored library.

import type { Steps } from "../workspace/steps";
import { afterPaintedFrame, afterTurn, sliceMs } from "./slices";

/** A piece's number, or a text standing for itself. */
export type DocumentPart = number | string;

export interface SerialisedDocument {
  parts: DocumentPart[];
  /** The pieces the back-end does not hold yet: [number, text]. */
  fresh: Array<[number, string]>;
  /**
   * The generation of the stored document whose pieces the parts name without
   * sending them; null when none was stored.
   */
  basis: number | null;
  /** The time spent serialising, pauses left out (for profiling). */
  workMs: number;
}

/**
 * Slices of a save paced by painted frames. A save after a key is over within
 * them; a longer one (an import, a restore, the first save of a library
 * stored whole) then gives the page a turn between its slices instead: a
 * frame is painted in a turn when one is due, and a wait for each frame
 * would make its 8 ms slices take a frame's time each.
 */
export const framePacedSlices = 4;

/** A text of a novel's own this long or longer is a piece of its own. */
export const textPieceLength = 1024;

type Piece = {
  number: number;
  /** The record's structure when it was serialised (null for a text). */
  copy: unknown;
  /** Its JSON text, until the database holds it. */
  text: string | null;
};

/** `value` with every object and list copied, leaves shared. */
function structureOf(value: unknown): unknown {
  if (typeof value !== "object" || value === null) return value;
  if (Array.isArray(value)) return value.map(structureOf);
  const copy: Record<string, unknown> = {};
  for (const key of Object.keys(value))
    copy[key] = structureOf((value as Record<string, unknown>)[key]);
  return copy;
}

/**
 * Whether `value` still has the structure and values of `copy` (structureOf),
 * so that its JSON text is the same. Anything it cannot vouch for (a value
 * with its own toJSON, NaN) counts as changed.
 */
function unchanged(value: unknown, copy: unknown): boolean {
  if (typeof value !== "object" || value === null) return value === copy;
  if (typeof copy !== "object" || copy === null) return false;
  if (Array.isArray(value)) {
    if (!Array.isArray(copy) || value.length !== copy.length) return false;
    for (let index = 0; index < value.length; index += 1) {
      if (!unchanged(value[index], copy[index])) return false;
    }
    return true;
  }
  if (Array.isArray(copy) || typeof (value as { toJSON?: unknown }).toJSON === "function") {
    return false;
  }
  const keys = Object.keys(value);
  const copyKeys = Object.keys(copy);
  if (keys.length !== copyKeys.length) return false;
  for (let index = 0; index < keys.length; index += 1) {
    const key = keys[index];
    if (key !== copyKeys[index]) return false;
    if (
      !unchanged((value as Record<string, unknown>)[key], (copy as Record<string, unknown>)[key])
    ) {
      return false;
    }
  }
  return true;
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return (
    typeof value === "object" &&
    value !== null &&
    typeof (value as { toJSON?: unknown }).toJSON !== "function"
  );
}

/**
 * The entries of a list of the last document, found for the entries of the
 * list that now stands in its place. Its index of ids is made when first
 * asked: a save that finds every record among its pieces never needs it.
 */
class EntriesBefore {
  private byId: Map<string | number, unknown> | null = null;

  constructor(private readonly entries: readonly unknown[]) {}

  /** The entry with the id of `value`, or where it has none, at its place. */
  of(value: object, index: number): unknown {
    const id = idOf(value);
    if (id === undefined) return this.entries[index];
    if (!this.byId) {
      this.byId = new Map();
      for (const entry of this.entries) {
        const entryId = idOf(entry);
        if (entryId !== undefined && !this.byId.has(entryId)) this.byId.set(entryId, entry);
      }
    }
    return this.byId.get(id);
  }
}

/** A record's id, where it has one (a text or a number). */
function idOf(value: unknown): string | number | undefined {
  const id = isRecord(value) ? value.id : undefined;
  return typeof id === "string" || typeof id === "number" ? id : undefined;
}

/** What `before`, a value of the last document, holds under `key`. */
function memberOf(before: unknown, key: string): unknown {
  return isRecord(before) ? before[key] : undefined;
}

/** The list of the last document that `before` holds under `key`, if any. */
function listBefore(before: unknown, key: string): EntriesBefore | null {
  const value = memberOf(before, key);
  return Array.isArray(value) ? new EntriesBefore(value) : null;
}

/** What a record stood in for in the last document; undefined when nothing. */
type Counterpart = () => unknown;

/** How deep below the document the load looks for records read from pieces. */
const maxAdoptDepth = 8;

/** What JSON.stringify leaves out of an object (and writes as null in a list). */
function omitted(value: unknown): boolean {
  return value === undefined || typeof value === "function" || typeof value === "symbol";
}

export class DocumentPieces {
  /** Names this page load's pieces to the back-end. */
  readonly session = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 10)}`;
  private nextNumber = 1;
  private readonly pieces = new WeakMap<object, Piece>();
  /** The pieces of long texts, by their value: those the last document named. */
  private texts = new Map<string, Piece>();
  /** Numbers of the pieces the back-end holds: stored under `basis`, or staged since. */
  private held = new Set<number>();
  /** Numbers of the pieces the database holds under `basis`. */
  private storedNumbers = new Set<number>();
  private basis: number | null = null;
  /** Pieces that keep their text until the database holds them. */
  private unstored = new Set<Piece>();
  /** The document the pieces were last named for (serialised, or read by the load). */
  private last: unknown = undefined;

  /**
   * Serialises `document`, pausing every few milliseconds. `onFresh` sees each
   * piece the back-end lacks as soon as it is made, so that it can be on its
   * way while the rest is serialised.
   */
  async serialise(
    document: unknown,
    onFresh: (piece: [number, string]) => void = () => {},
  ): Promise<SerialisedDocument> {
    const parts: DocumentPart[] = [];
    const fresh: Array<[number, string]> = [];
    const named = new Set<number>();
    // Never in the task that asked for the save (a render may have just run in it).
    await afterPaintedFrame();
    let sliceStart = performance.now();
    let workMs = 0;
    let slices = 0;

    const literal = (text: string) => {
      const last = parts.length - 1;
      if (last >= 0 && typeof parts[last] === "string") parts[last] += text;
      else parts.push(text);
    };
    const name = (known: Piece, value: unknown) => {
      if (!named.has(known.number)) {
        named.add(known.number);
        if (!this.held.has(known.number)) {
          // Unchanged since it was serialised: the same text again.
          known.text ??= JSON.stringify(value);
          this.unstored.add(known);
          const piece: [number, string] = [known.number, known.text];
          fresh.push(piece);
          onFresh(piece);
        }
      }
      parts.push(known.number);
    };
    /** The piece of a record that `counterpart` had, while the record equals it. */
    const carried = (record: object, counterpart: Counterpart): Piece | null => {
      const before = counterpart();
      const theirs = isRecord(before) ? this.pieces.get(before) : undefined;
      if (!theirs || !unchanged(record, theirs.copy)) return null;
      // A copy of the record's own: that of the record it stands in for
      // would keep its texts alive beside these equal ones.
      const known = { number: theirs.number, copy: structureOf(record), text: theirs.text };
      if (known.text !== null) this.unstored.add(known);
      return known;
    };
    const piece = (record: object, counterpart: Counterpart) => {
      let known = this.pieces.get(record);
      if (!known || !unchanged(record, known.copy)) {
        known = carried(record, counterpart) ?? {
          number: this.nextNumber++,
          copy: structureOf(record),
          text: JSON.stringify(record),
        };
        this.pieces.set(record, known);
        if (known.text !== null) this.unstored.add(known);
      }
      name(known, record);
    };
    const textsNamed = new Map<string, Piece>();
    const textPiece = (text: string) => {
      let known = this.texts.get(text);
      if (!known) {
        known = { number: this.nextNumber++, copy: null, text: JSON.stringify(text) };
        this.unstored.add(known);
      }
      textsNamed.set(text, known);
      name(known, text);
    };
    /** How a novel's own object or long text becomes a piece; null for other values. */
    const novelField = (value: unknown, counterpart: Counterpart): (() => void) | null => {
      if (typeof value === "string" && value.length >= textPieceLength) {
        return () => textPiece(value);
      }
      return isRecord(value) ? () => piece(value, counterpart) : null;
    };
    type Element = (value: object, counterpart: Counterpart) => Promise<void> | void;
    const list = async (values: unknown[], element: Element, before: EntriesBefore | null) => {
      literal("[");
      for (let index = 0; index < values.length; index += 1) {
        if (index > 0) literal(",");
        const value = values[index];
        if (isRecord(value)) await element(value, () => before?.of(value, index));
        else literal((omitted(value) ? undefined : JSON.stringify(value)) ?? "null");
        if (performance.now() - sliceStart > sliceMs) {
          workMs += performance.now() - sliceStart;
          slices += 1;
          await (slices <= framePacedSlices ? afterPaintedFrame() : afterTurn());
          sliceStart = performance.now();
        }
      }
      literal("]");
    };
    // An object whose lists are split into pieces by `element`, and whose
    // other values `field` makes pieces of where it can (written as they are
    // otherwise); `before` is what it stands in for in the last document.
    const split = async (
      record: Record<string, unknown>,
      before: unknown,
      element: (key: string) => Element,
      field: (value: unknown, counterpart: Counterpart) => (() => void) | null = () => null,
    ) => {
      literal("{");
      let first = true;
      const lead = (key: string) => {
        literal(`${first ? "" : ","}${JSON.stringify(key)}:`);
        first = false;
      };
      for (const key of Object.keys(record)) {
        const value = record[key];
        if (Array.isArray(value)) {
          lead(key);
          await list(value, element(key), listBefore(before, key));
          continue;
        }
        if (omitted(value)) continue;
        const asPiece = field(value, () => memberOf(before, key));
        if (asPiece) {
          lead(key);
          asPiece();
          continue;
        }
        const text = JSON.stringify(value);
        if (text === undefined) continue;
        lead(key);
        literal(text);
      }
      literal("}");
    };

    if (isRecord(document) && !Array.isArray(document)) {
      const novel: Element = (value, counterpart) =>
        Array.isArray(value)
          ? piece(value, counterpart)
          : split(value as Record<string, unknown>, counterpart(), () => piece, novelField);
      await split(document, this.last, (key) => (key === "novels" ? novel : piece));
    } else {
      literal(JSON.stringify(document));
    }
    this.texts = textsNamed;
    this.last = document;
    workMs += performance.now() - sliceStart;
    return { parts, fresh, basis: this.basis, workMs };
  }

  /**
   * The load read the stored document of `generation`, whose pieces are
   * numbered `stored`, as `read`; `records` are its objects parsed from pieces
   * of their own, `texts` its texts parsed from pieces of their own. A record
   * of `document` (what the page made of `read`) that stands where one of them
   * stood and is still equal to it value for value has that piece's text: it
   * keeps the piece and is not serialised again; so does a text anywhere.
   *
   * A record at a time (store/workspace/steps.ts). Between the steps nothing
   * may change `document` or `read`: they may share objects, and a change
   * made through one would show in both, so a record compared after the
   * change would keep a piece whose text it no longer has. The load runs the
   * steps before it hands `document` to anyone. The pieces are taken at the
   * last step, all at once.
   */
  *adoptSteps(
    document: unknown,
    read: unknown,
    records: ReadonlyMap<object, number>,
    stored: number[],
    generation: number,
    texts: ReadonlyMap<string, number> = new Map(),
  ): Steps<void> {
    const kept: Array<[object, Piece]> = [];
    // Records lie a few levels down (a novel's chapters); deeper is no place of theirs.
    const walk = function* (value: unknown, readValue: unknown, depth: number): Steps<void> {
      if (typeof value !== "object" || value === null) return;
      if (typeof readValue !== "object" || readValue === null) return;
      const number = records.get(readValue);
      if (number !== undefined) {
        if (isRecord(value)) {
          try {
            if (unchanged(value, readValue)) {
              // A copy of its own: `document` may share objects with `read`.
              kept.push([value, { number, copy: structureOf(readValue), text: null }]);
            }
          } catch {
            // Nested too deep to compare: the first save serialises it.
          }
          yield;
        }
        return;
      }
      if (depth >= maxAdoptDepth) return;
      if (Array.isArray(value)) {
        if (!Array.isArray(readValue)) return;
        const length = Math.min(value.length, readValue.length);
        for (let index = 0; index < length; index += 1) {
          yield* walk(value[index], readValue[index], depth + 1);
        }
        return;
      }
      for (const key of Object.keys(value)) {
        if (Object.hasOwn(readValue, key)) {
          yield* walk(
            (value as Record<string, unknown>)[key],
            (readValue as Record<string, unknown>)[key],
            depth + 1,
          );
        }
      }
    };
    yield* walk(document, read, 0);

    this.storedNumbers = new Set(stored);
    this.held = new Set(stored);
    this.basis = stored.length > 0 ? generation : null;
    for (const number of stored) this.nextNumber = Math.max(this.nextNumber, number + 1);
    for (const [record, piece] of kept)
      if (!this.pieces.has(record)) this.pieces.set(record, piece);
    this.last = document;
    // A text's piece holds that very text, wherever the document has it.
    for (const [text, number] of texts) {
      if (!this.texts.has(text)) this.texts.set(text, { number, copy: null, text: null });
    }
  }

  /** The number of the piece of a long text the last serialised document holds. */
  textPiece(text: string): number | undefined {
    return this.texts.get(text)?.number;
  }

  /** The back-end took these pieces. */
  staged(fresh: Array<[number, string]>): void {
    for (const [number] of fresh) this.held.add(number);
  }

  /** A document of these parts was stored as `generation`: the database holds only its pieces. */
  stored(parts: DocumentPart[], generation: number): void {
    this.storedNumbers = new Set(parts.filter((part): part is number => typeof part === "number"));
    this.held = new Set(this.storedNumbers);
    this.basis = generation;
    for (const piece of this.unstored) piece.text = null;
    this.unstored.clear();
  }

  /**
   * The back-end lacks a piece this page staged (another page load staged
   * its own meanwhile): the next serialise sends again every piece that the
   * stored document does not hold.
   */
  forgetStaged(): void {
    this.held = new Set(this.storedNumbers);
  }

  /**
   * The stored document is not the one this page's pieces were stored for
   * (another save stored its own, whose pieces may use the same numbers for
   * other texts), or it lacks a piece: the next serialise sends every piece.
   */
  forgetStored(): void {
    this.held.clear();
    this.storedNumbers.clear();
    this.basis = null;
  }
}
