// A result that arrived for a novel deleted while it was on its way: the page
// that started it went with the novel, so the window says what was dropped,
// until the author closes the notice or the next one replaces it.
import { useEffect, useState } from "react";

const resultDroppedEvent = "inkmeadow:result-dropped";

/** Says, wherever the author is now, that a late result was dropped and why. */
export function announceDroppedResult(text: string): void {
  window.dispatchEvent(new CustomEvent(resultDroppedEvent, { detail: text }));
}

export function ResultNotice() {
  const [text, setText] = useState<string | null>(null);
  useEffect(() => {
    const onDropped = (event: Event) => {
      const detail = (event as CustomEvent<unknown>).detail;
      if (typeof detail === "string" && detail !== "") setText(detail);
    };
    window.addEventListener(resultDroppedEvent, onDropped);
    return () => window.removeEventListener(resultDroppedEvent, onDropped);
  }, []);
  if (text === null) return null;
  return (
    <div className="result-notice" role="alert">
      <p>{text}</p>
      <button type="button" aria-label="关闭提示" onClick={() => setText(null)}>
        ×
      </button>
    </div>
  );
}
