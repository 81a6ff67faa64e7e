import { FormField } from "../FormField";
import { SelectField, type SelectOption } from "./SelectField";

/** The keys of a record whose values are texts (or a choice of texts, or a link that may be null). */
type TextKey<R> = { [K in keyof R]-?: R[K] extends string | null | undefined ? K : never }[keyof R];

export interface RecordFieldProps<R> {
  record: R;
  field: TextKey<R>;
  label: string;
  onPatch: (patch: Partial<R>) => void;
  multiline?: boolean;
  /** A choice among these instead of free text. */
  options?: readonly SelectOption[];
  /** Shown while the record holds nothing under the key. */
  fallback?: string;
  /** The empty choice is stored as null (a link to no record). */
  emptyIsNull?: boolean;
}

/**
 * The choices, led by the stored value when it is none of them (a status of an
 * older or hand-edited document): the field shows what the record holds, and
 * each listed choice is a change, where the first would otherwise be shown as
 * chosen and picking it would do nothing.
 */
function withStoredChoice(
  options: readonly SelectOption[],
  value: string,
): readonly SelectOption[] {
  return options.some((option) => option.value === value)
    ? options
    : [{ value, label: value }, ...options];
}

/**
 * One field of an entity form: it shows the record's value under `field` and
 * patches that key with every edit, as a text field or, given `options`, a
 * choice.
 */
export function RecordField<R>({
  record,
  field,
  label,
  onPatch,
  multiline = false,
  options,
  fallback = "",
  emptyIsNull = false,
}: RecordFieldProps<R>) {
  const value = (record[field] as string | null | undefined) ?? fallback;
  const change = (next: string) =>
    onPatch({ [field]: emptyIsNull && next === "" ? null : next } as Partial<R>);
  return options ? (
    <SelectField
      label={label}
      value={value}
      options={withStoredChoice(options, value)}
      onChange={change}
    />
  ) : (
    <FormField label={label} value={value} onChange={change} multiline={multiline} />
  );
}
