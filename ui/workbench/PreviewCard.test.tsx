// The confirmation card of a pending AI result, for an answer of the usual
// length and for one far beyond any output limit (a model that ignored it).
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { Preview } from "../../engine/preview";
import { PreviewCard } from "./PreviewCard";

afterEach(cleanup);

const line = "雾港的汽笛在黄昏里响了三声。\n";

function continuation(characters: number): Preview {
  const content = line.repeat(Math.ceil(characters / line.length)).slice(0, characters);
  return {
    action: "continue",
    content,
    wordCount: content.length,
    raw: content,
    sourceContent: "<p>原文</p>",
  };
}

function outline(characters: number): Preview {
  const text = line.repeat(Math.ceil(characters / line.length)).slice(0, characters);
  return {
    action: "outline",
    title: "第一章",
    goal: "目标",
    conflict: "冲突",
    turningPoint: "转折",
    outline: text,
    raw: text,
    fromChapter: {},
  };
}

function renderCard(preview: Preview) {
  const handlers = { onChange: vi.fn(), onConfirm: vi.fn(), onDiscard: vi.fn() };
  render(<PreviewCard preview={preview} {...handlers} />);
  return handlers;
}

describe("a pending result far longer than any output limit", () => {
  it.each([
    ["a 续写 of 2,800,000 characters", continuation(2_800_000), "结果预览"],
    ["an outline of 300,000 characters", outline(300_000), "章纲预览"],
  ])(
    "shows %s a piece at a time, read-only, and can still be confirmed or discarded",
    (_name, preview, label) => {
      const handlers = renderCard(preview);
      const whole = preview.action === "outline" ? preview.outline : preview.content;
      // No field holds the whole answer: laid out at once it held the window
      // for seconds, and again on every key typed into it.
      expect(screen.queryByLabelText(label, { selector: "textarea" })).toBeNull();
      const shown = screen.getByLabelText(label);
      expect(shown.textContent!.length).toBeGreaterThan(0);
      expect(shown.textContent!.length).toBeLessThan(20_000);
      expect(whole.startsWith(shown.textContent!.slice(0, 5_000))).toBe(true);
      expect(screen.getByRole("button", { name: /显示更多/ })).toBeTruthy();
      expect(screen.getByText(/预览只读/)).toBeTruthy();

      fireEvent.click(screen.getByRole("button", { name: "确认写入" }));
      expect(handlers.onConfirm).toHaveBeenCalledTimes(1);
      fireEvent.click(screen.getByRole("button", { name: "放弃" }));
      expect(handlers.onDiscard).toHaveBeenCalledTimes(1);
      expect(handlers.onChange).not.toHaveBeenCalled();
    },
  );

  it("shows a brief field of an outline far past any output limit a piece at a time", () => {
    const preview = outline(300);
    const runaway = line.repeat(8_000);
    if (preview.action === "outline") preview.goal = runaway;
    const handlers = renderCard(preview);
    const shown = screen.getByRole("region", { name: "本章目标" });
    expect(shown.textContent!.length).toBeLessThan(20_000);
    expect(runaway.startsWith(shown.textContent!.slice(0, 5_000))).toBe(true);
    expect(
      screen.getAllByRole("textbox").some((field) => (field as HTMLInputElement).value === runaway),
    ).toBe(false);
    // The other fields stay to edit.
    fireEvent.change(screen.getByDisplayValue("冲突"), { target: { value: "新的冲突" } });
    expect(handlers.onChange).toHaveBeenCalledWith(
      expect.objectContaining({ conflict: "新的冲突" }),
    );
  });

  it("keeps an answer of a usual length editable in its field", () => {
    const preview = continuation(3_000);
    const handlers = renderCard(preview);
    const field = screen.getByLabelText("结果预览") as HTMLTextAreaElement;
    expect(field.tagName).toBe("TEXTAREA");
    expect(field.value).toBe((preview as { content: string }).content);
    fireEvent.change(field, { target: { value: "改过的续写" } });
    expect(handlers.onChange).toHaveBeenCalledWith(
      expect.objectContaining({ content: "改过的续写", wordCount: 5 }),
    );
    expect(screen.queryByText(/预览只读/)).toBeNull();
  });
});
