import { startTransition, useEffect, useState } from "react";
import { afterNextPaint } from "./afterNextPaint";

/**
 * False while a component's first frame is painted, true from just after it.
 * What lies below the fold, or a drawing that fills a box of fixed size, can
 * wait for that frame, so that a page shows at once. The later render runs as
 * a transition: the author's input goes first.
 */
export function useAfterFirstPaint(): boolean {
  const [painted, setPainted] = useState(false);
  useEffect(() => afterNextPaint(() => startTransition(() => setPainted(true))), []);
  return painted;
}
