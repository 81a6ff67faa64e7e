// Text an open editor holds ahead of the root's document. The chapter editor
// keeps what is typed to itself, so that a key press re-renders nothing but
// the editor, and hands the text to the root in one change once the author
// pauses. Whatever reads or stores the root's document takes the held text in
// first (`flushLiveEdits`); the root's saving hears of every held change
// (`noteLiveEdit`) and takes it in when its pause is over.

/** Hands the holder's text to the root at once; true when it held any. */
type Holder = () => boolean;

const holders = new Set<Holder>();
let watcher: (() => boolean) | null = null;

export function holdLiveEdits(holder: Holder): () => void {
  holders.add(holder);
  return () => {
    holders.delete(holder);
  };
}

/** Every held text into the root's document now; true when one was held. */
export function flushLiveEdits(): boolean {
  let any = false;
  for (const holder of [...holders]) any = holder() || any;
  return any;
}

/**
 * The root's saving (`watch` answers whether it will take the held text in
 * after its pause; false while saving is off).
 */
export function watchLiveEdits(watch: () => boolean): () => void {
  watcher = watch;
  return () => {
    if (watcher === watch) watcher = null;
  };
}

/**
 * A holder's text changed. True when the root's saving takes it in after its
 * pause; false when nobody will, and the holder hands it over itself.
 */
export function noteLiveEdit(): boolean {
  return watcher?.() ?? false;
}
