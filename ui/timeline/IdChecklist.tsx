import type { Id } from "../../store/workspace/types";

/** One check box per record; checking adds its id to the list, unchecking removes it. */
export function IdChecklist({
  label,
  records,
  selectedIds,
  onChange,
}: {
  label: string;
  records: ReadonlyArray<{ id: Id; name: string }>;
  selectedIds: readonly Id[];
  onChange: (ids: Id[]) => void;
}) {
  return (
    <fieldset className="check-group">
      <legend>{label}</legend>
      <div>
        {records.map((record) => (
          <label key={record.id}>
            <input
              type="checkbox"
              checked={selectedIds.includes(record.id)}
              onChange={(event) =>
                onChange(
                  event.target.checked
                    ? [...selectedIds, record.id]
                    : selectedIds.filter((id) => id !== record.id),
                )
              }
            />
            {record.name}
          </label>
        ))}
      </div>
    </fieldset>
  );
}
