// The choice of a chapter among a novel's chapters, however many: a button
// that shows the chosen chapter and opens a list to pick from, with a field
// that narrows it by number or title. The list renders only the rows in view.
// By keyboard: Enter, Space or an arrow key opens it (a typed character opens
// it narrowed by that character); the arrow keys, Page Up and Page Down move
// through it, Enter picks, Escape closes it, Tab closes it and goes on. The
// input method's Enter and Escape (its pinyin typed into the field) are its own.
import {
  useEffect,
  useId,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type KeyboardEvent,
} from "react";
import { createPortal } from "react-dom";
import type { Chapter, Id } from "../../store/workspace/types";
import { chapterChoiceLabel } from "./chapterChoices";
import { isInputMethodKey } from "./inputMethodKey";
import { commonTexts } from "./texts";
import "./chapterPicker.css";

export interface ChapterPickerProps {
  /** The field's label shown above it; without it, `ariaLabel` names the control. */
  label?: string;
  ariaLabel?: string;
  chapters: readonly Chapter[];
  /** The chosen chapter's id, "" for none. */
  value: Id;
  /** What "no chapter" is called, the first choice; without it there is no such choice. */
  noneLabel?: string;
  onChange: (id: Id) => void;
  /** How a chapter is named, "第 {number} 章 · {title}" by default. */
  choiceLabel?: (chapter: Chapter) => string;
  className?: string;
}

interface Choice {
  value: Id;
  label: string;
}

/** Each row's height in pixels (`.chapter-picker-option`), and how many the list shows. */
const rowHeight = 34;
const visibleRows = 9;
/** Rows rendered above and below those in view. */
const extraRows = 6;

/** The choices that the text narrows to: by number, or by the label holding it. */
export function narrowedChoices(
  chapters: readonly Chapter[],
  noneLabel: string | undefined,
  text: string,
  choiceLabel: (chapter: Chapter) => string = chapterChoiceLabel,
): Choice[] {
  const needle = text.trim().toLocaleLowerCase();
  const choices: Choice[] = [];
  for (const chapter of chapters) {
    const label = choiceLabel(chapter);
    if (
      needle === "" ||
      String(chapter.number) === needle ||
      label.toLocaleLowerCase().includes(needle)
    )
      choices.push({ value: chapter.id, label });
  }
  return needle === "" && noneLabel !== undefined
    ? [{ value: "", label: noneLabel }, ...choices]
    : choices;
}

interface Place {
  left: number;
  top: number;
  width: number;
  /** Rows the list shows: as many as fit between the button and the window's edge. */
  rows: number;
}

/** The field and the padding around the list, in pixels. */
const popoverChrome = 58;

/** Rows below the button that keep the list there rather than above it. */
const rowsBelowEnough = 5;

/**
 * Below the button while a few rows fit there, else where there is more room;
 * as tall as the room allows.
 */
function placeBelowOrAbove(button: HTMLElement): Place {
  const box = button.getBoundingClientRect();
  const width = Math.max(box.width, 280);
  const left = Math.max(8, Math.min(box.left, window.innerWidth - width - 8));
  const below = window.innerHeight - box.bottom - 12;
  const above = box.top - 12;
  const downwards = below >= rowsBelowEnough * rowHeight + popoverChrome || below >= above;
  const room = downwards ? below : above;
  const rows = Math.max(3, Math.min(visibleRows, Math.floor((room - popoverChrome) / rowHeight)));
  const height = rows * rowHeight + popoverChrome;
  return { left, top: downwards ? box.bottom + 4 : box.top - height - 4, width, rows };
}

export function ChapterPicker({
  label,
  ariaLabel,
  chapters,
  value,
  noneLabel,
  onChange,
  choiceLabel = chapterChoiceLabel,
  className,
}: ChapterPickerProps) {
  const id = useId();
  const buttonRef = useRef<HTMLButtonElement>(null);
  const popoverRef = useRef<HTMLDivElement>(null);
  const listRef = useRef<HTMLDivElement>(null);
  const [open, setOpen] = useState(false);
  const [text, setText] = useState("");
  const [active, setActive] = useState(0);
  const [scrollTop, setScrollTop] = useState(0);
  const [place, setPlace] = useState<Place | null>(null);

  const chosen = useMemo(
    () => (value ? chapters.find((chapter) => chapter.id === value) : undefined),
    [chapters, value],
  );
  const shown = chosen ? choiceLabel(chosen) : (noneLabel ?? "");
  const choices = useMemo(
    () => (open ? narrowedChoices(chapters, noneLabel, text, choiceLabel) : []),
    [open, chapters, noneLabel, text, choiceLabel],
  );

  const openWith = (initial: string) => {
    setText(initial);
    const start = initial === "" ? narrowedChoices(chapters, noneLabel, "", choiceLabel) : [];
    const at = start.findIndex((choice) => choice.value === value);
    setActive(Math.max(0, at));
    setScrollTop(Math.max(0, at - Math.floor(visibleRows / 2)) * rowHeight);
    setOpen(true);
  };
  const close = (focusButton: boolean) => {
    setOpen(false);
    if (focusButton) buttonRef.current?.focus();
  };
  const pick = (choice: Choice | undefined) => {
    if (!choice) return;
    close(true);
    // Picking the shown choice is a choice too (作品级设定 again clears an entry's other sources).
    onChange(choice.value);
  };

  // Placed beside the button, and kept there while the page scrolls or resizes.
  useLayoutEffect(() => {
    if (!open || !buttonRef.current) return;
    const follow = () => buttonRef.current && setPlace(placeBelowOrAbove(buttonRef.current));
    follow();
    const onScroll = (event: Event) => {
      if (!popoverRef.current?.contains(event.target as Node)) follow();
    };
    window.addEventListener("scroll", onScroll, true);
    window.addEventListener("resize", follow);
    return () => {
      window.removeEventListener("scroll", onScroll, true);
      window.removeEventListener("resize", follow);
    };
  }, [open]);

  // A press anywhere else closes the list.
  useEffect(() => {
    if (!open) return;
    const onPress = (event: MouseEvent) => {
      const target = event.target as Node;
      if (!popoverRef.current?.contains(target) && !buttonRef.current?.contains(target)) {
        close(false);
      }
    };
    document.addEventListener("mousedown", onPress);
    return () => document.removeEventListener("mousedown", onPress);
  }, [open]);

  const moveTo = (index: number) => {
    const next = Math.max(0, Math.min(choices.length - 1, index));
    setActive(next);
    const list = listRef.current;
    if (!list) return;
    const top = next * rowHeight;
    if (top < list.scrollTop) list.scrollTop = top;
    else if (top + rowHeight > list.scrollTop + list.clientHeight) {
      list.scrollTop = top + rowHeight - list.clientHeight;
    }
  };

  const onButtonKey = (event: KeyboardEvent<HTMLButtonElement>) => {
    if (["Enter", " ", "ArrowDown", "ArrowUp"].includes(event.key)) {
      event.preventDefault();
      openWith("");
    } else if (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey) {
      event.preventDefault();
      openWith(event.key);
    }
  };

  const onFieldKey = (event: KeyboardEvent<HTMLInputElement>) => {
    if (isInputMethodKey(event.nativeEvent)) return;
    const moves: Record<string, number> = {
      ArrowDown: 1,
      ArrowUp: -1,
      PageDown: (place?.rows ?? visibleRows) - 1,
      PageUp: 1 - (place?.rows ?? visibleRows),
    };
    if (event.key in moves) {
      event.preventDefault();
      moveTo(active + moves[event.key]);
    } else if (event.key === "Enter") {
      event.preventDefault();
      pick(choices[active]);
    } else if (event.key === "Escape") {
      event.preventDefault();
      event.stopPropagation();
      close(true);
    } else if (event.key === "Tab") {
      // Focus goes on from the button, as from a closed choice.
      close(true);
    }
  };

  const listId = `${id}-list`;
  const optionId = (index: number) => `${id}-option-${index}`;
  const first = Math.max(0, Math.floor(scrollTop / rowHeight) - extraRows);
  const last = Math.min(choices.length, first + visibleRows + 2 * extraRows);

  return (
    <div
      className={className ? `form-field chapter-picker ${className}` : "form-field chapter-picker"}
    >
      {label && <span id={`${id}-label`}>{label}</span>}
      <button
        ref={buttonRef}
        type="button"
        className="chapter-picker-button"
        role="combobox"
        aria-haspopup="listbox"
        aria-expanded={open}
        aria-controls={open ? listId : undefined}
        aria-labelledby={label ? `${id}-label` : undefined}
        aria-label={label ? undefined : ariaLabel}
        onClick={() => (open ? close(false) : openWith(""))}
        onKeyDown={onButtonKey}
      >
        <span>{shown}</span>
      </button>
      {open &&
        place &&
        createPortal(
          <div
            ref={popoverRef}
            className="chapter-picker-popover"
            style={{ left: place.left, top: place.top, width: place.width }}
          >
            <input
              autoFocus
              value={text}
              placeholder={commonTexts.narrowChapters}
              aria-label={commonTexts.narrowChapters}
              role="combobox"
              aria-expanded="true"
              aria-controls={listId}
              aria-activedescendant={choices.length > 0 ? optionId(active) : undefined}
              onChange={(event) => {
                setText(event.target.value);
                setActive(0);
                setScrollTop(0);
                if (listRef.current) listRef.current.scrollTop = 0;
              }}
              onKeyDown={onFieldKey}
            />
            <div
              ref={(list) => {
                // The list opens on the chosen row; afterwards it scrolls as the author moves.
                if (list && list !== listRef.current) list.scrollTop = scrollTop;
                listRef.current = list;
              }}
              id={listId}
              role="listbox"
              aria-label={label ?? ariaLabel}
              className="chapter-picker-list"
              style={{ maxHeight: rowHeight * place.rows }}
              onScroll={(event) => setScrollTop(event.currentTarget.scrollTop)}
            >
              {choices.length === 0 ? (
                <p className="chapter-picker-empty">{commonTexts.noChapterFound}</p>
              ) : (
                <div style={{ height: choices.length * rowHeight, position: "relative" }}>
                  {choices.slice(first, last).map((choice, offset) => {
                    const index = first + offset;
                    return (
                      <div
                        key={choice.value}
                        id={optionId(index)}
                        role="option"
                        aria-selected={choice.value === value}
                        className={
                          index === active
                            ? "chapter-picker-option active"
                            : "chapter-picker-option"
                        }
                        style={{ top: index * rowHeight, height: rowHeight }}
                        // The field keeps the focus.
                        onMouseDown={(event) => event.preventDefault()}
                        onMouseMove={() => index !== active && setActive(index)}
                        onClick={() => pick(choice)}
                      >
                        {choice.label}
                      </div>
                    );
                  })}
                </div>
              )}
            </div>
          </div>,
          document.body,
        )}
    </div>
  );
}
