import { useState } from "react";
import type { Id } from "../../store/workspace/types";

/**
 * The record a page's detail form shows: the first one when the page opens,
 * then the one the author picks. A selected record that went away selects nothing.
 */
export function useSelection<T extends { id: Id }>(records: readonly T[]) {
  const [selectedId, select] = useState<Id | null>(() => records[0]?.id ?? null);
  const selected = records.find((record) => record.id === selectedId) ?? null;
  return { selected, select };
}
