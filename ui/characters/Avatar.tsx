/** The last character of a name (a whole code point), as avatars show it. */
export function avatarLetter(name: string): string {
  return Array.from(name).at(-1) ?? "";
}

/** A round badge with the last character of the name on the character's colour. */
export function Avatar({
  name,
  color,
  large = false,
}: {
  name: string;
  color: string;
  large?: boolean;
}) {
  return (
    <span
      className={large ? "avatar large" : "avatar"}
      style={{ background: color }}
      aria-hidden="true"
    >
      {avatarLetter(name)}
    </span>
  );
}
