// What the story pages do with their list of records: the selection, adding a
// record (selected at once), patching the selected one, and deleting it after
// a question, with the first other record selected next.
import { firstOtherId, patchRecord } from "../../store/workspace";
import type { Id, Novel } from "../../store/workspace/types";
import { useSelection } from "./useSelection";

type RecordListKey = "characters" | "relationships" | "plotLines" | "timeline" | "foreshadows";
type RecordOf<K extends RecordListKey> = Novel[K][number];

export function useRecordList<K extends RecordListKey>(
  novel: Novel,
  updateNovel: (updater: (novel: Novel) => Novel) => void,
  key: K,
) {
  const records = novel[key] as Array<RecordOf<K>>;
  const { selected, select } = useSelection(records);

  const add = (record: RecordOf<K>) => {
    updateNovel((current) => ({ ...current, [key]: [...current[key], record] }));
    select(record.id);
  };

  const patch = (fields: Partial<RecordOf<K>>) => {
    if (!selected) return;
    updateNovel((current) => ({
      ...current,
      [key]: patchRecord(current[key] as Array<RecordOf<K>>, selected.id, fields),
    }));
  };

  /** Asks `question` about the selected record, then removes it with `remove`. */
  const removeSelected = (
    question: (record: RecordOf<K>) => string,
    remove: (novel: Novel, id: Id) => Novel,
  ) => {
    if (!selected || !window.confirm(question(selected))) return;
    select(firstOtherId(records, selected.id));
    updateNovel((current) => remove(current, selected.id));
  };

  return { records, selected, select, add, patch, removeSelected };
}
