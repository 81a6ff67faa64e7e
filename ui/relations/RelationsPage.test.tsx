import { act, cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { character, novel } from "../../store/workspace/testing/fixtures";
import type { Relationship } from "../../store/workspace/types";
import { renderNovelPage } from "../testing/novelPageHarness";
import { RelationsPage } from "./RelationsPage";

const time = "2026-01-01T00:00:00.000Z";
const alert = vi.fn();
const confirm = vi.fn(() => true);

beforeEach(() => {
  window.alert = alert;
  window.confirm = confirm;
});
afterEach(() => {
  cleanup();
  alert.mockReset();
});

function relation(
  id: string,
  source: string,
  target: string,
  changes: Partial<Relationship> = {},
): Relationship {
  return {
    id,
    sourceCharacterId: source,
    targetCharacterId: target,
    label: "旧识",
    closeness: 50,
    note: "",
    updatedAt: time,
    ...changes,
  };
}

const people = [character("a", "林照"), character("b", "周沉"), character("c", "许澄")];

function mount(relationships: Relationship[], characters = people) {
  return renderNovelPage(novel("n", { characters, relationships }), (props) => (
    <RelationsPage {...props} />
  ));
}

const slider = () => document.querySelector('input[type="range"]') as HTMLInputElement;

describe("RelationsPage", () => {
  it("creates the first free pair in list order, then refuses when none is left", () => {
    const page = mount([relation("ab", "a", "b"), relation("ac", "a", "c")]);
    fireEvent.click(screen.getByRole("button", { name: "新建关系" }));
    expect(page.novel().relationships[2]).toMatchObject({
      sourceCharacterId: "b",
      targetCharacterId: "a",
      label: "新关系",
      closeness: 50,
      note: "",
    });
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("周沉 与 林照");
    for (let i = 0; i < 3; i += 1)
      fireEvent.click(screen.getByRole("button", { name: "新建关系" }));
    expect(page.novel().relationships).toHaveLength(6);
    fireEvent.click(screen.getByRole("button", { name: "新建关系" }));
    expect(alert).toHaveBeenCalledWith("没有可新增的同方向人物关系。");
    expect(page.novel().relationships).toHaveLength(6);
  });

  it.each([
    ["人物 B", "a", "人物关系的双方不能是同一人物。"],
    ["人物 B", "c", "相同方向的人物关系已存在。"],
  ])("refuses %s = %s with an alert and keeps the relationship", (label, value, message) => {
    const page = mount([relation("ab", "a", "b"), relation("ac", "a", "c")]);
    const before = page.novel().relationships[0];
    fireEvent.change(screen.getByLabelText(label), { target: { value } });
    expect(alert).toHaveBeenCalledWith(message);
    expect(page.novel().relationships[0]).toBe(before);
  });

  it("records a slider change only when the released value differs", () => {
    const page = mount([relation("ab", "a", "b")]);
    fireEvent.pointerDown(slider());
    fireEvent.change(slider(), { target: { value: "70" } });
    fireEvent.change(slider(), { target: { value: "50" } });
    fireEvent.pointerUp(slider());
    expect(page.novel().relationships[0].history ?? []).toEqual([]);
    fireEvent.pointerDown(slider());
    fireEvent.change(slider(), { target: { value: "70" } });
    fireEvent.pointerUp(slider());
    fireEvent.change(screen.getByLabelText("关系变化与最新记忆"), { target: { value: "和解" } });
    fireEvent.click(screen.getByRole("button", { name: "记录当前手工变化" }));
    expect(page.novel().relationships[0].history).toMatchObject([
      { text: "和解", closenessBefore: 70, closenessAfter: 70, chapterId: null },
      { text: "手工调整关系：旧识", closenessBefore: 50, closenessAfter: 70, chapterId: null },
    ]);
    // The newest change shows first (the page has no room to lay out more here).
    expect(screen.getByText("70 → 70")).toBeTruthy();
  });

  it("renders only a window of a long history, newest first, and puts a new change first", () => {
    // A sync of every chapter where the pair meets adds one change.
    const history = Array.from({ length: 1500 }, (_, i) => ({
      id: `h${1500 - i}`,
      chapterId: null,
      text: `第${1500 - i}次变化`,
      closenessBefore: 50,
      closenessAfter: 50,
      createdAt: time,
    }));
    const page = mount([relation("ab", "a", "b", { history })]);
    const shown = () =>
      Array.from(document.querySelectorAll(".relation-history p"), (line) => line.textContent);
    expect(shown().length).toBeGreaterThan(0);
    expect(shown().length).toBeLessThan(50);
    expect(shown()[0]).toBe("第1500次变化");
    fireEvent.click(screen.getByRole("button", { name: "记录当前手工变化" }));
    expect(page.novel().relationships[0].history).toHaveLength(1501);
    expect(shown().slice(0, 2)).toEqual(["手工更新关系：旧识", "第1500次变化"]);
  });

  it("asks before deleting and names a missing character 未知人物", () => {
    const page = mount([relation("ax", "a", "x"), relation("ab", "a", "b")]);
    fireEvent.click(screen.getByRole("button", { name: "删除关系" }));
    expect(confirm).toHaveBeenCalledWith("删除“\u2068林照\u2069 × \u2068未知人物\u2069”关系吗？");
    expect(page.novel().relationships.map((item) => item.id)).toEqual(["ab"]);
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("林照 与 周沉");
  });
});

describe("RelationshipGraph", () => {
  it("draws at most 50 characters and says how many of all it shows", async () => {
    const many = Array.from({ length: 60 }, (_, i) => character(`k${i}`, `人物${i}`));
    mount([relation("r", "k0", "k59")], many);
    expect(screen.getByText("显示 50 / 60 人")).toBeTruthy();
    await waitFor(() => expect(document.querySelectorAll(".graph-node")).toHaveLength(50));
    expect(document.querySelectorAll(".graph-edge")).toHaveLength(0);
  });

  it("shows a label of up to eight characters whole, a longer one cut with an ellipsis", async () => {
    mount([
      relation("s", "a", "b", { label: "一二三四五六七八九十" }),
      relation("t", "b", "a", { label: "一二三四五六七八" }),
    ]);
    await waitFor(() =>
      expect(
        Array.from(document.querySelectorAll(".graph-edge text"), (text) => text.textContent),
      ).toEqual(["一二三四五六七…", "一二三四五六七八"]),
    );
  });

  it("draws a name of up to sixteen characters whole, a longer one cut, the whole name in its tooltip", async () => {
    const long = "庚".repeat(10_000);
    mount([relation("ab", "a", "b")], [character("a", long), character("b", "周沉")]);
    await waitFor(() => expect(document.querySelectorAll(".graph-node")).toHaveLength(2));
    const nodes = Array.from(document.querySelectorAll(".graph-node"));
    expect(nodes.map((node) => node.querySelector(".node-name")?.textContent)).toEqual([
      `${"庚".repeat(15)}…`,
      "周沉",
    ]);
    expect(nodes.map((node) => node.querySelector("title")?.textContent)).toEqual([long, "周沉"]);
  });

  it("shows its box and the list's first cards in the first frame, the drawing right after", async () => {
    const many = Array.from({ length: 30 }, (_, i) => character(`k${i}`, `人物${i}`));
    const relationships = many.map((_, i) => relation(`r${i}`, `k${i}`, `k${(i + 1) % 30}`));
    mount(relationships, many);
    const cards = () =>
      Array.from(document.querySelectorAll(".relation-card strong"), (card) => card.textContent);
    expect(document.querySelector(".graph-canvas svg")).not.toBeNull();
    expect(document.querySelectorAll(".graph-node")).toHaveLength(0);
    // The list renders the cards a window can show, in order, from the first.
    const first = cards();
    expect(first.length).toBeGreaterThan(4);
    expect(first.length).toBeLessThan(30);
    expect(first).toEqual(
      many.slice(0, first.length).map((_, i) => `人物${i} × 人物${(i + 1) % 30}`),
    );
    await waitFor(() => expect(document.querySelectorAll(".graph-node")).toHaveLength(30));
    expect(document.querySelectorAll(".graph-edge")).toHaveLength(30);
  });

  it("draws a page opened again from the people and relationships it is given then", async () => {
    const drawn = () =>
      Array.from(document.querySelectorAll(".graph-canvas text"), (text) => text.textContent);
    const open = async (relationships: Relationship[], characters = people) => {
      cleanup();
      mount(relationships, characters);
      await waitFor(() => expect(document.querySelectorAll(".graph-node")).toHaveLength(3));
      return drawn();
    };
    const first = [relation("ab", "a", "b")];
    const before = await open(first);
    expect(before).toContain("旧识");
    // The same records again: the same drawing.
    expect(await open(first)).toEqual(before);
    // Records changed while the page was closed.
    expect(await open(first, [people[0], character("b", "周明"), people[2]])).toContain("周明");
    expect(await open([relation("ab", "a", "b", { label: "宿敌" })])).toContain("宿敌");
  });

  it("is not drawn for fewer than two characters", () => {
    mount([], [character("a", "林照")]);
    expect(document.querySelector(".relationship-graph")).toBeNull();
    expect(screen.getByText("还没有人物关系")).toBeTruthy();
  });

  it.each([
    [0, "至少创建两个人物后，可以在这里记录他们的关系变化。"],
    [1, "至少创建两个人物后，可以在这里记录他们的关系变化。"],
    [2, "已有 2 个人物。点击“新建关系”记录他们之间的关系，亲密程度的变化会记在每条关系下。"],
    [3, "已有 3 个人物。点击“新建关系”记录他们之间的关系，亲密程度的变化会记在每条关系下。"],
  ])("asks for two characters only while fewer exist (%i)", (count, text) => {
    mount([], people.slice(0, count));
    expect(document.querySelector(".empty-state p")?.textContent).toBe(text);
  });

  it("zooms by wheel without scrolling the page, and by buttons within its limits", () => {
    mount([relation("ab", "a", "b")]);
    const canvas = document.querySelector(".graph-canvas") as HTMLElement;
    const wheel = new WheelEvent("wheel", { deltaY: -100, cancelable: true, bubbles: true });
    act(() => {
      canvas.dispatchEvent(wheel);
    });
    expect(wheel.defaultPrevented).toBe(true);
    expect(screen.getByText("110%")).toBeTruthy();
    for (let i = 0; i < 20; i += 1) fireEvent.click(screen.getByRole("button", { name: "放大" }));
    expect(screen.getByText("250%")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "复位" }));
    for (let i = 0; i < 20; i += 1) fireEvent.click(screen.getByRole("button", { name: "缩小" }));
    expect(screen.getByText("55%")).toBeTruthy();
  });
});
