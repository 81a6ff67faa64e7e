import { cleanup, fireEvent, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { chapter, character, novel } from "../../store/workspace/testing/fixtures";
import type { TimelineEvent } from "../../store/workspace/types";
import { renderNovelPage } from "../testing/novelPageHarness";
import { TimelinePage } from "./TimelinePage";

afterEach(cleanup);

const event = (id: string, changes: Partial<TimelineEvent> = {}): TimelineEvent => ({
  id,
  date: "第1天",
  title: id,
  chapterId: null,
  description: "",
  ...changes,
});

const book = novel("n", {
  chapters: [chapter("c1", 1, { title: "雾起" }), chapter("c2", 2, { title: "潮声" })],
  characters: [character("a", "林照"), character("b", "周沉")],
  timeline: [event("e1", { chapterId: "c2" }), event("e2", { chapterId: "gone" }), event("e3")],
});

function mount(onOpen = vi.fn()) {
  return renderNovelPage(book, (props) => <TimelinePage {...props} onOpen={onOpen} />);
}

const order = (page: ReturnType<typeof mount>) => page.novel().timeline.map((item) => item.id);

describe("TimelinePage", () => {
  it("lists events in stored order with their chapter or the book background", () => {
    mount();
    const lines = Array.from(
      document.querySelectorAll(".timeline-stream li"),
      (item) => item.textContent,
    );
    expect(lines).toEqual([
      "1第1天e1暂无事件说明关联第 2 章",
      "2第1天e2暂无事件说明关联第 - 章",
      "3第1天e3暂无事件说明全书背景事件",
    ]);
  });

  it("moves the selected event within the list and does nothing at either end", () => {
    const page = mount();
    const before = page.novel();
    fireEvent.click(screen.getByRole("button", { name: "顺序上移" }));
    expect(page.novel()).toBe(before);
    fireEvent.click(screen.getByRole("button", { name: "顺序下移" }));
    fireEvent.click(screen.getByRole("button", { name: "顺序下移" }));
    expect(order(page)).toEqual(["e2", "e3", "e1"]);
    const moved = page.novel();
    fireEvent.click(screen.getByRole("button", { name: "顺序下移" }));
    expect(page.novel()).toBe(moved);
  });

  it("links characters by check box, changes the chapter and opens it", () => {
    const onOpen = vi.fn();
    const page = mount(onOpen);
    fireEvent.click(screen.getByLabelText("周沉"));
    fireEvent.click(screen.getByLabelText("林照"));
    fireEvent.click(screen.getByLabelText("周沉"));
    expect(page.novel().timeline[0].characterIds).toEqual(["a"]);
    fireEvent.click(screen.getByRole("button", { name: "跳转到关联章节" }));
    expect(onOpen).toHaveBeenCalledWith("c2");
    fireEvent.click(screen.getByRole("combobox", { name: "关联章节" }));
    fireEvent.click(screen.getByRole("option", { name: "全书背景事件" }));
    expect(page.novel().timeline[0].chapterId).toBeNull();
    expect(screen.queryByRole("button", { name: "跳转到关联章节" })).toBeNull();
  });

  it("creates an event with the defaults at the end and deletes only the event", () => {
    const page = mount();
    fireEvent.click(screen.getByRole("button", { name: "新建事件" }));
    expect(page.novel().timeline[3]).toMatchObject({
      date: "待定时间",
      title: "新时间线事件",
      chapterId: null,
      description: "",
      characterIds: [],
      plotLineIds: [],
    });
    window.confirm = vi.fn(() => true);
    fireEvent.click(screen.getByRole("button", { name: "删除事件" }));
    expect(window.confirm).toHaveBeenCalledWith("删除时间线事件“\u2068新时间线事件\u2069”吗？");
    expect(order(page)).toEqual(["e1", "e2", "e3"]);
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("e1");
  });
});
