import { useEffect, useRef, useState } from "react";

export interface NumberFieldProps {
  label: string;
  value: number;
  /** Receives the text as typed (see numberText); the caller stores the value it converts to. */
  onChange: (text: string) => void;
  /**
   * Passes the text on only once the author is done with it (the field is
   * left, Enter, or the page closes): for a value whose forms on the way
   * ("1" of "15") would do harm when stored.
   */
  whenDone?: boolean;
}

/**
 * The text as the caller converts it: digits, point and signs that a Chinese
 * input method types in full width ("４０９６", "０．７") are read as their
 * ASCII forms, which is the number the author typed.
 */
function numberText(typed: string): string {
  return typed.normalize("NFKC");
}

/** A number field that keeps what is being typed ("0.") while storing the converted value. */
export function NumberField(props: NumberFieldProps) {
  const [draft, setDraft] = useState<string | null>(null);
  // What the author typed and has not passed on yet, for a page that closes.
  const unstored = useRef<{ text: string; onChange: (text: string) => void } | null>(null);
  useEffect(
    () => () => {
      unstored.current?.onChange(unstored.current.text);
    },
    [],
  );
  const done = () => {
    const pending = unstored.current;
    unstored.current = null;
    pending?.onChange(pending.text);
    setDraft(null);
  };
  return (
    <label className="form-field">
      <span>{props.label}</span>
      <input
        inputMode="decimal"
        value={draft ?? String(props.value)}
        onChange={(event) => {
          setDraft(event.target.value);
          const text = numberText(event.target.value);
          if (props.whenDone) unstored.current = { text, onChange: props.onChange };
          else props.onChange(text);
        }}
        onBlur={done}
        onKeyDown={(event) => {
          if (event.key === "Enter") done();
        }}
      />
    </label>
  );
}
