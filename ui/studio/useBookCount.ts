// The find field's count of the book. Counting a long book's text at once held
// the page for hundreds of milliseconds after each word typed: it is counted
// in slices that give the page back, and a count overtaken by a newer find or
// a changed book is stopped and never shown.
import { useEffect, useState } from "react";
import { runInSlices } from "../../store/persistence/slices";
import type { Chapter } from "../../store/workspace/types";
import { countSteps } from "./findReplace";

export interface BookCount {
  /** The chapters and the find text counted. */
  chapters: readonly Chapter[];
  find: string;
  count: number;
}

/** The last finished count of `find` over `chapters`; null before the first. */
export function useBookCount(chapters: readonly Chapter[], find: string): BookCount | null {
  const [counted, setCounted] = useState<BookCount | null>(null);
  useEffect(() => {
    const steps = countSteps(chapters, find);
    let overtaken = false;
    void runInSlices(steps).then(({ value }) => {
      if (!overtaken) setCounted({ chapters, find, count: value });
    });
    return () => {
      overtaken = true;
      steps.return(0);
    };
  }, [chapters, find]);
  return counted;
}
