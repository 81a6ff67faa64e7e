import { cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { chapter, character, novel } from "../../store/workspace/testing/fixtures";
import { renderNovelPage } from "../testing/novelPageHarness";
import { CharactersPage } from "./CharactersPage";

afterEach(cleanup);

const time = "2026-01-01T00:00:00.000Z";

const book = novel("n", {
  chapters: [chapter("c1", 1, { title: "雾起" }), chapter("c2", 2, { title: "潮声" })],
  characters: [
    character("a", "林照", "#C9684C", {
      role: "主角",
      identity: "法医",
      status: "失忆",
      appearanceStatus: "已出场",
      mustAppearNext: true,
      memories: [
        { id: "m1", chapterId: "c2", text: "记起灯塔", createdAt: time },
        { id: "m2", chapterId: "gone", text: "旧的", createdAt: time },
        { id: "m3", chapterId: null, text: "手写的", createdAt: time },
      ],
    }),
    character("b", "周沉", "#476A76", { role: "反派" }),
  ],
});

function mount() {
  return renderNovelPage(book, (props) => <CharactersPage {...props} />);
}

const cardTexts = () =>
  Array.from(document.querySelectorAll(".character-card")).map((card) => card.textContent);

describe("CharactersPage", () => {
  it("shows each card with its fallbacks and selects the first character", () => {
    mount();
    expect(cardTexts()).toEqual([
      "照林照主角 · 法医失忆已出场 · 下章必现",
      "沉周沉反派 · 身份待定暂无当前状态未出场",
    ]);
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("林照");
  });

  it("creates a character with the defaults and edits it at once", () => {
    const page = mount();
    fireEvent.click(screen.getByRole("button", { name: "新建人物" }));
    expect(page.novel().characters[2]).toMatchObject({
      name: "新人物",
      role: "配角",
      color: "#766A5F",
      appearanceStatus: "未出场",
      mustAppearNext: false,
      memories: [],
    });
    fireEvent.change(screen.getByLabelText("姓名"), { target: { value: "许澄" } });
    fireEvent.click(screen.getByLabelText(/下章必现/));
    expect(page.novel().characters[2]).toMatchObject({ name: "许澄", mustAppearNext: true });
  });

  it("asks before deleting, then selects the first other character", () => {
    const page = mount();
    const confirm = vi.fn().mockReturnValueOnce(false).mockReturnValueOnce(true);
    window.confirm = confirm;
    fireEvent.click(screen.getByRole("button", { name: "删除人物" }));
    expect(confirm).toHaveBeenCalledWith("删除人物“\u2068林照\u2069”并清理所有引用吗？");
    expect(page.novel().characters).toHaveLength(2);
    fireEvent.click(screen.getByRole("button", { name: "删除人物" }));
    expect(page.novel().characters.map((item) => item.id)).toEqual(["b"]);
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("周沉");
  });

  it("lists memories with their origin, adds new ones first and links them to chapters", () => {
    const page = mount();
    const origins = Array.from(document.querySelectorAll(".memory-meta .muted-line")).map(
      (line) => line.textContent?.split(" · ")[0],
    );
    expect(origins).toEqual(["第2章", "第-章", "手工记录"]);
    fireEvent.click(screen.getByRole("button", { name: "添加" }));
    const memories = page.novel().characters[0].memories ?? [];
    expect(memories[0]).toMatchObject({ chapterId: null, text: "新增人物记忆" });
    const picker = screen.getAllByRole("combobox", { name: "林照记忆关联章节" })[0];
    expect(picker.textContent).toBe("未关联章节");
    fireEvent.click(picker);
    const list = screen.getByRole("listbox", { name: "林照记忆关联章节" });
    expect(
      within(list)
        .getAllByRole("option")
        .map((option) => option.textContent),
    ).toEqual(["未关联章节", "第 1 章 · 雾起", "第 2 章 · 潮声"]);
    fireEvent.click(screen.getByRole("option", { name: "第 1 章 · 雾起" }));
    expect(page.novel().characters[0].memories?.[0].chapterId).toBe("c1");
    fireEvent.click(screen.getAllByRole("button", { name: "删除记忆" })[0]);
    expect(page.novel().characters[0].memories?.map((memory) => memory.id)).toEqual([
      "m1",
      "m2",
      "m3",
    ]);
  });
});

describe("CharactersPage with a long memory history", () => {
  // A year of syncs gives the lead a memory for nearly every chapter.
  const chapters = Array.from({ length: 1500 }, (_, i) =>
    chapter(`c${i + 1}`, i + 1, { title: `第${i + 1}章` }),
  );
  const memories = Array.from({ length: 1500 }, (_, i) => ({
    id: `m${1500 - i}`,
    chapterId: `c${1500 - i}`,
    text: `第${1500 - i}章的记忆`,
    createdAt: time,
  }));
  const longBook = novel("n", {
    chapters,
    characters: [character("a", "林照", "#C9684C", { memories })],
  });

  it("renders only a window of the 1,500 memories, newest first, and edits one in place", () => {
    const page = renderNovelPage(longBook, (props) => <CharactersPage {...props} />);
    const shown = () => screen.getAllByLabelText("林照记忆") as HTMLTextAreaElement[];
    expect(shown().length).toBeGreaterThan(0);
    expect(shown().length).toBeLessThan(50);
    expect(shown()[0].value).toBe("第1500章的记忆");
    fireEvent.change(shown()[1], { target: { value: "改过的记忆" } });
    const stored = page.novel().characters[0].memories ?? [];
    expect(stored).toHaveLength(1500);
    expect(stored[1]).toMatchObject({ id: "m1499", text: "改过的记忆", chapterId: "c1499" });
  });
});
