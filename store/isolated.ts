// An author's text quoted in one of the program's sentences (a question before
// a deletion, a merge or a replacement): a title holding a right-to-left
// override or embedding that it never closes would turn the rest of the
// sentence around with it. Between a first-strong isolate (U+2068) and its
// closing mark (U+2069), neither of which shows, it keeps its direction to
// itself.
export function isolated(text: string): string {
  return `\u2068${text}\u2069`;
}
