// The count of the chapter text as last handed over, in the places that show
// it. Each re-renders alone when the text changes, not the workbench.
import { useEffect, useMemo, useState } from "react";
import { flushSync } from "react-dom";
import { afterMessage } from "../../store/persistence/slices";
import { countTextChars } from "../../store/textCount";
import { grouped } from "./numbers";
import { useStatusHtml, useTextCount, type TextStatus } from "./textStatus";

export function TextCount({ status }: { status: TextStatus }) {
  return <>{grouped(useTextCount(status))}</>;
}

/**
 * The count outside the editor column, two frames after the column's own:
 * WebKit paints changes in parts of the window that far apart together, at
 * the cost of most of the window (10-20 ms on a 1,500-chapter novel), and
 * each alone in a millisecond or two. The frame between is the root's render
 * after a save (the chapter list's count). Its render is too small to need a
 * frame's turn of its own (afterPaintedFrame): the save's slices go on.
 */
export function LaterTextCount({ status }: { status: TextStatus }) {
  const html = useStatusHtml(status);
  const [shown, setShown] = useState(html);
  useEffect(() => {
    if (html === shown) return;
    let current = true;
    requestAnimationFrame(() =>
      requestAnimationFrame(() =>
        afterMessage(() => {
          if (current) flushSync(() => setShown(html));
        }),
      ),
    );
    return () => {
      current = false;
    };
  }, [html, shown]);
  return <>{grouped(useMemo(() => countTextChars(shown), [shown]))}</>;
}
