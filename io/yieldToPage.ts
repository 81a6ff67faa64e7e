// Long exports give the page back between pieces of work, so that typing,
// scrolling and painting never wait long for them.

const SLICE_MS = 25;
/** A page that paints no frames (hidden) still goes on after this long. */
const FRAME_WAIT_MS = 100;

/**
 * Waits until the page has painted a frame and run what waited for it. A
 * timer alone is not enough: the next slice's timer can be run before the
 * page paints, again and again.
 */
function nextFrame(): Promise<void> {
  return new Promise((resolve) => {
    const fallback = setTimeout(resolve, FRAME_WAIT_MS);
    requestAnimationFrame(() => {
      clearTimeout(fallback);
      setTimeout(resolve, 0);
    });
  });
}

/**
 * A clock for one long job: `due()` tells whether the current slice is used
 * up, `pause()` then yields until the page has painted. Off the page (in a
 * worker thread) there is no page to give back to, and nothing is ever due.
 */
export function workSlices(): { due(): boolean; pause(): Promise<void> } {
  const onPage = typeof document !== "undefined" && typeof requestAnimationFrame === "function";
  let sliceStart = performance.now();
  const due = () => onPage && performance.now() - sliceStart >= SLICE_MS;
  return {
    due,
    async pause() {
      if (!due()) return;
      await nextFrame();
      sliceStart = performance.now();
    },
  };
}

/** Bytes per Blob made at once (making a Blob copies its bytes on the page's thread). */
const BLOB_PIECE_BYTES = 512 * 1024;

/** A Blob of `parts`, made a piece at a time with the page given back in between. */
export async function blobInPieces(parts: readonly Uint8Array[], type: string): Promise<Blob> {
  const slices = workSlices();
  const pieces: Blob[] = [];
  let pending: Uint8Array[] = [];
  let pendingBytes = 0;
  const flush = () => {
    if (pending.length > 0) pieces.push(new Blob(pending as BlobPart[]));
    pending = [];
    pendingBytes = 0;
  };
  for (const part of parts) {
    for (let at = 0; at < part.length; at += BLOB_PIECE_BYTES) {
      const piece = part.subarray(at, at + BLOB_PIECE_BYTES);
      pending.push(piece);
      pendingBytes += piece.length;
      if (pendingBytes >= BLOB_PIECE_BYTES) {
        flush();
        await slices.pause();
      }
    }
  }
  flush();
  return new Blob(pieces, { type });
}

/**
 * The pieces as bytes, each text encoded as UTF-8 on its own, with the page
 * given back between them: a long book's text is tens of megabytes.
 */
export async function encodedPieces(
  pieces: readonly (string | Uint8Array)[],
  slices = workSlices(),
): Promise<Uint8Array[]> {
  const encoder = new TextEncoder();
  const bytes: Uint8Array[] = [];
  for (const piece of pieces) {
    bytes.push(typeof piece === "string" ? encoder.encode(piece) : piece);
    await slices.pause();
  }
  return bytes;
}

/** A Blob of the UTF-8 of `texts` (`encodedPieces`), made in pieces (`blobInPieces`). */
export async function textBlobInPieces(texts: readonly string[], type: string): Promise<Blob> {
  return blobInPieces(await encodedPieces(texts), type);
}
