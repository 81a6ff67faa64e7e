// Timings a benchmark keeps itself, to print medians the table does not show.

export const median = (values: number[]) =>
  [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** A record of timings by name, and `timed`, which runs `work` once and keeps its time. */
export function timingSamples() {
  const samples: Record<string, number[]> = {};
  const timed = (name: string, work: () => unknown) => {
    const started = performance.now();
    work();
    (samples[name] ??= []).push(performance.now() - started);
  };
  return { samples, timed };
}
