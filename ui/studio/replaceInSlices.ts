// Find and replace over a whole book without holding the page: the chapters
// are walked in slices that give the page back, and the result is written in
// one cheap update. The page goes on meanwhile, so the novel may change under
// the walk (an edit handed over, a chapter locked or deleted, a pull): a walk
// is written only over the very record it read, and a novel changed meanwhile
// is walked again, its unchanged chapters taken from the walk before. No
// chapter's newer text is ever replaced by the text of an older record.
import { runInSlices } from "../../store/persistence/slices";
import { finish } from "../../store/workspace/steps";
import type { Id, Novel } from "../../store/workspace/types";
import { replaceSteps, type ReplaceResult, type WalkedChapters } from "./findReplace";

export interface ReplacedBook {
  /** The novel as the page holds it now; undefined once it is gone. */
  current: () => Novel | undefined;
  /** Writes a change of the novel; `change` gets the novel as it stands then. */
  update: (change: (novel: Novel) => Novel) => void;
}

/**
 * Replaces `find` by `replacement` over the book, with one time stamp `now`
 * for every changed chapter and one version each, as `replaceAcrossBook`
 * does at once. Answers what was replaced, or null when the novel is gone.
 */
export async function replaceInSlices(
  book: ReplacedBook,
  find: string,
  replacement: string,
  now: string,
  makeId: () => Id,
): Promise<ReplaceResult | null> {
  const walked: WalkedChapters = new WeakMap();
  const walk = (novel: Novel) => replaceSteps(novel, find, replacement, now, makeId, walked);
  for (;;) {
    const novel = book.current();
    if (!novel) return null;
    const { value } = await runInSlices(walk(novel));
    if (book.current() !== novel) continue;
    // A change still on its way to the page meets the walk here: only the
    // chapters it changed are read again.
    book.update((latest) => (latest === novel ? value.novel : finish(walk(latest)).novel));
    return value;
  }
}
