import { useState } from "react";

export interface NumberFieldProps {
  label: string;
  value: number;
  /** Receives the text as typed; the caller stores the value it converts to. */
  onChange: (text: string) => void;
}

/** A number field that keeps what is being typed ("0.") while storing the converted value. */
export function NumberField(props: NumberFieldProps) {
  const [draft, setDraft] = useState<string | null>(null);
  return (
    <label className="form-field">
      <span>{props.label}</span>
      <input
        inputMode="decimal"
        value={draft ?? String(props.value)}
        onChange={(event) => {
          setDraft(event.target.value);
          props.onChange(event.target.value);
        }}
        onBlur={() => setDraft(null)}
      />
    </label>
  );
}
