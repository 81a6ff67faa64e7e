// Ordering of lists that carry a 1-based `order` (scene cards, volumes).

interface Ordered {
  id: string;
  order: number;
}

/** A copy of the list in which every entry's `order` is its 1-based position. */
export function renumberOrder<T extends Ordered>(list: readonly T[]): T[] {
  return list.map((entry, index) =>
    entry.order === index + 1 ? entry : { ...entry, order: index + 1 },
  );
}

/** Sorted by `order`, ties by id (locale collation), then renumbered 1 to n. */
export function sortByOrder<T extends Ordered>(list: readonly T[]): T[] {
  return renumberOrder([...list].sort((a, b) => a.order - b.order || a.id.localeCompare(b.id)));
}
