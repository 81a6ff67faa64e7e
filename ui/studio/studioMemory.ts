// The console's page memory: form contents, choices and results that survive
// switching tabs and are lost when the page is left or shows another novel.
// Each value lives under a key; a component re-renders only when a key it
// reads changes, so typing in one field does not redraw the other cards of
// the tab.
import {
  createContext,
  useCallback,
  useContext,
  useRef,
  useState,
  useSyncExternalStore,
} from "react";

type Update<T> = T | ((previous: T) => T);

export class StudioMemory {
  private values = new Map<string, unknown>();
  private listeners = new Map<string, Set<() => void>>();

  has(key: string): boolean {
    return this.values.has(key);
  }

  read(key: string): unknown {
    return this.values.get(key);
  }

  write(key: string, update: Update<unknown>, initial: unknown): void {
    const previous = this.values.has(key) ? this.values.get(key) : initial;
    const next =
      typeof update === "function" ? (update as (value: unknown) => unknown)(previous) : update;
    if (this.values.has(key) && Object.is(next, previous)) return;
    this.values.set(key, next);
    this.listeners.get(key)?.forEach((listener) => listener());
  }

  subscribe(key: string, listener: () => void): () => void {
    const set = this.listeners.get(key) ?? new Set();
    set.add(listener);
    this.listeners.set(key, set);
    return () => set.delete(listener);
  }
}

export const StudioMemoryContext = createContext<StudioMemory | null>(null);

/** The store the console provides to its tabs, one per visit of the page and novel. */
export function useStudioMemoryStore(novelId: string): StudioMemory {
  const [held, hold] = useState(() => ({ novelId, memory: new StudioMemory() }));
  if (held.novelId === novelId) return held.memory;
  const next = { novelId, memory: new StudioMemory() };
  hold(next);
  return next.memory;
}

/** Like `useState`, kept in the console's page memory under `key`. */
export function useStudioMemory<T>(key: string, initial: T): [T, (update: Update<T>) => void] {
  const memory = useContext(StudioMemoryContext);
  if (!memory) throw new Error("useStudioMemory outside the studio console");
  const subscribe = useCallback(
    (listener: () => void) => memory.subscribe(key, listener),
    [memory, key],
  );
  const stored = useSyncExternalStore(subscribe, () => memory.read(key));
  const value = memory.has(key) ? (stored as T) : initial;
  // A functional update of a value never written starts from the latest initial value.
  const latestInitial = useRef(initial);
  latestInitial.current = initial;
  const set = useCallback(
    (update: Update<T>) => memory.write(key, update as Update<unknown>, latestInitial.current),
    [memory, key],
  );
  return [value, set];
}
