// A piece of work of which only one may run at a time, whichever screen
// starts it. Screens that show it as busy watch it; a start while it runs is
// refused, having run nothing.

export interface OneAtATime {
  /**
   * Runs `work` and answers true when nothing of this kind runs; answers
   * false at once, having run nothing, while something does. The turn is
   * taken before `work` asks anything, and given back however it ends.
   */
  run(work: () => Promise<unknown>): Promise<boolean>;
  /** Whether something of this kind runs. */
  running(): boolean;
  /** Calls `watcher` whenever it starts or ends; answers the function that stops watching. */
  watch(watcher: () => void): () => void;
}

export function oneAtATime(): OneAtATime {
  let running = false;
  const watchers = new Set<() => void>();
  const set = (value: boolean) => {
    running = value;
    for (const watcher of watchers) watcher();
  };
  return {
    async run(work) {
      if (running) return false;
      set(true);
      try {
        await work();
      } finally {
        set(false);
      }
      return true;
    },
    running: () => running,
    watch(watcher) {
      watchers.add(watcher);
      return () => watchers.delete(watcher);
    },
  };
}
