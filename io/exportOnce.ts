// One export of a kind at a time: a second click while the same export of the
// same novel (or library) is under way (a double click) joins that export, so
// one file is written and both clicks answer its name. An export once what it
// reads changed, or once the first is saved, runs anew.

/** The exports under way, by kind: what they read (a novel's chapters, the library) and their answer. */
const running = new Map<string, { source: object; answer: Promise<unknown> }>();

/**
 * Runs `work`, the export `kind` of `source` (a novel's chapters, or the
 * whole library), unless that export of them is under way: then answers its
 * answer.
 */
export function exportOnce<T>(kind: string, source: object, work: () => Promise<T>): Promise<T> {
  const current = running.get(kind);
  if (current?.source === source) return current.answer as Promise<T>;
  const answer = work();
  const entry = { source, answer };
  running.set(kind, entry);
  const done = () => {
    if (running.get(kind) === entry) running.delete(kind);
  };
  answer.then(done, done);
  return answer;
}
