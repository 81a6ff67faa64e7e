// The workspace document as a save sends it: its JSON text in parts, where
// every record of a list (a chapter, a character, a task...) is one piece and a
// novel is split into its own lists. A piece is kept per record object, and a
// record whose text is the same as at the last save (or as a piece the load
// read) is not sent again: the database holds it from before
// (store/stored_document.h). Every record is serialised at every save all the
// same (in slices, so the page keeps painting): a record changed in place must
// never be stored stale. Joined, the parts are exactly JSON.stringify(document).

/** A piece's number, or a text standing for itself. */
export type DocumentPart = number | string;

export interface SerialisedDocument {
  parts: DocumentPart[];
  /** The pieces the back-end does not hold yet: [number, text]. */
  fresh: Array<[number, string]>;
  /**
   * The save (`updated_at`) that stored the pieces the parts name without
   * sending them; null when none was stored.
   */
  basis: string | null;
}

/** Work between two pauses, so that the page keeps painting. */
const sliceMs = 8;

const pause = () => new Promise<void>((resume) => setTimeout(resume, 0));

type Piece = { number: number; text: string };

function isRecord(value: unknown): value is Record<string, unknown> {
  return (
    typeof value === "object" &&
    value !== null &&
    typeof (value as { toJSON?: unknown }).toJSON !== "function"
  );
}

/** What JSON.stringify leaves out of an object (and writes as null in a list). */
function omitted(value: unknown): boolean {
  return value === undefined || typeof value === "function" || typeof value === "symbol";
}

export class DocumentPieces {
  /** Names this page load's pieces to the back-end. */
  readonly session = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 10)}`;
  private nextNumber = 1;
  private readonly pieces = new WeakMap<object, Piece>();
  /** Numbers of the pieces the back-end holds: stored under `basis`, or staged since. */
  private held = new Set<number>();
  private basis: string | null = null;
  /** The pieces the load read, by text, until the first save has named them. */
  private adopted = new Map<string, number>();

  /** Serialises `document`, pausing every few milliseconds. */
  async serialise(document: unknown): Promise<SerialisedDocument> {
    const parts: DocumentPart[] = [];
    const fresh: Array<[number, string]> = [];
    const named = new Set<number>();
    let sliceStart = performance.now();

    const literal = (text: string) => {
      const last = parts.length - 1;
      if (last >= 0 && typeof parts[last] === "string") parts[last] += text;
      else parts.push(text);
    };
    const piece = (record: object) => {
      const text = JSON.stringify(record);
      let known = this.pieces.get(record);
      if (known?.text !== text) {
        known = { number: this.adopted.get(text) ?? this.nextNumber++, text };
        this.pieces.set(record, known);
      }
      if (!named.has(known.number)) {
        named.add(known.number);
        if (!this.held.has(known.number)) fresh.push([known.number, known.text]);
      }
      parts.push(known.number);
    };
    const list = async (values: unknown[], element: (value: object) => Promise<void> | void) => {
      literal("[");
      for (let index = 0; index < values.length; index += 1) {
        if (index > 0) literal(",");
        const value = values[index];
        if (isRecord(value)) await element(value);
        else literal((omitted(value) ? undefined : JSON.stringify(value)) ?? "null");
        if (performance.now() - sliceStart > sliceMs) {
          await pause();
          sliceStart = performance.now();
        }
      }
      literal("]");
    };
    // An object whose lists are split into pieces by `element`.
    const split = async (
      record: Record<string, unknown>,
      element: (key: string) => (value: object) => Promise<void> | void,
    ) => {
      literal("{");
      let first = true;
      for (const key of Object.keys(record)) {
        const value = record[key];
        const text = omitted(value) || Array.isArray(value) ? undefined : JSON.stringify(value);
        if (!Array.isArray(value) && text === undefined) continue;
        literal(`${first ? "" : ","}${JSON.stringify(key)}:`);
        first = false;
        if (text === undefined) await list(value as unknown[], element(key));
        else literal(text);
      }
      literal("}");
    };

    if (isRecord(document) && !Array.isArray(document)) {
      const novel = (value: object) =>
        Array.isArray(value) ? piece(value) : split(value as Record<string, unknown>, () => piece);
      await split(document, (key) => (key === "novels" ? novel : piece));
    } else {
      literal(JSON.stringify(document));
    }
    return { parts, fresh, basis: this.basis };
  }

  /** The load read the stored document of `updatedAt`, made of these pieces. */
  adopt(pieces: Array<[number, string]>, updatedAt: string): void {
    this.adopted = new Map(pieces.map(([number, text]) => [text, number]));
    this.held = new Set(pieces.map(([number]) => number));
    this.basis = pieces.length > 0 ? updatedAt : null;
    for (const [number] of pieces) this.nextNumber = Math.max(this.nextNumber, number + 1);
  }

  /** The back-end took these pieces. */
  staged(fresh: Array<[number, string]>): void {
    for (const [number] of fresh) this.held.add(number);
  }

  /** A document of these parts was stored by the save of `savedAt`: the database holds only its pieces. */
  stored(parts: DocumentPart[], savedAt: string): void {
    this.held = new Set(parts.filter((part): part is number => typeof part === "number"));
    this.basis = savedAt;
    this.adopted.clear();
  }

  /**
   * The back-end lacks a piece this page counted on (another page load staged,
   * or another document was stored meanwhile): send them all again.
   */
  forgetStaged(): void {
    this.held.clear();
    this.basis = null;
  }
}
