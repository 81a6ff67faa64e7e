// Work over a large document written once and run two ways: at once, or a
// slice at a time by a caller that gives the page back between slices
// (store/persistence/slices.ts). Such work is a generator that yields after
// each record; what it returns is its result.

/** Work that yields between records and returns a `T`. */
export type Steps<T> = Generator<void, T, void>;

/** Runs `steps` to their end at once and answers their result. */
export function finish<T>(steps: Steps<T>): T {
  for (;;) {
    const step = steps.next();
    if (step.done) return step.value;
  }
}

/** `list.map(change)`, yielding after each entry. */
export function* mapSteps<T, R>(
  list: readonly T[],
  change: (entry: T, index: number) => R,
): Steps<R[]> {
  const changed: R[] = [];
  for (let index = 0; index < list.length; index += 1) {
    changed.push(change(list[index], index));
    yield;
  }
  return changed;
}
