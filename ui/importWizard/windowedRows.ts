// The rows of a long table in the wizard's scrolling body, built only where
// the author can see them: a 3,000-chapter book's table of inputs, laid out
// whole, held the page for seconds as it filled and again as it was taken down.
import { h } from "./wizardDom";

/** Rows built at first, before the table's place on screen is known. */
const firstRows = 50;
/** Rows kept built above and below those in view. */
const rowsAround = 20;

/**
 * The height of a row when last measured: a table built again for the same
 * step has its whole height at once, so the place it was scrolled to is kept.
 */
let knownRowHeight = 0;

/**
 * Fills `body` with `count` rows built by `build`, of one height each: the
 * rows near the view of the dialog's scrolling body are built, the others
 * stand as two empty rows of their height. A row scrolled away is built anew
 * from its record when it comes back, so its inputs write to the record.
 */
export function windowedRows(
  body: HTMLElement,
  count: number,
  build: (index: number) => HTMLElement,
): void {
  const spacer = () =>
    h("tr", { className: "qv1ia-spacer", "aria-hidden": "true" }, h("td", { colspan: 1000 }));
  const above = spacer();
  const below = spacer();
  const built = new Map<number, HTMLElement>();
  let shown: [number, number] = [0, 0];
  let rowHeight = knownRowHeight;

  const fitSpacers = () => {
    above.style.height = `${shown[0] * rowHeight}px`;
    below.style.height = `${(count - shown[1]) * rowHeight}px`;
  };
  const show = (from: number, to: number) => {
    for (const [index, row] of built) {
      if (index >= from && index < to) continue;
      row.remove();
      built.delete(index);
    }
    // Rows kept stay where they are, never taken out and put back: a focused
    // input keeps its focus and caret.
    let previous: HTMLElement = above;
    for (let index = from; index < to; index += 1) {
      let row = built.get(index);
      if (!row) built.set(index, (row = build(index)));
      if (previous.nextSibling !== row) previous.after(row);
      previous = row;
    }
    shown = [from, to];
    fitSpacers();
  };

  let scroller: HTMLElement | null = null;
  let asked = false;
  const follow = () => {
    if (asked) return;
    asked = true;
    requestAnimationFrame(() => {
      asked = false;
      update();
    });
  };
  const stop = () => {
    scroller?.removeEventListener("scroll", follow);
    window.removeEventListener("resize", follow);
  };

  let framesUnshown = 0;
  const update = () => {
    if (!body.isConnected) {
      // Not yet in the dialog: looked at again next frame. Taken out of it:
      // a dialog rebuilt meanwhile has rows of its own.
      if (scroller === null && framesUnshown++ < 60) follow();
      else stop();
      return;
    }
    if (scroller === null) {
      scroller = body.closest<HTMLElement>(".qv1ia-body");
      if (scroller === null) return;
      scroller.addEventListener("scroll", follow, { passive: true });
      window.addEventListener("resize", follow);
    }
    const first = built.get(shown[0]);
    // Heights in CSS pixels for the spacers; positions below in the screen's,
    // which a zoomed page scales.
    const measured = first?.offsetHeight ?? 0;
    if (measured > 0) rowHeight = knownRowHeight = measured;
    if (rowHeight === 0) return;
    const onScreen = first ? first.getBoundingClientRect().height / rowHeight || 1 : 1;
    const view = scroller.getBoundingClientRect();
    const start = above.getBoundingClientRect().top;
    const step = rowHeight * onScreen;
    const firstSeen = Math.floor((view.top - start) / step);
    const lastSeen = Math.ceil((view.bottom - start) / step);
    const from = Math.max(0, Math.min(count, firstSeen - rowsAround));
    const to = Math.max(from, Math.min(count, lastSeen + rowsAround));
    const [shownFrom, shownTo] = shown;
    const covered = shownFrom <= Math.max(0, firstSeen) && shownTo >= Math.min(count, lastSeen);
    if (
      !covered ||
      Math.abs(from - shownFrom) > rowsAround / 2 ||
      Math.abs(to - shownTo) > rowsAround / 2
    ) {
      show(from, to);
    } else {
      // The heights of the rows not built, once they are known.
      fitSpacers();
    }
  };

  body.replaceChildren(above, below);
  show(0, Math.min(count, firstRows));
  follow();
}
