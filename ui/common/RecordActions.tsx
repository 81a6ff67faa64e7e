import { Plus, Trash2 } from "lucide-react";

/** The action area of a story page: create a record, delete the selected one. */
export function RecordActions({
  addLabel,
  deleteLabel,
  onAdd,
  onDelete,
  canDelete,
}: {
  addLabel: string;
  deleteLabel: string;
  onAdd: () => void;
  onDelete: () => void;
  canDelete: boolean;
}) {
  return (
    <div className="page-actions">
      <button type="button" className="primary-button" onClick={onAdd}>
        <Plus size={16} /> {addLabel}
      </button>
      <button type="button" className="secondary-button" disabled={!canDelete} onClick={onDelete}>
        <Trash2 size={15} /> {deleteLabel}
      </button>
    </div>
  );
}
