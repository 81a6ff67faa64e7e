// The writing lab's run under way: the side-by-side test, the revision loop or
// the publication copy, one at a time in the whole page, whichever novel's
// console started it. It lives with the page, not with the console: leaving
// the studio or opening another novel does not end a run, and the lab's
// buttons stay disabled until it has ended. The revision loop's message
// lives here too, beside the novel it speaks of.
import { useSyncExternalStore } from "react";
import type { Id, Novel } from "../../store/workspace/types";

export interface LabRunState {
  /** The novel whose console started the run under way. */
  running: { novelId: Id; novelTitle: string } | null;
  loopMessage: { novelId: Id; text: string } | null;
}

export class LabRuns {
  private state: LabRunState = { running: null, loopMessage: null };
  private listeners = new Set<() => void>();

  readonly snapshot = (): LabRunState => this.state;

  readonly subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  /** Starts a run for the novel; false (nothing started) while another one is under way. */
  begin(novel: Pick<Novel, "id" | "title">): boolean {
    if (this.state.running) return false;
    this.set({ running: { novelId: novel.id, novelTitle: novel.title } });
    return true;
  }

  end(): void {
    this.set({ running: null });
  }

  setLoopMessage(novelId: Id, text: string): void {
    this.set({ loopMessage: { novelId, text } });
  }

  private set(change: Partial<LabRunState>): void {
    this.state = { ...this.state, ...change };
    this.listeners.forEach((listener) => listener());
  }
}

export function useLabRun(runs: LabRuns): LabRunState {
  return useSyncExternalStore(runs.subscribe, runs.snapshot);
}
