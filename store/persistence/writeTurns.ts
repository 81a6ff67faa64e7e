// Writes that hold the database's write lock for long take turns: a save's
// store waits behind a long mirror run (a rebuild) instead of timing out on
// the lock, and a long run starts only once the store before it has ended.
// Short writes (a mirror update) run beside them: the lock's own wait covers
// them.

let last: Promise<unknown> = Promise.resolve();

/** Runs `write` once every write that took its turn before it has ended. */
export function takeWriteTurn<T>(write: () => Promise<T>): Promise<T> {
  const turn = last.then(write, write);
  last = turn.catch(() => undefined);
  return turn;
}
