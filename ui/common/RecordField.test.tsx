import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { RecordField } from "./RecordField";

afterEach(cleanup);

interface Entry {
  title: string;
  note?: string;
  status?: "甲" | "乙";
  chapterId: string | null;
}

const options = [
  { value: "", label: "不关联" },
  { value: "c1", label: "第 1 章" },
];

describe("RecordField", () => {
  it("shows the record's value under its key and patches only that key", () => {
    const onPatch = vi.fn();
    render(
      <RecordField<Entry>
        record={{ title: "灯塔", chapterId: null }}
        field="title"
        label="名称"
        onPatch={onPatch}
      />,
    );
    const input = screen.getByLabelText("名称") as HTMLInputElement;
    expect([input.tagName, input.value]).toEqual(["INPUT", "灯塔"]);
    fireEvent.change(input, { target: { value: "旧灯塔" } });
    expect(onPatch).toHaveBeenCalledWith({ title: "旧灯塔" });
  });

  it("edits a long text in a text area, an absent one reading as empty", () => {
    const onPatch = vi.fn();
    render(
      <RecordField<Entry>
        record={{ title: "", chapterId: null }}
        field="note"
        label="说明"
        onPatch={onPatch}
        multiline
      />,
    );
    const area = screen.getByLabelText("说明") as HTMLTextAreaElement;
    expect([area.tagName, area.value]).toEqual(["TEXTAREA", ""]);
    fireEvent.change(area, { target: { value: "第二行" } });
    expect(onPatch).toHaveBeenCalledWith({ note: "第二行" });
  });

  it.each([
    ["the fallback while the record has no choice", { status: undefined }, "status", "乙"],
    ["the stored choice", { status: "甲" as const }, "status", "甲"],
  ] as const)("a choice shows %s", (_name, record, field, shown) => {
    render(
      <RecordField<Entry>
        record={{ title: "", chapterId: null, ...record }}
        field={field}
        label="状态"
        onPatch={vi.fn()}
        options={[
          { value: "甲", label: "甲" },
          { value: "乙", label: "乙" },
        ]}
        fallback="乙"
      />,
    );
    expect((screen.getByLabelText("状态") as HTMLSelectElement).value).toBe(shown);
  });

  it.each([
    ["the empty choice as null", "c1", "", null],
    ["a chosen record by its id", null, "c1", "c1"],
  ] as const)("stores a link's %s", (_name, stored, chosen, patched) => {
    const onPatch = vi.fn();
    render(
      <RecordField<Entry>
        record={{ title: "", chapterId: stored }}
        field="chapterId"
        label="关联章节"
        onPatch={onPatch}
        options={options}
        emptyIsNull
      />,
    );
    const select = screen.getByLabelText("关联章节") as HTMLSelectElement;
    expect(select.value).toBe(stored ?? "");
    fireEvent.change(select, { target: { value: chosen } });
    expect(onPatch.mock.calls).toEqual([[{ chapterId: patched }]]);
  });
});
