import { useEffect, useState } from "react";
import { afterNextPaint } from "./afterNextPaint";

/**
 * False while a component's first frame is painted, true from just after it.
 * What lies below the fold, or a drawing that fills a box of fixed size, can
 * wait for that frame, so that a page shows at once. The later render is an
 * ordinary one: as a transition, every update of the page's windowed lists
 * while they measure their items set it back, and a drawing waited hundreds of
 * milliseconds for them.
 */
export function useAfterFirstPaint(): boolean {
  const [painted, setPainted] = useState(false);
  useEffect(() => afterNextPaint(() => setPainted(true)), []);
  return painted;
}
