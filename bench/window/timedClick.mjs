// The clicks and keys the window benchmarks time, measured in the page from
// the event to the laid-out page (React commits the update of a click or an
// input before the event returns).

/**
 * Answers the milliseconds of a click on the button among `buttons` whose
 * text is `label`. Throws when `shows` then matches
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

/**
 * Answers the milliseconds of each of `runs` openings of the studio console's
 * tab `label`, shown by `shows`, each from the 统计与预算 tab.
 */
export async function timedTabOpenings(browser, label, shows, runs) {
  const times = [];
  for (let run = 0; run < runs; run += 1) {
    await timedClick(browser, ".studio-tabs button", "统计与预算", ".studio-trend");
    times.push(await timedClick(browser, ".studio-tabs button", label, shows));
  }
  return times;
}

/**
 * Answers the milliseconds of one key into the first field matching
 * `selector`, measured in the page from the input to the laid-out page: the
 * field's value becomes `text` ("whole"), or `text` added at its "start" or
 * "end".
 */
export function timedKey(browser, selector, text, where = "end") {
  return browser.execute(
    (selector, text, where) => {
      const field = document.querySelector(selector);
      const prototype =
        field instanceof HTMLInputElement
          ? HTMLInputElement.prototype
          : HTMLTextAreaElement.prototype;
      const setter = Object.getOwnPropertyDescriptor(prototype, "value").set;
      const value =
        where === "whole" ? text : where === "start" ? text + field.value : field.value + text;
      const started = performance.now();
      setter.call(field, value);
      field.dispatchEvent(new Event("input", { bubbles: true }));
      void document.body.offsetHeight;
      return performance.now() - started;
    },
    selector,
    text,
    where,
  );
}
