// Random record ids. The web view offers `crypto.randomUUID` only in secure
// contexts, so a version-4 UUID is built from random bytes where it is missing.

export function randomUuid(): string {
  if (typeof crypto.randomUUID === "function") return crypto.randomUUID();
  const bytes = crypto.getRandomValues(new Uint8Array(16));
  bytes[6] = (bytes[6] & 0x0f) | 0x40;
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  const hex = Array.from(bytes, (byte) => byte.toString(16).padStart(2, "0")).join("");
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

/** The prefix, a hyphen and a new random UUID. */
export function prefixedId(prefix: string): string {
  return `${prefix}-${randomUuid()}`;
}
