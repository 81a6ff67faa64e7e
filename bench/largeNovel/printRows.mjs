// Prints a benchmark's rows as a table, with the load average of its run.
import { loadavg } from "node:os";

/** Prints `rows` ([figure, value, note]) and the load average at the start (`before`) and now. */
export function printRows(rows, before) {
  const width = Math.max(...rows.map((row) => row[0].length));
  console.log(
    [
      ...rows.map(([name, value, note]) => `${name.padEnd(width)}  ${value.padStart(9)}  ${note}`),
      `load average ${before.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end; ${new Date().toISOString()}`,
    ].join("\n"),
  );
}
