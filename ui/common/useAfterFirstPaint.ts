import { startTransition, useEffect, useState } from "react";

/**
 * False while a component's first frame is painted, true from just after it.
 * What lies below the fold, or a drawing that fills a box of fixed size, can
 * wait for that frame, so that a page shows at once. The later render runs as
 * a transition: the author's input goes first.
 */
export function useAfterFirstPaint(): boolean {
  const [painted, setPainted] = useState(false);
  useEffect(() => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    // A frame's callback runs before the frame is painted; a task it queues
    // runs once the frame is out.
    const frame = requestAnimationFrame(() => {
      timer = setTimeout(() => startTransition(() => setPainted(true)), 0);
    });
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(timer);
    };
  }, []);
  return painted;
}
