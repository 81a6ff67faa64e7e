import { cleanup, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { makeChapter, makeNovel } from "../../engine/testing/novelFixture";
import type { Novel } from "../../store/workspace/types";
import { LibraryPage } from "./LibraryPage";
import { libraryPageProps } from "./testing/libraryProps";

afterEach(cleanup);

function shelf(novels: Novel[]) {
  render(<LibraryPage {...libraryPageProps({ novels })} />);
  return Array.from(document.querySelectorAll<HTMLElement>(".book-card-wrap"));
}

describe("library cards", () => {
  it("shows progress, chapter count, update date, cover gradient and archive state per card", () => {
    const chapters = [1, 2, 3, 4].map((number) =>
      makeChapter(number, { status: number === 1 ? "done" : "draft" }),
    );
    const novels = [1, 2, 3, 4, 5].map((n) =>
      makeNovel({
        id: `novel-${n}`,
        title: `作品${n}`,
        chapters: n === 1 ? chapters : [],
        archived: n === 2,
        updatedAt: "2026-03-04T08:00:00.000Z",
      }),
    );
    const cards = shelf(novels);
    const bar = (card: HTMLElement) =>
      (card.querySelector(".book-progress span") as HTMLElement).style.width;
    expect(bar(cards[0])).toBe("25%");
    expect(bar(cards[2])).toBe("0%");
    expect(within(cards[0]).getByText("4 章")).toBeTruthy();
    const date = new Date("2026-03-04T08:00:00.000Z").toLocaleDateString("zh-CN");
    expect(within(cards[0]).getByText(`更新于${date}`)).toBeTruthy();
    expect(cards[4].querySelector(".cover")?.className).toBe("cover cover-0");
    expect(cards[1].className).toBe("book-card-wrap archived");
    expect(within(cards[1]).getByRole("button", { name: "取消归档" })).toBeTruthy();
    expect(within(cards[0]).getByRole("button", { name: "归档" })).toBeTruthy();
    expect(screen.getByText("5 部作品")).toBeTruthy();
  });
});
