// Hands the back-end a document's pieces while they are being made: in calls
// of a few hundred thousand characters, a few of them on their way at once,
// so that no call waits for the answer of the one before it. Each call crosses
// the window's thread as one message, whose raw text goes as a list of texts
// of some tens of thousands of characters that the thread converts one a turn
// (DatabaseHandle.stage), so that none holds it long. A whole document of tens
// of megabytes goes in some dozens of calls: each call's trip through the
// threads of both processes costs the page's thread more than its bytes do.

type Piece = [number, string];

/** The characters of one call, and how many calls are under way at once, by default. */
const defaultCharactersPerCall = 256 * 1024;
export const defaultCallsInFlight = 4;

export class PieceStream {
  private batch: Piece[] = [];
  private characters = 0;
  private readonly waiting: Piece[][] = [];
  private readonly sending = new Set<Promise<void>>();
  private failure: { error: unknown } | null = null;

  /**
   * `send` hands one batch over; `charactersPerCall` and `callsInFlight` bound
   * each call and how many are under way at once.
   */
  constructor(
    private readonly send: (batch: Piece[]) => Promise<void>,
    private readonly charactersPerCall = defaultCharactersPerCall,
    private readonly callsInFlight = defaultCallsInFlight,
  ) {}

  /** Takes the next piece; a full batch goes out as soon as a call is free. */
  add(piece: Piece): void {
    this.batch.push(piece);
    this.characters += piece[1].length;
    if (this.characters >= this.charactersPerCall) this.close();
  }

  /** Sends what is left and resolves once every batch is taken; rejects with the first failure. */
  async finish(): Promise<void> {
    this.close();
    while (this.sending.size > 0) await Promise.race(this.sending);
    if (this.failure) throw this.failure.error;
  }

  private close(): void {
    if (this.batch.length === 0) return;
    this.waiting.push(this.batch);
    this.batch = [];
    this.characters = 0;
    this.pump();
  }

  private pump(): void {
    while (!this.failure && this.sending.size < this.callsInFlight && this.waiting.length > 0) {
      const batch = this.waiting.shift() as Piece[];
      const call: Promise<void> = this.send(batch).then(
        () => {
          this.sending.delete(call);
          this.pump();
        },
        (error: unknown) => {
          this.sending.delete(call);
          this.failure ??= { error };
        },
      );
      this.sending.add(call);
    }
  }
}
