// While the agent's proposal streams in, its panel tells how many changes the
// answer lists so far: each change begins with its "operation" key. The count
// follows the stream delta by delta and looks at each character once; counted
// over the whole text again on every delta, it grew with the square of the
// answer, and a provider that ignores the length asked for may stream up to
// the gateway's bound of 16 MB.

const key = '"operation"';

/**
 * A counter of the key followed by white space and ":" in a text given piece
 * by piece: each call takes the next piece and answers the count so far.
 */
export function listedChangeCounter(): (delta: string) => number {
  let count = 0;
  // Characters of the key matched at the end of the text so far.
  let matched = 0;
  // The whole key was matched, and only white space (`spaced`) came after.
  let afterKey = false;
  let spaced = false;
  return (delta) => {
    for (let index = 0; index < delta.length; index += 1) {
      const char = delta[index];
      if (afterKey) {
        if (char === ":") {
          count += 1;
          afterKey = false;
          continue;
        }
        if (/\s/.test(char)) {
          spaced = true;
          continue;
        }
        afterKey = false;
        // The key's closing quote may open the next one.
        matched = spaced ? 0 : 1;
      }
      if (char === key[matched]) {
        matched += 1;
        if (matched === key.length) {
          afterKey = true;
          spaced = false;
          matched = 0;
        }
      } else matched = char === '"' ? 1 : 0;
    }
    return count;
  };
}
