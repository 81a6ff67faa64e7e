export interface FormFieldProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  multiline?: boolean;
}

/** A labelled one-line input, or a text area when `multiline`. */
export function FormField({ label, value, onChange, multiline = false }: FormFieldProps) {
  return (
    <label className="form-field">
      <span>{label}</span>
      {multiline ? (
        <textarea value={value} onChange={(event) => onChange(event.target.value)} />
      ) : (
        <input value={value} onChange={(event) => onChange(event.target.value)} />
      )}
    </label>
  );
}
