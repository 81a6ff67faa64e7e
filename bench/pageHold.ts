// Measures one piece of page work: its whole time, the longest stretch in
// which the page could not run anything else (a 5 ms timer notes how late it
// fires), and the size of what it made (or the byte count it answers).

export async function measured(
  label: string,
  work: () => Promise<Blob | string | number>,
): Promise<void> {
  let longest = 0;
  let last = performance.now();
  const timer = setInterval(() => {
    const now = performance.now();
    longest = Math.max(longest, now - last);
    last = now;
  }, 5);
  const started = performance.now();
  const result = await work();
  const total = performance.now() - started;
  clearInterval(timer);
  longest = Math.max(longest, performance.now() - last);
  const size =
    typeof result === "number"
      ? result
      : typeof result === "string"
        ? result.length * 2
        : result.size;
  console.log(
    `${label}: ${total.toFixed(0)} ms, longest hold ${longest.toFixed(0)} ms, ${(size / 1e6).toFixed(1)} MB`,
  );
}
