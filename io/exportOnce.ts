// One export of a kind at a time: a second click while the same export of the
// same inputs is under way (a double click) joins that export, so one file is
// written and both clicks answer its name. An export once anything it reads
// changed (the chapters, the title, the template), or once the first is
// saved, runs anew.

/** The exports under way, by kind: what they read and their answer. */
const running = new Map<string, { inputs: readonly unknown[]; answer: Promise<unknown> }>();

function sameInputs(a: readonly unknown[], b: readonly unknown[]): boolean {
  return a.length === b.length && a.every((value, index) => Object.is(value, b[index]));
}

/**
 * Runs `work`, the export `kind` that reads `inputs` (each compared by
 * identity: a novel's chapters, its title, the whole library), unless that
 * export of the same inputs is under way: then answers its answer.
 */
export function exportOnce<T>(
  kind: string,
  inputs: readonly unknown[],
  work: () => Promise<T>,
): Promise<T> {
  const current = running.get(kind);
  if (current && sameInputs(current.inputs, inputs)) return current.answer as Promise<T>;
  const answer = work();
  const entry = { inputs, answer };
  running.set(kind, entry);
  const done = () => {
    if (running.get(kind) === entry) running.delete(kind);
  };
  answer.then(done, done);
  return answer;
}
