// Probes the window benchmarks install in the page: the time of the next
// painted frame, the longest hold of the page's thread over some work, and a
// click timed from the click to the laid-out page and to the next frame.

/**
 * Installs in the page `__afterPaint()`, which resolves with the time just
 * after the next frame was painted (a task queued from the frame's animation
 * callback runs once the frame is out); `__holding(work)`, which runs `work`
 * with a heartbeat of messages the window posts to itself and answers the
 * longest gap between two of its turns: the longest the page's thread was
 * held meanwhile; `__idleHold(ms)`, that longest hold over `ms` of the page
 * left idle (a benchmark's floor); and `__textChanged(selector, before)`,
 * which resolves once the text of `selector` is no longer `before`.
 */
export function installProbes(browser) {
  return browser.execute(() => {
    window.__afterPaint = () =>
      new Promise((resolve) =>
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => resolve(performance.now());
          channel.port2.postMessage(null);
        }),
      );
    window.__holding = async (work) => {
      const token = `hold-${Math.random()}`;
      let last = performance.now();
      let longest = 0;
      let beating = true;
      const turn = (event) => {
        if (event.data !== token) return;
        const now = performance.now();
        longest = Math.max(longest, now - last);
        last = now;
        if (beating) window.postMessage(token, "*");
      };
      window.addEventListener("message", turn);
      window.postMessage(token, "*");
      try {
        return { ...(await work()), held: Math.max(longest, performance.now() - last) };
      } finally {
        beating = false;
        window.removeEventListener("message", turn);
      }
    };
    window.__idleHold = async (ms) =>
      (await window.__holding(() => new Promise((next) => setTimeout(() => next({}), ms)))).held;
    window.__textChanged = (selector, before) =>
      new Promise((resolve) => {
        const text = () => document.querySelector(selector)?.textContent ?? "";
        const watch = new MutationObserver(() => {
          if (text() === before) return;
          watch.disconnect();
          resolve();
        });
        watch.observe(document.body, { subtree: true, childList: true, characterData: true });
      });
  });
}

/**
 * In the page: clicks the element of `buttons` whose text is `label` (the
 * first one when `label` is null) and waits until `selector` is laid out;
 * answers the time to that and to the next frame painted, and the longest
 * hold of the page's thread meanwhile; with `lingerMs`, also the longest hold
 * over that many milliseconds after the frame (`heldAfter`): the work the
 * page left for later.
 */
export function clickTimed(browser, buttons, label, selector, lingerMs = 0) {
  return browser.executeAsync(
    async (buttons, label, selector, lingerMs, done) => {
      const button = Array.from(document.querySelectorAll(buttons)).find(
        (item) => label === null || item.textContent.trim() === label,
      );
      const timing = await window.__holding(async () => {
        const start = performance.now();
        button.click();
        while (!document.querySelector(selector)) await new Promise((next) => setTimeout(next, 0));
        document.querySelector(selector).getBoundingClientRect();
        const laidOut = performance.now() - start;
        const painted = (await window.__afterPaint()) - start;
        return { laidOut, painted };
      });
      if (lingerMs > 0) {
        const after = await window.__holding(
          () => new Promise((next) => setTimeout(() => next({}), lingerMs)),
        );
        timing.heldAfter = after.held;
      }
      // Let the page settle before the next step.
      requestAnimationFrame(() => requestAnimationFrame(() => done(timing)));
    },
    buttons,
    label,
    selector,
    lingerMs,
  );
}

/** Clicks a section's sidebar button until `selector` is laid out (see clickTimed). */
export const openSectionTimed = (browser, label, selector, lingerMs = 0) =>
  clickTimed(browser, ".sidebar button", label, selector, lingerMs);

/**
 * In the page: types `count` characters, one at a time, at the end of the
 * field `selector` (a text area or an input, as its input event would), each
 * followed by its frame painted and a pause of 80 ms; answers for each key the
 * time of the input event's own task (the page's script, the re-render in
 * it) and the longest hold of the page's thread from the key to the end of
 * the pause.
 */
export function typeTimed(browser, selector, count) {
  return browser.executeAsync(
    async (selector, count, done) => {
      const keys = [];
      for (let i = 0; i < count; i += 1) {
        let script = 0;
        const { held } = await window.__holding(async () => {
          const field = document.querySelector(selector);
          const prototype = Object.getPrototypeOf(field);
          const setValue = Object.getOwnPropertyDescriptor(prototype, "value").set;
          field.focus();
          setValue.call(field, field.value + (i % 2 ? "雨" : "潮"));
          const start = performance.now();
          field.dispatchEvent(new Event("input", { bubbles: true }));
          script = performance.now() - start;
          await window.__afterPaint();
          await new Promise((next) => setTimeout(next, 80));
          return {};
        });
        keys.push({ script, held });
      }
      done(keys);
    },
    selector,
    count,
  );
}
