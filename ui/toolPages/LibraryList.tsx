import type { Id } from "../../store/workspace/types";

export interface LibraryEntry {
  id: Id;
  /** A small mark above the name ("默认", "内置"). */
  badge?: string;
  name: string;
  description: string;
}

/** The left column of the style and skill libraries: one button per entry. */
export function LibraryList({
  entries,
  selectedId,
  onSelect,
}: {
  entries: readonly LibraryEntry[];
  selectedId: Id;
  onSelect: (id: Id) => void;
}) {
  return (
    <aside className="library-list">
      {entries.map((entry) => (
        <button
          key={entry.id}
          type="button"
          className={`skill-button${entry.id === selectedId ? " selected" : ""}`}
          onClick={() => onSelect(entry.id)}
        >
          {entry.badge && <small>{entry.badge}</small>}
          <strong>{entry.name}</strong>
          <span>{entry.description}</span>
        </button>
      ))}
    </aside>
  );
}

/** The list with the entry of `id` changed by `patch`. */
export function patchEntry<T extends { id: Id }>(
  list: readonly T[],
  id: Id,
  patch: Partial<T>,
): T[] {
  return list.map((entry) => (entry.id === id ? { ...entry, ...patch } : entry));
}
