// What the editor column shows of the chapter text besides the editor: its
// HTML as last handed over or saved (the counts, the version compare) and the
// save label. Kept outside React's state, so that a change re-renders only the
// few elements that show it, not the workbench.
import { useMemo, useSyncExternalStore } from "react";
import { countTextChars } from "../../store/textCount";
import { watchedValue } from "../common/watchedValue";

export const savedLabel = "已保存";
export const savingLabel = "保存中…";

export class TextStatus {
  private readonly listeners = new Set<() => void>();
  private label = savedLabel;

  constructor(private html: string) {}

  readonly subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => {
      this.listeners.delete(listener);
    };
  };

  readonly currentHtml = (): string => this.html;
  readonly currentLabel = (): string => this.label;

  setHtml(html: string): void {
    if (html === this.html) return;
    this.html = html;
    this.emit();
  }

  setLabel(label: string): void {
    if (label === this.label) return;
    this.label = label;
    this.emit();
  }

  private emit(): void {
    for (const listener of [...this.listeners]) listener();
  }
}

// The same values when the workbench is rendered to markup ahead (see prepareWorkbench).
export function useStatusHtml(status: TextStatus): string {
  return useSyncExternalStore(status.subscribe, status.currentHtml, status.currentHtml);
}

/**
 * Whether the root's saves fail (its last save did not store the document),
 * as the root reports it: the label then claims nothing is saved.
 */
const savesFailing = watchedValue(false);

export const setSavesFailing = savesFailing.set;

export function useSaveLabel(status: TextStatus): string {
  const label = useSyncExternalStore(status.subscribe, status.currentLabel, status.currentLabel);
  const failing = useSyncExternalStore(savesFailing.watch, savesFailing.get, savesFailing.get);
  // Nothing is stored while saves fail: the label must not say so.
  return failing && label === savedLabel ? "" : label;
}

export function useTextCount(status: TextStatus): number {
  const html = useStatusHtml(status);
  return useMemo(() => countTextChars(html), [html]);
}
