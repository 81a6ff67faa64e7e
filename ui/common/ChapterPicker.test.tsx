import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { chapter } from "../../store/workspace/testing/fixtures";
import { ChapterPicker, narrowedChoices } from "./ChapterPicker";

const chapters = Array.from({ length: 1500 }, (_, i) =>
  chapter(`c${i + 1}`, i + 1, { title: i === 1204 ? "灯塔与潮声" : `第${i + 1}章` }),
);

function Field({ initial = "" }: { initial?: string }) {
  const [value, setValue] = useState(initial);
  return (
    <>
      <ChapterPicker
        label="关联章节"
        chapters={chapters}
        value={value}
        noneLabel="全书背景事件"
        onChange={setValue}
      />
      <output>{value}</output>
    </>
  );
}

afterEach(cleanup);

const picker = () => screen.getByRole("combobox", { name: "关联章节" });
const chosen = () => document.querySelector("output")?.textContent;
const narrowField = () => screen.getByRole("combobox", { name: "输入章号或标题筛选" });
const options = () => within(screen.getByRole("listbox")).queryAllByRole("option");
const key = (target: HTMLElement, name: string) => fireEvent.keyDown(target, { key: name });

describe("narrowedChoices", () => {
  it.each([
    ["", 1501, "全书背景事件"],
    ["  ", 1501, "全书背景事件"],
    ["1205", 1, "第 1205 章 · 灯塔与潮声"],
    ["潮声", 1, "第 1205 章 · 灯塔与潮声"],
    ["第 15 章", 1, "第 15 章 · 第15章"],
    ["鲸", 0, undefined],
  ])("%j gives %i choices, first %j", (text, count, first) => {
    const choices = narrowedChoices(chapters, "全书背景事件", text);
    expect(choices).toHaveLength(count);
    expect(choices[0]?.label).toBe(first);
  });
});

describe("ChapterPicker", () => {
  it("shows the chosen chapter and renders only some rows of a long list", () => {
    render(<Field initial="c700" />);
    expect(picker().textContent).toBe("第 700 章 · 第700章");
    fireEvent.click(picker());
    expect(picker().getAttribute("aria-expanded")).toBe("true");
    expect(options().length).toBeLessThan(40);
    // It opens on the chosen row, which the field names as the active one.
    const active = document.getElementById(narrowField().getAttribute("aria-activedescendant")!);
    expect(active?.textContent).toBe("第 700 章 · 第700章");
    expect(active?.getAttribute("aria-selected")).toBe("true");
  });

  it("picks by keyboard: arrows move, Enter picks and gives the focus back", () => {
    render(<Field />);
    picker().focus();
    key(picker(), "ArrowDown");
    expect(document.activeElement).toBe(narrowField());
    key(narrowField(), "ArrowDown");
    key(narrowField(), "ArrowDown");
    key(narrowField(), "ArrowUp");
    key(narrowField(), "Enter");
    expect(chosen()).toBe("c1");
    expect(document.activeElement).toBe(picker());
    expect(screen.queryByRole("listbox")).toBeNull();
  });

  it("narrows by what is typed, also into the closed button, and picks the first match", () => {
    render(<Field />);
    picker().focus();
    key(picker(), "1");
    expect((narrowField() as HTMLInputElement).value).toBe("1");
    fireEvent.change(narrowField(), { target: { value: "潮声" } });
    expect(options().map((option) => option.textContent)).toEqual(["第 1205 章 · 灯塔与潮声"]);
    key(narrowField(), "Enter");
    expect(chosen()).toBe("c1205");
    fireEvent.click(picker());
    fireEvent.change(narrowField(), { target: { value: "鲸" } });
    expect(screen.getByText("没有匹配的章节")).toBeTruthy();
    key(narrowField(), "Enter");
    expect(chosen()).toBe("c1205");
  });

  it("closes on Escape or a press elsewhere without changing the choice", () => {
    render(<Field initial="c3" />);
    fireEvent.click(picker());
    key(narrowField(), "ArrowDown");
    // The input method's Enter and Escape (while it composes, or handled by it) are its own.
    for (const name of ["Enter", "Escape"])
      for (const imeKey of [{ isComposing: true }, { keyCode: 229 }])
        fireEvent.keyDown(narrowField(), { key: name, ...imeKey });
    expect(screen.getByRole("listbox")).toBeTruthy();
    expect(chosen()).toBe("c3");
    key(narrowField(), "Escape");
    expect(screen.queryByRole("listbox")).toBeNull();
    expect(document.activeElement).toBe(picker());
    fireEvent.click(picker());
    fireEvent.mouseDown(document.body);
    expect(screen.queryByRole("listbox")).toBeNull();
    expect(chosen()).toBe("c3");
  });

  it("picks no chapter with the first choice, and a row by the pointer", () => {
    render(<Field initial="c3" />);
    fireEvent.click(picker());
    fireEvent.click(screen.getByRole("option", { name: "全书背景事件" }));
    expect(chosen()).toBe("");
    fireEvent.click(picker());
    fireEvent.click(screen.getByRole("option", { name: "第 2 章 · 第2章" }));
    expect(chosen()).toBe("c2");
  });
});
