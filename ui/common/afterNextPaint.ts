/**
 * Runs `callback` once the page has painted its next frame; answers a function
 * that cancels it. A frame's callback runs before the frame is painted; a task
 * it queues runs once the frame is out.
 */
export function afterNextPaint(callback: () => void): () => void {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const frame = requestAnimationFrame(() => {
    timer = setTimeout(callback, 0);
  });
  return () => {
    cancelAnimationFrame(frame);
    clearTimeout(timer);
  };
}
