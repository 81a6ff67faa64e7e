// A value of a module that parts of the page follow: components read it
// through useSyncExternalStore with `watch` and `get`.

export interface WatchedValue<T> {
  get: () => T;
  /** Changes the value and tells every watcher, when it differs. */
  set: (next: T) => void;
  /** Calls `watcher` after each change; answers its removal. */
  watch: (watcher: () => void) => () => void;
}

export function watchedValue<T>(initial: T): WatchedValue<T> {
  let value = initial;
  const watchers = new Set<() => void>();
  return {
    get: () => value,
    set(next) {
      if (Object.is(next, value)) return;
      value = next;
      for (const watcher of [...watchers]) watcher();
    },
    watch(watcher) {
      watchers.add(watcher);
      return () => {
        watchers.delete(watcher);
      };
    },
  };
}
