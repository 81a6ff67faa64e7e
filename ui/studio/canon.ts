// The story bible's entries: adding one, keeping a content version (the newest
// 30), restoring one and the plain field changes.
import type { CanonCategory, CanonEntry, Id, Novel } from "../../store/workspace/types";
import { canonTexts } from "./texts";

export interface CanonForm {
  category: CanonCategory;
  title: string;
  content: string;
  /** A chapter id, or "" for the novel itself. */
  sourceChapterId: string;
}

export const emptyCanonForm = (): CanonForm => ({
  category: "不可更改",
  title: "",
  content: "",
  sourceChapterId: "",
});

/** The novel with a new entry first; null when title or content is blank. */
export function addCanonEntry(novel: Novel, form: CanonForm, id: Id, now: string): Novel | null {
  if (form.title.trim() === "" || form.content.trim() === "") return null;
  const entry: CanonEntry = {
    id,
    category: form.category,
    title: form.title,
    content: form.content,
    sourceChapterId: form.sourceChapterId || null,
    locked: form.category === "不可更改",
    updatedAt: now,
    history: [],
  };
  return { ...novel, canonEntries: [entry, ...(novel.canonEntries ?? [])] };
}

function mapEntry(novel: Novel, id: Id, change: (entry: CanonEntry) => CanonEntry): Novel {
  return {
    ...novel,
    canonEntries: (novel.canonEntries ?? []).map((entry) =>
      entry.id === id ? change(entry) : entry,
    ),
  };
}

/** Keeps the entry's current content as its newest history item; the oldest beyond 30 go. */
export function snapshotCanonEntry(novel: Novel, id: Id, versionId: Id, now: string): Novel {
  return mapEntry(novel, id, (entry) => ({
    ...entry,
    history: [
      { id: versionId, content: entry.content, createdAt: now },
      ...(entry.history ?? []),
    ].slice(0, canonTexts.historyLimit),
  }));
}

/**
 * Brings back a history item's content, also on a locked entry; the time
 * stamp stays. The content it replaces goes first in the history (as
 * `keptId`, the oldest beyond 30 going) unless an item already holds it, so a
 * restore never loses the text it replaces.
 */
export function restoreCanonVersion(
  novel: Novel,
  id: Id,
  versionId: Id,
  keptId: Id,
  now: string,
): Novel {
  return mapEntry(novel, id, (entry) => {
    const history = entry.history ?? [];
    const version = history.find((item) => item.id === versionId);
    if (!version) return entry;
    const kept = history.some((item) => item.content === entry.content)
      ? history
      : [{ id: keptId, content: entry.content, createdAt: now }, ...history].slice(
          0,
          canonTexts.historyLimit,
        );
    return { ...entry, content: version.content, history: kept };
  });
}

export function patchCanonEntry(novel: Novel, id: Id, patch: Partial<CanonEntry>): Novel {
  return mapEntry(novel, id, (entry) => ({ ...entry, ...patch }));
}

export function deleteCanonEntry(novel: Novel, id: Id): Novel {
  return {
    ...novel,
    canonEntries: (novel.canonEntries ?? []).filter((entry) => entry.id !== id),
  };
}
