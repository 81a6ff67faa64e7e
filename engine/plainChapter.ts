// A chapter as plain text for a model: the whole of it, or the part of a long
// chapter that a shortened retry of a whole-text edit works on (as many of
// its first blocks as fit the retry's limit) with the HTML after that part,
// which the result leaves as it was.
import { anyTag } from "../store/htmlTags";
import { headText } from "../store/workspace/textCuts";
import { textToChapterHtml } from "./outputParsers";
import { htmlToPlainText } from "./storyMemory";

export interface RetryHead {
  /** The plain text sent to the model. */
  text: string;
  /** The chapter HTML after that text; empty when the whole chapter was sent. */
  rest: string;
}

const voidTags = /^<(?:br|hr|img|wbr|input|col|area|base|embed|source|track)\b/i;

/** Offsets just after each top-level element of the HTML, in order. */
function topLevelEnds(html: string): number[] {
  const ends: number[] = [];
  let depth = 0;
  for (const match of html.matchAll(anyTag)) {
    const tag = match[0];
    if (tag.startsWith("</")) depth = Math.max(0, depth - 1);
    else if (tag.startsWith("<!") || tag.endsWith("/>") || voidTags.test(tag)) {
      // A comment, a self-closed or a void element opens nothing.
    } else {
      depth += 1;
      continue;
    }
    if (depth === 0) ends.push((match.index ?? 0) + tag.length);
  }
  return ends;
}

export function retryHead(html: string, limit: number): RetryHead {
  const plain = htmlToPlainText(html);
  if (plain.length <= limit) return { text: plain, rest: "" };
  const ends = topLevelEnds(html);
  const fits = (end: number) => htmlToPlainText(html.slice(0, end)).length <= limit;
  // The plain text of a longer head is never shorter: find the last end that fits.
  let low = 0;
  let high = ends.length;
  while (low < high) {
    const middle = (low + high) >> 1;
    if (fits(ends[middle])) low = middle + 1;
    else high = middle;
  }
  if (low > 0) {
    const cut = ends[low - 1];
    return { text: htmlToPlainText(html.slice(0, cut)), rest: html.slice(cut) };
  }
  // Even the first block is longer than the limit: it is cut inside, and what
  // is left of it stays as paragraphs of its text.
  const firstEnd = ends[0] ?? html.length;
  const first = htmlToPlainText(html.slice(0, firstEnd));
  const text = headText(first, limit).trimEnd();
  return {
    text,
    rest: textToChapterHtml(first.slice(text.length)) + html.slice(firstEnd),
  };
}
