// The click the window benchmarks time: on the button among `buttons` whose
// text is `label`, measured in the page from the click to the laid-out page
// (React commits a click's update before the event returns).

/**
 * Answers the milliseconds of the click. Throws when `shows` then matches
 * other than `count` elements, or none when no count is given.
 */
export function timedClick(browser, buttons, label, shows, count = null) {
  return browser.execute(
    (buttons, label, shows, count) => {
      const button = Array.from(document.querySelectorAll(buttons)).find(
        (item) => item.textContent.trim() === label,
      );
      const started = performance.now();
      button.click();
      void document.body.offsetHeight;
      const elapsed = performance.now() - started;
      const found = document.querySelectorAll(shows).length;
      if (count === null ? found === 0 : found !== count) {
        throw new Error(`${label}: ${found} of ${count ?? "some"} ${shows}`);
      }
      return elapsed;
    },
    buttons,
    label,
    shows,
    count,
  );
}
