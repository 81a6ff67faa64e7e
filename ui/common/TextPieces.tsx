// A model's text far longer than any answer it was asked for (a model that
// ignored its limits), shown a piece at a time in a box of its own: laid out
// whole, such a text held the window for seconds.
import { useMemo } from "react";
import { answerPieces } from "../studio/answerPieces";
import { ProgressiveList } from "../toolPages/ProgressiveList";
import "./textPieces.css";

/**
 * The longest text laid out whole (or put in a field to edit), in characters:
 * more than any output limit lets a model write.
 */
export const longTextLimit = 100_000;

export function isLongText(text: string): boolean {
  return text.length > longTextLimit;
}

/** Pieces shown at first; more as the author reads on. */
const piecesShown = 10;

/** `text` a piece at a time, read-only: its first pieces, more as the author reads on. */
export function PiecesList({ text, className }: { text: string; className: string }) {
  const pieces = useMemo(() => answerPieces(text), [text]);
  return (
    <ProgressiveList
      className={className}
      items={pieces}
      pageSize={piecesShown}
      renderItem={(piece, index) => <span key={index}>{piece}</span>}
    />
  );
}

/** `text` a piece at a time, read-only, in a box that scrolls; `label` names it. */
export function TextPieces({ text, label }: { text: string; label: string }) {
  return (
    <div className="text-pieces" role="region" aria-label={label}>
      <PiecesList text={text} className="text-pieces-text" />
    </div>
  );
}
