// The page's frames and User Timing entries as the large-novel benchmark reads
// them: a recorder of every frame's span, and the longest gap between frames
// while an entry ran.

/** Records the span of every frame the page paints from now on, until it reloads. */
export const recordFrames = (browser) =>
  browser.execute(() => {
    const frames = [];
    window.__benchFrames = frames;
    let last = performance.now();
    const tick = () => {
      const now = performance.now();
      frames.push([last, now]);
      last = now;
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });

/** How many User Timing entries of `name` the page has made. */
export const entryCount = (browser, name) =>
  browser.execute((name) => performance.getEntriesByName(name).length, name);

/** The newest User Timing entry of `name`, and the longest frame gap while it ran. */
export const newestEntry = (browser, name) =>
  browser.execute((name) => {
    const entry = performance.getEntriesByName(name).at(-1);
    const end = entry.startTime + entry.duration;
    const gaps = (window.__benchFrames ?? [])
      .filter(([from, to]) => to > entry.startTime && from < end)
      .map(([from, to]) => to - from);
    return { duration: entry.duration, detail: entry.detail, gap: Math.max(0, ...gaps) };
  }, name);
