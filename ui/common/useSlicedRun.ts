// Work over a long novel that would hold the page (a count, a search, a check
// of every chapter), run in slices that give the page back whenever what it
// reads changes. A run overtaken by newer inputs is stopped where it is and
// never answered: it reads a book, or a query, that is no longer shown.
import { useEffect, useMemo, useState } from "react";
import { runInSlices } from "../../store/persistence/slices";
import { finish, type Steps } from "../../store/workspace/steps";

/** A finished run and the inputs it read. */
export interface SlicedRun<I extends readonly unknown[], T> {
  inputs: I;
  value: T;
}

/**
 * The last finished run of `steps(...inputs)`, started anew whenever an input
 * changes; null before the first run ends. No run starts while `steps` is
 * null (the caller has the answer at once).
 */
export function useSlicedRun<I extends readonly unknown[], T>(
  steps: ((...inputs: I) => Steps<T>) | null,
  inputs: I,
): SlicedRun<I, T> | null {
  const [done, setDone] = useState<SlicedRun<I, T> | null>(null);
  useEffect(() => {
    if (steps === null) return;
    const run = steps(...inputs);
    let overtaken = false;
    void runInSlices(run).then(({ value }) => {
      if (!overtaken) setDone({ inputs, value });
    });
    return () => {
      overtaken = true;
      // Ends the generator: the slices still to come find it done. Its value
      // is never read.
      run.return(undefined as T);
    };
    // The inputs are compared one by one, as the hook's own arguments.
  }, [steps, ...inputs]);
  return done;
}

/** The value of `run` when it read these very inputs, else null. */
export function valueFor<I extends readonly unknown[], T>(
  run: SlicedRun<I, T> | null,
  inputs: I,
): T | null {
  return run !== null && inputs.every((input, at) => run.inputs[at] === input) ? run.value : null;
}

/**
 * The value of `steps(...inputs)`: worked out at once, in the render, while
 * `quick(...inputs)` says the work is short; else in slices, null until the
 * run of these very inputs has ended. `steps` and `quick` are fixed functions.
 */
export function useStepsValue<I extends readonly unknown[], T>(
  steps: (...inputs: I) => Steps<T>,
  quick: (...inputs: I) => boolean,
  inputs: I,
): T | null {
  const atOnce = useMemo(
    () => (quick(...inputs) ? { value: finish(steps(...inputs)) } : null),
    // The inputs are compared one by one, as the hook's own arguments.
    [steps, quick, ...inputs],
  );
  const run = useSlicedRun(atOnce === null ? steps : null, inputs);
  return atOnce ? atOnce.value : valueFor(run, inputs);
}
