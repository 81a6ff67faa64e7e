/** The current time as an ISO-8601 text in UTC with milliseconds (2025-01-31T08:05:09.123Z). */
export function nowIso(): string {
  return new Date().toISOString();
}
