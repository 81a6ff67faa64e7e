import { act, cleanup, fireEvent, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { WindowedList } from "./WindowedList";

// The page has no layout here: the scroller, the list and its items are given
// the boxes a real page would lay out. Items are 50 px high with no gap, the
// scroller shows 400 px.
const itemHeight = 50;
const viewHeight = 400;
const items = Array.from({ length: 300 }, (_, index) => `事件${index + 1}`);

let scroller: HTMLElement;
let measuredItems = 0;

function box(top: number, height: number): DOMRect {
  return {
    top,
    height,
    bottom: top + height,
    left: 0,
    right: 0,
    width: 0,
    x: 0,
    y: top,
  } as DOMRect;
}

beforeEach(() => {
  measuredItems = 0;
  vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (
    this: HTMLElement,
  ) {
    if (this === scroller) return box(0, viewHeight);
    if (this.tagName === "OL") return box(-scroller.scrollTop, 0);
    if (this.tagName === "LI") {
      measuredItems += 1;
      return box(0, itemHeight);
    }
    return box(0, 0);
  });
  vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockImplementation(function (
    this: HTMLElement,
  ) {
    return this === scroller ? viewHeight : 0;
  });
});

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

function mount() {
  const result = render(
    <div data-testid="scroller" style={{ overflowY: "auto" }}>
      <WindowedList
        as="ol"
        items={items}
        itemKey={(item) => item}
        estimatedHeight={itemHeight}
        gap={0}
        arrowKeys
        renderItem={(item) => <button type="button">{item}</button>}
      />
    </div>,
  );
  scroller = result.getByTestId("scroller");
  return result;
}

const shown = () => Array.from(document.querySelectorAll("li"), (item) => item.textContent);

/** Lets the first frame be painted and the work that waits for it run. */
const afterFirstFrame = () => act(() => new Promise((done) => setTimeout(done, 50)));

describe("WindowedList", () => {
  it("opens with one window's items unmeasured, then measures and renders the screens around the view", async () => {
    mount();
    const firstWindow = Math.ceil(window.innerHeight / itemHeight) + 1;
    expect(shown()).toEqual(items.slice(0, firstWindow));
    expect(measuredItems).toBe(0);

    await afterFirstFrame();
    expect(measuredItems).toBeGreaterThan(0);
    // From the top of the view down to two views below it.
    expect(shown()).toEqual(items.slice(0, (2 * viewHeight) / itemHeight));
    const list = document.querySelector("ol")!;
    expect(list.style.paddingTop).toBe("0px");
    expect(list.style.paddingBottom).toBe(`${(300 - 16) * itemHeight}px`);
  });

  it("renders what scrolling brings into view, with the space of the items above kept", async () => {
    mount();
    await afterFirstFrame();
    const cases: Array<[number, number]> = [
      [100 * itemHeight, 92],
      [295 * itemHeight, 287],
      [0, 0],
    ];
    for (const [scrollTop, first] of cases) {
      scroller.scrollTop = scrollTop;
      act(() => {
        fireEvent.scroll(scroller);
      });
      const rendered = shown();
      expect(rendered[0]).toBe(items[first]);
      expect(rendered).toContain(items[Math.min(299, scrollTop / itemHeight + 7)]);
      expect(document.querySelector("ol")!.style.paddingTop).toBe(`${first * itemHeight}px`);
    }
  });

  it("moves the focus from item to item with the arrow keys", async () => {
    mount();
    await afterFirstFrame();
    const buttons = () => Array.from(document.querySelectorAll("li button")) as HTMLElement[];
    buttons()[2].focus();
    fireEvent.keyDown(document.activeElement!, { key: "ArrowDown" });
    expect(document.activeElement?.textContent).toBe("事件4");
    fireEvent.keyDown(document.activeElement!, { key: "ArrowUp" });
    fireEvent.keyDown(document.activeElement!, { key: "ArrowUp" });
    expect(document.activeElement?.textContent).toBe("事件2");
    buttons()[0].focus();
    fireEvent.keyDown(document.activeElement!, { key: "ArrowUp" });
    expect(document.activeElement?.textContent).toBe("事件1");
  });
});
