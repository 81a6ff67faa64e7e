import { act, cleanup, fireEvent, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createRef, type Ref } from "react";
import { WindowedList, type WindowedListHandle } from "./WindowedList";
import { box } from "./testing/box";
import { afterNextPaint } from "./afterNextPaint";

// The page has no layout here: the scroller, the list and its items are given
// the boxes a real page would lay out. Items are 50 px high with no gap, the
// scroller shows 400 px.
const itemHeight = 50;
const viewHeight = 400;
const items = Array.from({ length: 300 }, (_, index) => `事件${index + 1}`);

let scroller: HTMLElement;
let measuredItems = 0;
// The list's place and height below the scroller's top, and the height of all
// the scroller holds; a list of no height by default.
let listTop = 0;
let listHeight = 0;
let contentHeight = 0;

beforeEach(() => {
  measuredItems = 0;
  listTop = 0;
  listHeight = 0;
  contentHeight = 0;
  vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (
    this: HTMLElement,
  ) {
    if (this === scroller) return box(0, viewHeight);
    if (this.tagName === "OL") return box(listTop - scroller.scrollTop, listHeight);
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
  vi.spyOn(HTMLElement.prototype, "scrollHeight", "get").mockImplementation(function (
    this: HTMLElement,
  ) {
    return this === scroller ? contentHeight : 0;
  });
});

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

const itemKey = (item: string) => item;
const renderItem = (item: string) => <button type="button">{item}</button>;

/** The list of the 300 items, with these of its props. */
const list = (
  handle: Ref<WindowedListHandle>,
  { firstFrameInView = false, staged = false } = {},
) => (
  <WindowedList
    ref={handle}
    firstFrameInView={firstFrameInView}
    staged={staged}
    as="ol"
    items={items}
    itemKey={itemKey}
    estimatedHeight={itemHeight}
    gap={0}
    arrowKeys
    renderItem={renderItem}
  />
);

/** Mounts the list in a scroller that is in place, at `scrollTop`, before the list is. */
function mount(
  handle = createRef<WindowedListHandle>(),
  { firstFrameInView = false, scrollTop = 0, staged = false } = {},
) {
  scroller = document.createElement("div");
  scroller.style.overflowY = "auto";
  document.body.append(scroller);
  scroller.scrollTop = scrollTop;
  return render(list(handle, { firstFrameInView, staged }), { container: scroller });
}

const shown = () =>
  Array.from(document.querySelectorAll("li:not([data-room])"), (item) => item.textContent);

/** The heights of the empty boxes that keep the room of the items before and after those rendered. */
function room() {
  const boxes = Array.from(document.querySelector("ol")!.children) as HTMLElement[];
  const firstItem = boxes.findIndex((box) => !box.hasAttribute("data-room"));
  const height = (box: HTMLElement) => Number.parseFloat(box.style.height);
  return {
    above: boxes.slice(0, firstItem).map(height),
    below: boxes
      .slice(firstItem)
      .filter((box) => box.hasAttribute("data-room"))
      .map(height),
  };
}

const sum = (values: number[]) => values.reduce((total, value) => total + value, 0);

/** Items rendered or left out together: as many as the window's height holds (768 px here). */
const block = Math.ceil(window.innerHeight / itemHeight);

/** Lets the first frame be painted and the work that waits for it run. */
// Once the list's own wait for its first frame has run: queued after it, never
// a fixed time a busy machine may outlast.
const afterFirstFrame = () => act(() => new Promise<void>((done) => afterNextPaint(done)));

describe("WindowedList", () => {
  it("opens with one window's items unmeasured, then measures and renders the screens around the view", async () => {
    mount();
    const firstWindow = Math.ceil(window.innerHeight / itemHeight) + 1;
    expect(shown()).toEqual(items.slice(0, firstWindow));
    expect(measuredItems).toBe(0);

    await afterFirstFrame();
    expect(measuredItems).toBeGreaterThan(0);
    // From the top of the view down to two views below it, by whole blocks.
    expect(shown()).toEqual(items.slice(0, block));
    const { above, below } = room();
    expect(above).toEqual([]);
    // A box for each block of the others, the last one's part of a block.
    const whole = Math.floor((300 - block) / block);
    expect(below).toEqual([
      ...Array<number>(whole).fill(block * itemHeight),
      (300 - block - whole * block) * itemHeight,
    ]);
  });

  it("renders what scrolling brings into view, with the space of the items above kept", async () => {
    mount();
    await afterFirstFrame();
    // The first item rendered: the start of the block holding the item a view above.
    const cases: Array<[number, number]> = [
      [100 * itemHeight, Math.floor(92 / block) * block],
      [295 * itemHeight, Math.floor(287 / block) * block],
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
      const { above, below } = room();
      expect(sum(above)).toBe(first * itemHeight);
      expect(sum(above) + rendered.length * itemHeight + sum(below)).toBe(300 * itemHeight);
    }
  });

  it("swaps whole blocks of items for their room while scrolling, leaving every other box as it was", async () => {
    mount();
    await afterFirstFrame();
    const boxes = () =>
      new Map(
        Array.from(document.querySelectorAll<HTMLElement>("[data-room]"), (box) => [
          box,
          box.style.height,
        ]),
      );
    let before = boxes();
    // A step a frame, as an author's wheel or the scroll bar moves the list.
    for (let scrollTop = 0; scrollTop <= 120 * itemHeight; scrollTop += 4 * itemHeight) {
      scroller.scrollTop = scrollTop;
      act(() => {
        fireEvent.scroll(scroller);
      });
      const after = boxes();
      for (const [box, height] of after) {
        if (before.has(box)) expect(height).toBe(before.get(box));
        else expect(Number.parseFloat(height)).toBe(block * itemHeight);
      }
      before = after;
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

  it("brings an item asked for into view, rendered with its neighbours, once", async () => {
    const scrolled: string[] = [];
    vi.spyOn(Element.prototype, "scrollIntoView").mockImplementation(function (
      this: Element,
      options?: boolean | ScrollIntoViewOptions,
    ) {
      expect(options).toEqual({ block: "nearest" });
      scrolled.push(this.textContent ?? "");
      // As the browser would: the item's top at the view's foot.
      scroller.scrollTop = (items.indexOf(this.textContent ?? "") + 1) * itemHeight - viewHeight;
      setTimeout(() => fireEvent.scroll(scroller), 0);
    });
    const handle = createRef<WindowedListHandle>();
    mount(handle);
    // Asked for before the first frame, too.
    act(() => handle.current!.reveal("事件250"));
    expect(scrolled).toEqual(["事件250"]);
    expect(shown()).toContain("事件250");
    await afterFirstFrame();
    expect(scrolled).toEqual(["事件250"]);
    const rendered = shown();
    expect(rendered).toContain("事件243");
    expect(rendered).toContain("事件250");
    expect(sum(room().above)).toBe(items.indexOf(rendered[0]) * itemHeight);

    act(() => handle.current!.reveal("事件10"));
    act(() => handle.current!.reveal("no such item"));
    await afterFirstFrame();
    expect(scrolled).toEqual(["事件250", "事件10"]);
    expect(shown()).toContain("事件10");
  });

  it("cuts its first frame at the foot of the view when asked, taking no scrolling room, and grows with the next", async () => {
    const cases: Array<{
      name: string;
      top: number;
      scrollTop?: number;
      cut: { height: string; marginBottom: string } | null;
    }> = [
      // 70 px of the page's padding after the list.
      {
        name: "list making the page scroll",
        top: 100,
        cut: { height: "300px", marginBottom: "-70px" },
      },
      {
        name: "list starting below the view",
        top: 500,
        cut: { height: "0px", marginBottom: "-70px" },
      },
      { name: "page scrolled", top: 100, scrollTop: 30, cut: null },
      { name: "list fitting the view", top: 100, cut: null },
    ];
    for (const { name, top, scrollTop, cut } of cases) {
      listTop = top;
      listHeight = name === "list fitting the view" ? 200 : 1000;
      contentHeight = listTop + listHeight + 70;
      mount(undefined, { firstFrameInView: true, scrollTop });
      const list = document.querySelector("ol")!;
      const look = () => ({
        height: list.style.height,
        overflow: list.style.overflow,
        marginBottom: list.style.marginBottom,
      });
      const uncut = { height: "", overflow: "", marginBottom: "" };
      expect(look(), name).toEqual(cut ? { ...cut, overflow: "clip" } : uncut);
      await afterFirstFrame();
      expect(look(), name).toEqual(uncut);
      expect(sum(room().below), name).toBeGreaterThan(0);
      cleanup();
    }
  });

  it("lays a staged list out unseen and unmeasured, and shows the same element, cut and then measured", async () => {
    listTop = 100;
    listHeight = 1000;
    contentHeight = listTop + listHeight + 70;
    const handle = createRef<WindowedListHandle>();
    const { rerender } = mount(handle, { firstFrameInView: true, staged: true });
    const staged = document.querySelector("ol")!;
    const firstWindow = Math.ceil(window.innerHeight / itemHeight) + 1;
    const look = () => ({
      hidden: staged.getAttribute("aria-hidden"),
      inert: staged.hasAttribute("inert"),
      visibility: staged.style.visibility,
      position: staged.style.position,
      height: staged.style.height,
      paddingBottom: staged.style.paddingBottom,
    });
    expect(look()).toEqual({
      hidden: "true",
      inert: true,
      visibility: "hidden",
      position: "absolute",
      height: "0px",
      paddingBottom: "",
    });
    expect(shown()).toEqual(items.slice(0, firstWindow));
    await afterFirstFrame();
    expect(measuredItems).toBe(0);
    expect(shown()).toEqual(items.slice(0, firstWindow));

    rerender(list(handle, { firstFrameInView: true }));
    expect(document.querySelector("ol")).toBe(staged);
    expect(look()).toEqual({
      hidden: null,
      inert: false,
      visibility: "",
      position: "",
      height: "300px",
      paddingBottom: "",
    });
    expect(measuredItems).toBe(0);
    await afterFirstFrame();
    expect(measuredItems).toBeGreaterThan(0);
    expect(staged.style.height).toBe("");
    // From the view's top down to two views below it, the list 100 px down,
    // by whole blocks.
    const reached = (2 * viewHeight - listTop) / itemHeight;
    expect(shown()).toEqual(items.slice(0, Math.ceil(reached / block) * block));
  });
});
