import { act, cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { chapter, novel } from "../../store/workspace/testing/fixtures";
import { renderNovelPage } from "../testing/novelPageHarness";
import { VolumesPage } from "./VolumesPage";

afterEach(cleanup);

const book = novel("n", {
  volumes: [
    { id: "v2", title: "潮涌", outline: "", order: 2 },
    { id: "v1", title: "雾起", outline: "", order: 1 },
  ],
  chapters: [
    chapter("c1", 1, {
      title: "旧信",
      volumeId: "v1",
      content: "<p>灯塔 下的</p><p>旧信</p>",
      status: "done",
    }),
    chapter("c2", 2, { title: "潮声", volumeId: "v1" }),
    chapter("c3", 3, { title: "回声", volumeId: "v2" }),
  ],
});

function mount(selectChapter = vi.fn()) {
  return renderNovelPage(book, (props) => <VolumesPage {...props} selectChapter={selectChapter} />);
}

const cards = () =>
  Array.from(document.querySelectorAll(".volume-card"), (card) => card.textContent);

describe("VolumesPage", () => {
  it("lists volumes in order with their chapters and length, the first selected", () => {
    mount();
    expect(cards()).toEqual(["1雾起2 章 · 6 字", "2潮涌1 章 · 0 字"]);
    expect((screen.getByLabelText("分卷名称") as HTMLInputElement).value).toBe("雾起");
    expect(screen.getByText("第 1 卷")).toBeTruthy();
    const rows = Array.from(
      document.querySelectorAll(".volume-chapters button"),
      (row) => row.textContent,
    );
    expect(rows).toEqual(["第1章 旧信6 字", "第2章 潮声0 字"]);
  });

  it("lists a chapter whose volume is gone under the first volume", () => {
    const orphaned = {
      ...book,
      chapters: [...book.chapters, chapter("c4", 4, { title: "遗落", volumeId: "gone" })],
    };
    renderNovelPage(orphaned, (props) => <VolumesPage {...props} selectChapter={vi.fn()} />);
    expect(cards()).toEqual(["1雾起3 章 · 6 字", "2潮涌1 章 · 0 字"]);
    const rows = Array.from(
      document.querySelectorAll(".volume-chapters button"),
      (row) => row.textContent,
    );
    expect(rows).toContain("第4章 遗落0 字");
  });

  it("adds a volume after the largest order, even when orders have gaps", () => {
    const gapped = { ...book, volumes: [{ ...book.volumes[0], order: 7 }, book.volumes[1]] };
    const page = renderNovelPage(gapped, (props) => (
      <VolumesPage {...props} selectChapter={vi.fn()} />
    ));
    fireEvent.click(screen.getByRole("button", { name: "新建分卷" }));
    expect(page.novel().volumes[2]).toMatchObject({ title: "第3卷", outline: "", order: 8 });
    expect((screen.getByLabelText("分卷名称") as HTMLInputElement).value).toBe("第3卷");
  });

  it("moves the selected volume and renumbers, nothing at the end", () => {
    const page = mount();
    fireEvent.click(screen.getByRole("button", { name: "上移" }));
    expect(page.novel().volumes).toBe(book.volumes);
    fireEvent.click(screen.getByRole("button", { name: "下移" }));
    expect(cards()).toEqual(["1潮涌1 章 · 0 字", "2雾起2 章 · 6 字"]);
  });

  it("asks before deleting, naming where the chapters go, then selects that volume", () => {
    const page = mount();
    window.confirm = vi.fn(() => true);
    fireEvent.click(screen.getByRole("button", { name: "删除" }));
    expect(window.confirm).toHaveBeenCalledWith(
      "确定删除分卷《\u2068雾起\u2069》吗？其中 2 章将移动到《\u2068潮涌\u2069》。",
    );
    expect(page.novel().chapters.map((item) => item.volumeId)).toEqual(["v2", "v2", "v2"]);
    expect((screen.getByLabelText("分卷名称") as HTMLInputElement).value).toBe("潮涌");
    expect((screen.getByRole("button", { name: "删除" }) as HTMLButtonElement).disabled).toBe(true);
  });

  it("counts a chapter whose volume is gone among those the first volume's deletion moves", () => {
    const orphaned = {
      ...book,
      chapters: [...book.chapters, chapter("c4", 4, { title: "遗落", volumeId: "gone" })],
    };
    const page = renderNovelPage(orphaned, (props) => (
      <VolumesPage {...props} selectChapter={vi.fn()} />
    ));
    window.confirm = vi.fn(() => true);
    fireEvent.click(screen.getByRole("button", { name: "删除" }));
    expect(window.confirm).toHaveBeenCalledWith(
      "确定删除分卷《\u2068雾起\u2069》吗？其中 3 章将移动到《\u2068潮涌\u2069》。",
    );
    expect(page.novel().chapters.map((item) => item.volumeId)).toEqual(["v2", "v2", "v2", "v2"]);
  });

  it("opens a chapter and moves it to another volume", () => {
    const selectChapter = vi.fn();
    const page = mount(selectChapter);
    fireEvent.click(screen.getByRole("button", { name: /潮声/ }));
    expect(selectChapter).toHaveBeenCalledWith("c2");
    const move = screen.getByLabelText("第2章所属分卷");
    expect(
      within(move)
        .getAllByRole("option")
        .map((option) => option.textContent),
    ).toEqual(["雾起", "潮涌"]);
    fireEvent.change(move, { target: { value: "v2" } });
    expect(page.novel().chapters[1].volumeId).toBe("v2");
    fireEvent.click(screen.getAllByRole("button", { name: /潮涌/ })[0]);
    expect(document.querySelectorAll(".volume-chapters li")).toHaveLength(2);
  });

  it("keeps a locked chapter in its volume", () => {
    const locked = {
      ...book,
      chapters: book.chapters.map((item) => (item.id === "c2" ? { ...item, locked: true } : item)),
    };
    const page = renderNovelPage(locked, (props) => (
      <VolumesPage {...props} selectChapter={vi.fn()} />
    ));
    const move = screen.getByLabelText("第2章所属分卷") as HTMLSelectElement;
    expect(move.disabled).toBe(true);
    fireEvent.change(move, { target: { value: "v2" } });
    expect(page.novel().chapters[1].volumeId).toBe("v1");
  });

  it("leaves the chapter list as it is while the volume's outline is typed", async () => {
    // A long volume: each render of its list measures every row it shows,
    // which in the window lays out the page within the key's task.
    const long = {
      ...book,
      chapters: Array.from({ length: 300 }, (_, i) =>
        chapter(`k${i}`, i + 1, { title: `第${i + 1}回`, volumeId: "v1" }),
      ),
    };
    const selectChapter = vi.fn();
    const page = renderNovelPage(long, (props) => (
      <VolumesPage {...props} selectChapter={selectChapter} />
    ));
    // The list measures its rows once its first frame is out.
    await act(() => new Promise((done) => setTimeout(done, 100)));
    const rows = document.querySelectorAll(".volume-chapters li");
    expect(rows.length).toBeGreaterThan(0);
    const measure = vi.spyOn(Element.prototype, "getBoundingClientRect");
    try {
      const outline = screen.getByPlaceholderText("这一卷的目标、主要冲突、高潮与卷末状态……");
      for (const text of ["雾", "雾起", "雾起时"])
        fireEvent.change(outline, { target: { value: text } });
      await act(() => new Promise((done) => setTimeout(done, 50)));
      expect(page.novel().volumes.find((volume) => volume.id === "v1")?.outline).toBe("雾起时");
      const measuredRows = measure.mock.contexts.filter(
        (element) => element instanceof Element && element.closest(".volume-chapters") !== null,
      );
      expect(measuredRows).toEqual([]);
      expect(document.querySelectorAll(".volume-chapters li")[0]).toBe(rows[0]);
    } finally {
      measure.mockRestore();
    }
  });

  it("tells how to fill an empty volume", () => {
    mount();
    fireEvent.click(screen.getByRole("button", { name: "新建分卷" }));
    expect(screen.getByText("这一卷还没有章节，可在章节章纲页选择所属分卷。")).toBeTruthy();
  });
});

describe("a double click on 新建分卷", () => {
  it("adds one volume", () => {
    const page = mount();
    const add = screen.getByRole("button", { name: "新建分卷" });
    fireEvent.click(add, { detail: 1 });
    fireEvent.click(add, { detail: 2 });
    expect(page.novel().volumes.map((volume) => volume.title)).toEqual(["潮涌", "雾起", "第3卷"]);
  });
});
