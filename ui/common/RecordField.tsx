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
    <SelectField label={label} value={value} options={options} onChange={change} />
  ) : (
    <FormField label={label} value={value} onChange={change} multiline={multiline} />
  );
}
