// One export of a kind at a time per novel: a second click while the same
// export of the same novel is under way (a double click) joins that export,
// so one file is written and both clicks answer its name. An export of the
// novel once its chapters changed, or once the first is saved, runs anew.

/** The exports under way, by kind: the chapters they read and their answer. */
const running = new Map<string, { chapters: object; answer: Promise<unknown> }>();

/**
 * Runs `work`, the export `kind` of the novel whose chapters are `chapters`,
 * unless that export of those chapters is under way: then answers its answer.
 */
export function exportOnce<T>(kind: string, chapters: object, work: () => Promise<T>): Promise<T> {
  const current = running.get(kind);
  if (current?.chapters === chapters) return current.answer as Promise<T>;
  const answer = work();
  const entry = { chapters, answer };
  running.set(kind, entry);
  const done = () => {
    if (running.get(kind) === entry) running.delete(kind);
  };
  answer.then(done, done);
  return answer;
}
