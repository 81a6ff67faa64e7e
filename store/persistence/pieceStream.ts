// Hands the back-end a document's pieces while they are being made: in calls
// of some tens of thousands of characters, several of them on their way at
// once, so that no call waits for the answer of the one before it and none
// holds the window's thread long. Each call crosses that thread as one
// message, whose raw text is converted to UTF-8 there in a block of up to
// three bytes a character: kept under 128 KiB, the block comes from the
// allocator's heap, where a larger one would be freshly mapped memory
// (platform/main.cpp), whose first touch costs the thread several times the
// conversion. A whole document of tens of megabytes goes in some hundreds of
// calls.

type Piece = [number, string];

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
    private readonly charactersPerCall = 32 * 1024,
    private readonly callsInFlight = 16,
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
