// A thinking model may open its answer with its thoughts in a <think> block.
// They are not part of the result: a block at the very start of an answer
// (after white space) is left out, from the whole text and from the stream as
// it arrives. A block that never closes (the model ran out of tokens while
// thinking) is thoughts to the end: such an answer is empty. A <think>
// anywhere else is the answer's own text.

const leadingBlock = /^\s*<think>[\s\S]*?(?:<\/think>\s*|$)/i;
const open = "<think>";
const close = "</think>";

/** The answer without a think block at its very start; nothing when that block never closes. */
export function withoutLeadingThink(text: string): string {
  return text.replace(leadingBlock, "");
}

/**
 * Follows a streamed answer and gives each delta's text that belongs to the
 * result: nothing while the start may still be a think block, everything once
 * it is known not to be one or once the block has closed.
 */
export function leadingThinkFilter(): (delta: string) => string {
  // The deltas held while the start may be a think block. Until that is
  // decided, `start` is the text held after its leading white space: a few
  // characters, however many deltas of white space came first. Once it is
  // one, each delta is searched for the block's close only with the few
  // characters before it that a close may start in (`tail`): a long stream of
  // thoughts costs time in step with its length.
  const held: string[] = [];
  let start = "";
  let tail: string | null = null;
  let state: "start" | "afterBlock" | "passing" = "start";
  return (delta) => {
    if (state === "passing") return delta;
    if (state === "afterBlock") {
      // The white space after the block goes with it, as in the whole text.
      const text = delta.trimStart();
      if (text) state = "passing";
      return text;
    }
    held.push(delta);
    if (tail === null) {
      start = start === "" ? delta.trimStart() : start + delta;
      if (start.length < open.length && open.startsWith(start.toLowerCase())) return "";
      if (!start.toLowerCase().startsWith(open)) {
        state = "passing";
        return held.join("");
      }
      tail = start.slice(open.length);
    } else tail += delta;
    if (!tail.toLowerCase().includes(close)) {
      tail = tail.slice(-(close.length - 1));
      return "";
    }
    const text = withoutLeadingThink(held.join(""));
    state = text ? "passing" : "afterBlock";
    return text;
  };
}
