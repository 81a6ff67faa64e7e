import { useState } from "react";

/** The entries of a one-entry-a-line text: each line trimmed, empty lines dropped. */
export function listEntries(text: string): string[] {
  return text
    .split("\n")
    .map((line) => line.trim())
    .filter((line) => line !== "");
}

export interface ListFieldProps {
  label: string;
  items: readonly string[] | undefined;
  onChange: (items: string[]) => void;
}

/**
 * A list edited as one entry a line. While it has the focus the field shows
 * the text as typed (an Enter in the middle of the list opens an empty line to
 * write on) and stores its entries; once it loses the focus it shows the
 * stored entries, empty lines gone.
 */
export function ListField({ label, items, onChange }: ListFieldProps) {
  const [draft, setDraft] = useState<string | null>(null);
  return (
    <label className="form-field">
      <span>{label}</span>
      <textarea
        value={draft ?? (items ?? []).join("\n")}
        onChange={(event) => {
          setDraft(event.target.value);
          onChange(listEntries(event.target.value));
        }}
        onBlur={() => setDraft(null)}
      />
    </label>
  );
}
