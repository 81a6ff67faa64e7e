import { cleanup, fireEvent, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { normalizeNovel } from "../../store/workspace/normalize";
import { chapter, novel } from "../../store/workspace/testing/fixtures";
import type { Foreshadow } from "../../store/workspace/types";
import { renderNovelPage } from "../testing/novelPageHarness";
import { ForeshadowsPage } from "./ForeshadowsPage";

afterEach(cleanup);

const foreshadow = (id: string, changes: Partial<Foreshadow> = {}): Foreshadow => ({
  id,
  title: id,
  status: "待推进",
  description: "",
  introducedChapterId: null,
  latestChapterId: null,
  plannedResolution: "",
  ...changes,
});

const book = novel("n", {
  chapters: [chapter("c1", 1, { title: "雾起", foreshadowIds: ["f1", "f2"] })],
  foreshadows: [
    foreshadow("f1", { status: "已回收", introducedChapterId: "c1", latestChapterId: "c1" }),
    foreshadow("f2", { introducedChapterId: "deleted" }),
    foreshadow("f3", { status: "推进中" }),
  ],
});

function mount(onOpen = vi.fn()) {
  return renderNovelPage(book, (props) => <ForeshadowsPage {...props} onOpen={onOpen} />);
}

const filters = () =>
  Array.from(document.querySelectorAll(".filter-chip"), (chip) => chip.textContent);
const listed = () =>
  Array.from(document.querySelectorAll(".foreshadow-card strong"), (title) => title.textContent);

describe("ForeshadowsPage", () => {
  it("counts each status and shows the introducing chapter or 未设置", () => {
    mount();
    expect(filters()).toEqual(["全部 3", "待推进 1", "推进中 1", "已回收 1"]);
    const cards = Array.from(document.querySelectorAll(".foreshadow-card"));
    expect(cards[0].querySelector(".memory-status")?.className).toBe("memory-status status-已回收");
    expect(cards.map((card) => card.textContent?.split("暂无说明")[1])).toEqual([
      "首次出现：雾起",
      "首次出现：未设置",
      "首次出现：未设置",
    ]);
  });

  it("numbers the title of a new foreshadow that the load would merge with one before it", () => {
    const page = mount();
    for (const description of ["玉佩的来历", "旧信的去向", "灯塔的钥匙"]) {
      fireEvent.click(screen.getByRole("button", { name: "新建伏笔" }));
      fireEvent.change(screen.getByLabelText("伏笔内容"), { target: { value: description } });
    }
    const added = page.novel().foreshadows.slice(3);
    expect(added.map((each) => each.title)).toEqual(["新伏笔", "新伏笔 2", "新伏笔 3"]);
    // As the next load reads them: none merged, no description lost.
    const loaded = normalizeNovel(page.novel()).foreshadows.slice(3);
    expect(loaded.map((each) => each.description)).toEqual([
      "玉佩的来历",
      "旧信的去向",
      "灯塔的钥匙",
    ]);
  });

  it("says which foreshadow a renamed one will be merged into at the next load", () => {
    const page = mount();
    fireEvent.click(screen.getByText("f3", { selector: ".foreshadow-card strong" }));
    const note = () => document.querySelector(".foreshadow-merge-note")?.textContent ?? null;
    expect(note()).toBeNull();
    fireEvent.change(screen.getByLabelText("伏笔名称"), { target: { value: " F1伏笔回收" } });
    expect(note()).toBe("与伏笔“f1”视为同一伏笔，重新打开作品时两条会合并为一条。");
    // What the note warns of: the load keeps one of them.
    expect(normalizeNovel(page.novel()).foreshadows.map((each) => each.id)).toEqual(["f1", "f2"]);
    fireEvent.change(screen.getByLabelText("伏笔名称"), { target: { value: "f4" } });
    expect(note()).toBeNull();
  });

  it("keeps a foreshadow selected when a status change takes it out of the filter", () => {
    const page = mount();
    fireEvent.click(screen.getByRole("button", { name: "已回收 1" }));
    expect(listed()).toEqual(["f1"]);
    fireEvent.change(screen.getByLabelText("状态"), { target: { value: "推进中" } });
    expect(page.novel().foreshadows[0].status).toBe("推进中");
    expect(listed()).toEqual([]);
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("f1");
    expect(filters()).toEqual(["全部 3", "待推进 1", "推进中 2", "已回收 0"]);
  });

  it("shows a status of an older document as it is stored, and changes it to any of the three", () => {
    const page = renderNovelPage(
      novel("n", { foreshadows: [foreshadow("f1", { status: "已埋下" as Foreshadow["status"] })] }),
      (props) => <ForeshadowsPage {...props} onOpen={vi.fn()} />,
    );
    const status = screen.getByLabelText("状态") as HTMLSelectElement;
    expect(document.querySelector(".memory-status")?.textContent).toBe("已埋下");
    expect(status.value).toBe("已埋下");
    expect(Array.from(status.options, (option) => option.value)).toEqual([
      "已埋下",
      "待推进",
      "推进中",
      "已回收",
    ]);
    fireEvent.change(status, { target: { value: "待推进" } });
    expect(page.novel().foreshadows[0].status).toBe("待推进");
    expect(Array.from(status.options, (option) => option.value)).toEqual([
      "待推进",
      "推进中",
      "已回收",
    ]);
  });

  it("opens the linked chapters and deletes with the chapter references", () => {
    const onOpen = vi.fn();
    const page = mount(onOpen);
    fireEvent.click(screen.getByRole("button", { name: "跳转首次出现" }));
    fireEvent.click(screen.getByRole("button", { name: "跳转最新推进" }));
    expect(onOpen.mock.calls).toEqual([["c1"], ["c1"]]);
    window.confirm = vi.fn(() => true);
    fireEvent.click(screen.getByRole("button", { name: "删除伏笔" }));
    expect(window.confirm).toHaveBeenCalledWith("删除伏笔“\u2068f1\u2069”并清理章节引用吗？");
    expect(page.novel().chapters[0].foreshadowIds).toEqual(["f2"]);
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("f2");
    expect(screen.queryByRole("button", { name: "跳转首次出现" })).toBeNull();
  });
});

describe("ForeshadowsPage with a thousand foreshadows", () => {
  // Syncs and the planner leave a foreshadow for many of 1,500 chapters.
  const chapters = Array.from({ length: 1500 }, (_, i) =>
    chapter(`c${i + 1}`, i + 1, { title: `第${i + 1}章` }),
  );
  const foreshadows = Array.from({ length: 1000 }, (_, i) =>
    foreshadow(`f${i + 1}`, {
      title: `线索${i + 1}`,
      status: i % 2 === 0 ? "待推进" : "已回收",
      introducedChapterId: `c${i + 1}`,
    }),
  );
  const longBook = novel("n", { chapters, foreshadows });

  it("renders only a window of the cards, in every filter, and selects from them", () => {
    const page = renderNovelPage(longBook, (props) => (
      <ForeshadowsPage {...props} onOpen={vi.fn()} />
    ));
    expect(listed().length).toBeGreaterThan(0);
    expect(listed().length).toBeLessThan(50);
    expect(listed().slice(0, 2)).toEqual(["线索1", "线索2"]);
    fireEvent.click(screen.getByRole("button", { name: "已回收 500" }));
    expect(listed().length).toBeLessThan(50);
    expect(listed().slice(0, 2)).toEqual(["线索2", "线索4"]);
    fireEvent.click(screen.getByRole("button", { name: /线索4/ }));
    fireEvent.change(screen.getByLabelText("伏笔名称"), { target: { value: "灯塔钥匙" } });
    expect(page.novel().foreshadows[3].title).toBe("灯塔钥匙");
    expect(listed().slice(0, 2)).toEqual(["线索2", "灯塔钥匙"]);
  });
});
