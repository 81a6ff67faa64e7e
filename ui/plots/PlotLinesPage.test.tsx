import { cleanup, fireEvent, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { chapter, novel } from "../../store/workspace/testing/fixtures";
import { renderNovelPage } from "../testing/novelPageHarness";
import { PlotLinesPage } from "./PlotLinesPage";

afterEach(cleanup);

const book = novel("n", {
  plotLines: [
    {
      id: "p1",
      name: "记忆交易",
      type: "主线",
      status: "进行中",
      progress: 40,
      summary: "",
      nextEvent: "",
      clues: ["旧信", "灯塔"],
    },
    {
      id: "p2",
      name: "港口",
      type: "势力线",
      status: "暂停",
      progress: 0,
      summary: "码头之争",
      nextEvent: "谈判",
      clues: [],
    },
  ],
  chapters: [chapter("c1", 1, { plotLineIds: ["p1", "p2"] })],
  timeline: [
    { id: "e1", date: "", title: "", chapterId: null, description: "", plotLineIds: ["p1"] },
  ],
});

function mount() {
  return renderNovelPage(book, (props) => <PlotLinesPage {...props} />);
}

const clues = () => screen.getByLabelText("关键线索（每行一条）") as HTMLTextAreaElement;

describe("PlotLinesPage", () => {
  it("shows each card with its type class and fallbacks", () => {
    mount();
    const cards = Array.from(document.querySelectorAll(".plot-card"));
    expect(
      cards.map((card) =>
        card.className.includes(`plot-${card.querySelector(".plot-type")?.textContent}`),
      ),
    ).toEqual([true, true]);
    expect(cards[0].textContent).toBe("主线进行中记忆交易暂无剧情摘要40%下一事件：待规划");
    expect(cards[1].textContent).toBe("势力线暂停港口码头之争0%下一事件：谈判");
  });

  it("keeps a list field's text as typed while it has the focus, and drops empty lines on leaving", () => {
    const page = mount();
    fireEvent.focus(clues());
    // Enter in the middle of the list: an empty line to write on.
    fireEvent.change(clues(), { target: { value: "旧信\n\n灯塔" } });
    expect(clues().value).toBe("旧信\n\n灯塔");
    expect(page.novel().plotLines[0].clues).toEqual(["旧信", "灯塔"]);
    fireEvent.change(clues(), { target: { value: "旧信\n  \n钥匙\n灯塔\n" } });
    expect(page.novel().plotLines[0].clues).toEqual(["旧信", "钥匙", "灯塔"]);
    fireEvent.blur(clues());
    expect(clues().value).toBe("旧信\n钥匙\n灯塔");
  });

  it("creates a plot line with the defaults and deletes one with its references", () => {
    const page = mount();
    fireEvent.click(screen.getByRole("button", { name: "新建剧情线" }));
    expect(page.novel().plotLines[2]).toEqual({
      id: page.novel().plotLines[2].id,
      name: "新剧情线",
      type: "支线",
      status: "进行中",
      progress: 0,
      summary: "",
      nextEvent: "",
      clues: [],
    });
    fireEvent.click(screen.getAllByRole("button", { name: /记忆交易/ })[0]);
    window.confirm = vi.fn(() => true);
    fireEvent.click(screen.getByRole("button", { name: "删除剧情线" }));
    expect(window.confirm).toHaveBeenCalledWith(
      "删除剧情线“\u2068记忆交易\u2069”并清理章节与时间线引用吗？",
    );
    expect(page.novel().chapters[0].plotLineIds).toEqual(["p2"]);
    expect(page.novel().timeline[0].plotLineIds).toEqual([]);
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("港口");
  });
});
