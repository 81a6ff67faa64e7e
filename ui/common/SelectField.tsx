export interface SelectOption {
  value: string;
  label: string;
}

export interface SelectFieldProps {
  label: string;
  value: string;
  options: readonly SelectOption[];
  onChange: (value: string) => void;
}

/** A labelled choice, styled like `FormField`. */
export function SelectField({ label, value, options, onChange }: SelectFieldProps) {
  return (
    <label className="form-field">
      <span>{label}</span>
      <select value={value} onChange={(event) => onChange(event.target.value)}>
        {options.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
    </label>
  );
}

/** The same options for a list of plain texts. */
export function textOptions(values: readonly string[]): SelectOption[] {
  return values.map((value) => ({ value, label: value }));
}
