// A long list that renders only what is in view: the items that its scrolling
// page shows, and a screen's worth above and below, with the space of the
// others kept above and below them, so the page scrolls as if every item were
// there. An item is measured once it has been rendered; until then it counts
// as `estimatedHeight`. Tab and the arrow keys move through the items as in a
// whole list: the item the focus moves to is scrolled into view, which
// renders its neighbours.
//
// A list opens with the items that can show in one view and paints them as
// they come: measuring them, and rendering the screens above and below, waits
// until that first frame is out, in a task of its own. Opening a page with a
// long list then holds the page no longer than its first frame needs.
//
// Its owner can ask for an item to be brought into view (`reveal`): the list
// renders the items around it and scrolls it into view before the frame is
// painted, and once more after measuring if the measured heights moved it.
//
// A list shown on a page already painted can also keep that first frame from
// growing the page's scrolling height (`firstFrameInView`): the window repaints
// all that a scrolling page shows, and what lies beyond, when that height
// changes, where otherwise it paints only the new items in view.
//
// A list can be laid out ahead of being shown (`staged`), unseen and taking
// no room: shown, the same list element keeps its items' layout, and the
// frame that shows it has only to paint them, as long as it is as wide then
// (its page reserving the room of its scroll bar, for one).
//
// The room of the items not rendered is kept by empty boxes, one for each
// block of items (about a window's worth), and the list renders and leaves
// out whole blocks: scrolling swaps an empty box for its items, or back, at
// the same place and height. A box that grows or shrinks is painted again
// whole, and the window keeps many screens painted around a scrolling view:
// one room above the items and one below, resized at every step, had it
// paint some 40 tiles a frame while the list scrolled (up to half a second
// of the page's thread each time on a busy machine).
import {
  useCallback,
  useEffect,
  useImperativeHandle,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type CSSProperties,
  type KeyboardEvent,
  type ReactNode,
  type Ref,
} from "react";
import { afterNextPaint } from "./afterNextPaint";

export interface WindowedListProps<T> {
  items: readonly T[];
  itemKey: (item: T) => string;
  renderItem: (item: T, index: number) => ReactNode;
  /** The height of an item not yet measured, in pixels. */
  estimatedHeight: number;
  /** The space between two items, as the list's own style lays them out (its `gap`). */
  gap: number;
  /** "ol" or "ul" for a list of `li` items; "div" by default. */
  as?: "div" | "ol" | "ul";
  className?: string;
  /** ArrowUp and ArrowDown move the focus from item to item (each item's first focusable element). */
  arrowKeys?: boolean;
  /**
   * For a list that ends its page: when the page is at its top and the list
   * would make it scroll, the first frame shows the list only down to the
   * foot of the view and takes no scrolling room beyond it; the rest, and the
   * room of the items not rendered, follow with the next frame. The page is
   * to keep the room of its scroll bar, so that nothing in view moves when
   * it starts to scroll.
   */
  firstFrameInView?: boolean;
  /**
   * Laid out ahead of being shown: hidden from sight, the pointer, the
   * keyboard and screen readers, as wide as its parent's content (a
   * positioned box) and of no height. Its first frame, cut or not, is the
   * one after it is shown.
   */
  staged?: boolean;
  ref?: Ref<WindowedListHandle>;
}

export interface WindowedListHandle {
  /** Scrolls the item with this key into view (to the nearest edge); nothing when there is none. */
  reveal: (key: string) => void;
}

/** The first frame's list: its height down to the foot of the view, and the room laid out after it. */
interface FirstFrameCut {
  height: number;
  after: number;
}

interface Range {
  start: number;
  end: number;
}

/** Items rendered before the list knows the page it scrolls in: as many as one window can show. */
const firstRenderCount = (estimatedHeight: number) =>
  Math.ceil((typeof window === "undefined" ? 760 : window.innerHeight) / estimatedHeight) + 1;

/**
 * The room of the items from `from` to `to` not rendered: one empty box for
 * each block of `block` items, or for its part on either side of the items
 * rendered, as [first, end) indexes.
 */
function roomPieces(from: number, to: number, block: number): Array<[number, number]> {
  const pieces: Array<[number, number]> = [];
  for (let first = from; first < to;) {
    const end = Math.min(to, (Math.floor(first / block) + 1) * block);
    pieces.push([first, end]);
    first = end;
  }
  return pieces;
}

function scrollingAncestor(element: HTMLElement): HTMLElement | null {
  for (let node = element.parentElement; node; node = node.parentElement) {
    const overflow = getComputedStyle(node).overflowY;
    if (overflow === "auto" || overflow === "scroll") return node;
  }
  return null;
}

/**
 * A list laid out ahead: as wide as its parent's content (a positioned box),
 * without height, nothing of it seen.
 */
const stagedStyle: CSSProperties = {
  position: "absolute",
  top: 0,
  left: 0,
  right: 0,
  height: 0,
  overflow: "clip",
  visibility: "hidden",
};

const focusableSelector = "button, [href], input, select, textarea, [tabindex]";

/** The list's rendered items, without the empty boxes of the others. */
const renderedChildren = (list: HTMLElement) =>
  (Array.from(list.children) as HTMLElement[]).filter((child) => !child.hasAttribute("data-room"));

export function WindowedList<T>({
  items,
  itemKey,
  renderItem,
  estimatedHeight,
  gap,
  as: Tag = "div",
  className,
  arrowKeys = false,
  firstFrameInView = false,
  staged = false,
  ref,
}: WindowedListProps<T>) {
  const listRef = useRef<HTMLElement | null>(null);
  // The element the list scrolls in, found once: looking for it reads styles.
  const scrollerRef = useRef<HTMLElement | null | undefined>(undefined);
  const scrollerOf = (list: HTMLElement) => {
    if (scrollerRef.current === undefined) scrollerRef.current = scrollingAncestor(list);
    return scrollerRef.current;
  };
  // False until the first frame is painted: until then nothing is measured.
  const [settled, setSettled] = useState(false);
  // Items are rendered and left out by blocks of this many (see above).
  const [block] = useState(() => firstRenderCount(estimatedHeight) - 1);
  const heights = useRef(new Map<string, number>());
  const [range, setRange] = useState<Range>(() => ({
    start: 0,
    end: Math.min(items.length, firstRenderCount(estimatedHeight)),
  }));
  // Renders again when a measurement changed a height, so that the offsets follow it.
  const [, setMeasured] = useState(0);
  // The item asked for by `reveal` until it is in view with measured heights
  // around it, and its offset when it was last scrolled to.
  const revealing = useRef<{ key: string; at: number | null } | null>(null);
  useImperativeHandle(
    ref,
    () => ({
      reveal(key) {
        revealing.current = { key, at: null };
        setMeasured((count) => count + 1);
      },
    }),
    [],
  );

  /**
   * Each item's offset from the list's top (and its gap), one past the last
   * item's too. An item not measured yet counts as the measured ones do on
   * average, or as `estimatedHeight` before any is measured.
   */
  const offsets = useRef<number[]>([0]);
  const measureOffsets = () => {
    const known = heights.current;
    let sum = 0;
    for (const height of known.values()) sum += height;
    const guess = known.size > 0 ? sum / known.size : estimatedHeight;
    const next = new Array<number>(items.length + 1);
    next[0] = 0;
    for (let index = 0; index < items.length; index += 1) {
      next[index + 1] = next[index] + (known.get(itemKey(items[index])) ?? guess) + gap;
    }
    offsets.current = next;
  };
  measureOffsets();

  const place = useCallback(() => {
    const list = listRef.current;
    if (!list) return;
    const scroller = scrollerOf(list);
    const view = scroller?.clientHeight ?? 0;
    const all = offsets.current;
    const count = all.length - 1;
    if (!scroller || view === 0) {
      // Without a view to follow: what it renders (the items around one
      // revealed), or the first window when that holds no item.
      setRange((current) =>
        Math.min(current.end, count) > current.start
          ? current
          : { start: 0, end: Math.min(count, firstRenderCount(estimatedHeight)) },
      );
      return;
    }
    // Where the view begins, from the list's top.
    const top =
      scroller.getBoundingClientRect().top - list.getBoundingClientRect().top - list.clientTop;
    const from = top - view;
    const to = top + 2 * view;
    let start = 0;
    while (start < count && all[start + 1] <= from) start += 1;
    let end = start;
    while (end < count && all[end] < to) end += 1;
    end = Math.max(end, Math.min(count, start + 1));
    const next = {
      start: Math.floor(start / block) * block,
      end: Math.min(count, Math.ceil(end / block) * block),
    };
    setRange((current) =>
      current.start === next.start && current.end === next.end ? current : next,
    );
  }, [estimatedHeight, block]);

  useEffect(() => (staged ? undefined : afterNextPaint(() => setSettled(true))), [staged]);

  // Cuts the first frame's list at the foot of the view, before it is painted:
  // undefined until the list is measured, null where it is not cut.
  const [cut, setCut] = useState<FirstFrameCut | null | undefined>(
    firstFrameInView ? undefined : null,
  );
  useLayoutEffect(() => {
    const list = listRef.current;
    if (staged || cut !== undefined || !list) return;
    const scroller = scrollerOf(list);
    if (!scroller || scroller.scrollTop !== 0 || scroller.scrollHeight <= scroller.clientHeight) {
      setCut(null);
      return;
    }
    const viewTop = scroller.getBoundingClientRect().top + scroller.clientTop;
    const foot = viewTop + scroller.clientHeight;
    const box = list.getBoundingClientRect();
    // The list's margin, what follows it and the page's own padding.
    const after = viewTop + scroller.scrollHeight - box.bottom;
    setCut({ height: Math.max(0, Math.min(box.height, foot - box.top)), after });
    // Only the list's first frame is cut: its props when first shown decide.
  }, [staged]);

  // Measures what was rendered and places the window again, in one render more
  // at most; or, while an item is to be revealed, renders and scrolls to it.
  useLayoutEffect(() => {
    const list = listRef.current;
    if (!list) return;
    const children = renderedChildren(list);
    let changed = false;
    if (settled) {
      children.forEach((child, offset) => {
        const item = items[range.start + offset];
        if (item === undefined) return;
        const height = child.getBoundingClientRect().height;
        const key = itemKey(item);
        if (height > 0 && heights.current.get(key) !== height) {
          heights.current.set(key, height);
          changed = true;
        }
      });
      if (changed) {
        measureOffsets();
        setMeasured((count) => count + 1);
      }
    }
    const asked = revealing.current;
    if (asked) {
      const index = items.findIndex((item) => itemKey(item) === asked.key);
      if (index < 0) {
        revealing.current = null;
      } else if (index < range.start || index >= range.end) {
        const reach = firstRenderCount(estimatedHeight);
        setRange({
          start: Math.max(0, index - reach),
          end: Math.min(items.length, index + reach + 1),
        });
        return;
      } else if (changed) {
        // New heights: the item's place follows them in the next render.
        return;
      } else {
        const at = offsets.current[index];
        if (asked.at !== at) children[index - range.start].scrollIntoView?.({ block: "nearest" });
        asked.at = at;
        if (!settled) return;
        revealing.current = null;
      }
    }
    if (settled) place();
  });

  // Follows the page's scrolling and its size, and items that change size.
  useLayoutEffect(() => {
    const list = listRef.current;
    if (!list || !settled) return;
    const scroller = scrollerOf(list);
    if (!scroller) return;
    const onScroll = () => place();
    scroller.addEventListener("scroll", onScroll, { passive: true });
    // Each box's size as last seen: an observer tells every box's size when it
    // starts, which changes nothing.
    const seen = new Map<Element, string>();
    const resized = new ResizeObserver((entries) => {
      let changed = false;
      for (const { target, contentRect } of entries) {
        const size = `${contentRect.width}x${contentRect.height}`;
        if (seen.has(target) && seen.get(target) !== size) changed = true;
        seen.set(target, size);
      }
      if (changed) setMeasured((count) => count + 1);
    });
    resized.observe(scroller);
    resized.observe(list);
    return () => {
      scroller.removeEventListener("scroll", onScroll);
      resized.disconnect();
    };
  }, [place, settled]);

  const start = Math.min(range.start, items.length);
  const end = Math.min(range.end, items.length);
  const all = offsets.current;
  // The same items from the same props are not rendered again when only the
  // list's own state changes (its first frame's cut, a measurement).
  const rendered = useMemo(
    () =>
      items
        .slice(start, end)
        .map((item, offset) =>
          Tag === "div" ? (
            <div key={itemKey(item)}>{renderItem(item, start + offset)}</div>
          ) : (
            <li key={itemKey(item)}>{renderItem(item, start + offset)}</li>
          ),
        ),
    [items, start, end, itemKey, renderItem, Tag],
  );
  const cutStyle: CSSProperties | undefined =
    !settled && cut
      ? { height: cut.height, overflow: "clip", marginBottom: -cut.after }
      : undefined;
  // An empty box takes its items' height and the gaps between them; the
  // list's own gap follows it as it follows an item.
  const room = (pieces: Array<[number, number]>) =>
    pieces.map(([first, last]) => {
      const props = {
        "aria-hidden": true,
        "data-room": "",
        style: { height: all[last] - all[first] - gap },
      };
      return Tag === "div" ? (
        <div key={`room-${first}`} {...props} />
      ) : (
        <li key={`room-${first}`} {...props} />
      );
    });
  const above = cutStyle ? [] : room(roomPieces(0, start, block));
  const below = cutStyle ? [] : room(roomPieces(end, items.length, block));

  const onKeyDown = (event: KeyboardEvent<HTMLElement>) => {
    if (!arrowKeys || (event.key !== "ArrowDown" && event.key !== "ArrowUp")) return;
    const list = listRef.current;
    if (!list) return;
    const children = renderedChildren(list);
    const at = children.findIndex((child) => child.contains(event.target as Node));
    const next = children[at + (event.key === "ArrowDown" ? 1 : -1)];
    const target = next?.matches(focusableSelector)
      ? (next as HTMLElement)
      : next?.querySelector<HTMLElement>(focusableSelector);
    if (at < 0 || !target) return;
    event.preventDefault();
    target.focus();
  };

  // The browser scrolls the item that takes the focus into view: the items
  // beyond it follow at once, before the next key can ask for them.
  const onFocus = () => place();

  return (
    <Tag
      ref={(element: HTMLElement | null) => {
        listRef.current = element;
      }}
      className={className}
      style={staged ? stagedStyle : cutStyle}
      data-staged={staged ? "" : undefined}
      aria-hidden={staged || undefined}
      inert={staged}
      onKeyDown={onKeyDown}
      onFocus={onFocus}
    >
      {above}
      {rendered}
      {below}
    </Tag>
  );
}
