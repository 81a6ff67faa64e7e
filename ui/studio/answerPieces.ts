// A model's answer shown a piece at a time. A model that ignores its token
// limit can answer megabytes: laid out at once, such a text held the window
// for seconds.
import { splitsPair } from "../../store/workspace/textCuts";

/** Characters of one piece, about. */
export const answerPieceLength = 1000;

/**
 * The text in pieces of at most `answerPieceLength` characters, each cut after
 * a line break when one lies in its second half, never between the two
 * halves of one character. Joined, the pieces are the text.
 */
export function answerPieces(text: string): string[] {
  const pieces: string[] = [];
  for (let at = 0; at < text.length;) {
    let end = Math.min(text.length, at + answerPieceLength);
    if (end < text.length) {
      const lineEnd = text.lastIndexOf("\n", end - 1);
      if (lineEnd >= at + answerPieceLength / 2) end = lineEnd + 1;
      else if (splitsPair(text, end)) end -= 1;
    }
    pieces.push(text.slice(at, end));
    at = end;
  }
  return pieces;
}
