import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { makeChapter, makeNovel } from "../../engine/testing/novelFixture";
import type { Novel, Workspace } from "../../store/workspace/types";
import { novelCard } from "../../store/persistence/shelf";
import { LibraryPage } from "./LibraryPage";
import { BackupPictureTooLargeError } from "../../backup/restoredBackup";
import { backupTooLargeMessage, maxBackupFileBytes } from "./restore";
import { libraryPageProps } from "./testing/libraryProps";

afterEach(cleanup);

function shelf(novels: Novel[]) {
  render(<LibraryPage {...libraryPageProps({ novels: novels.map(novelCard) })} />);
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

describe("a double click on a card's action", () => {
  // The second click of 复制 copied the novel a second time; that of 归档
  // took the archiving back, so the card looked as if nothing had happened.
  it.each([
    ["复制", "onDuplicate"],
    ["归档", "onArchive"],
  ] as const)("on %s acts once", (label, handler) => {
    const props = libraryPageProps({ novels: [novelCard(makeNovel({ id: "novel-1" }))] });
    render(<LibraryPage {...props} />);
    const button = screen.getByRole("button", { name: label });
    fireEvent.click(button, { detail: 1 });
    fireEvent.click(button, { detail: 2 });
    expect(props[handler]).toHaveBeenCalledTimes(1);
    expect(props[handler]).toHaveBeenCalledWith("novel-1");
  });
});

describe("a double click on a card", () => {
  const onPageClick = vi.fn();
  // The first click opens the novel; the second landed on what the opened
  // page shows under the pointer, such as 同步进展.
  it("opens the novel once and leaves the second click out of the page shown in its place", () => {
    const props = libraryPageProps({ novels: [novelCard(makeNovel({ id: "novel-1" }))] });
    render(<LibraryPage {...props} />);
    fireEvent.click(document.querySelector(".book-card")!, { detail: 1 });
    const { getByRole } = render(<button onClick={onPageClick}>同步进展</button>);
    fireEvent.click(getByRole("button", { name: "同步进展" }), { detail: 2 });
    expect(props.onOpen).toHaveBeenCalledTimes(1);
    expect(onPageClick).not.toHaveBeenCalled();
    // A click of its own is the author's.
    fireEvent.click(getByRole("button", { name: "同步进展" }), { detail: 1 });
    expect(onPageClick).toHaveBeenCalledOnce();
  });

  // The opened novel's page can hold the thread for seconds on a busy machine
  // while the second click waits behind it.
  it("leaves the second click out however late the page takes it, until the mouse is pressed anew", () => {
    vi.useFakeTimers();
    try {
      const props = libraryPageProps({ novels: [novelCard(makeNovel({ id: "novel-1" }))] });
      render(<LibraryPage {...props} />);
      fireEvent.click(document.querySelector(".book-card")!, { detail: 1 });
      vi.advanceTimersByTime(5000);
      const onPageClick = vi.fn();
      const { getByRole } = render(<button onClick={onPageClick}>同步进展</button>);
      const button = getByRole("button", { name: "同步进展" });
      fireEvent.click(button, { detail: 2 });
      expect(onPageClick).not.toHaveBeenCalled();
      // The author's own double click, later.
      for (const detail of [1, 2]) {
        fireEvent.mouseDown(button, { detail });
        fireEvent.click(button, { detail });
      }
      expect(onPageClick).toHaveBeenCalledTimes(2);
    } finally {
      vi.useRealTimers();
    }
  });
});

describe("a library shown from its shelf while the document is read", () => {
  it("opens a novel through its id and leaves everything that would change the library disabled", () => {
    const novels = [makeNovel({ id: "n1", title: "长夜" }), makeNovel({ id: "n2", title: "短篇" })];
    const props = libraryPageProps({ novels: novels.map(novelCard), reading: true, opening: "n2" });
    render(<LibraryPage {...props} />);
    const enabled = Array.from(document.querySelectorAll<HTMLButtonElement>("button"))
      .filter((button) => !button.disabled)
      .map((button) => button.textContent);
    // The two cards, each its own button; nothing else.
    expect(enabled).toHaveLength(2);
    expect(
      Array.from(document.querySelectorAll<HTMLInputElement>("input[type=file]")).every(
        (input) => input.disabled,
      ),
    ).toBe(true);
    fireEvent.click(screen.getByRole("heading", { level: 3, name: "长夜" }));
    expect(props.onOpen).toHaveBeenCalledWith("n1");
    const opening = document.querySelectorAll(".book-card")[1];
    expect(opening.getAttribute("aria-busy")).toBe("true");
    expect(within(opening as HTMLElement).getByText("正在打开…")).toBeTruthy();
    expect(screen.getByRole("status").textContent).toBe("正在读取作品内容…");
  });
});

describe("a backup file chosen to restore", () => {
  const choose = (size: number | null) => {
    const props = libraryPageProps({
      parseBackup: vi.fn(async () => ({ novels: [] }) as unknown as Workspace),
    });
    render(<LibraryPage {...props} />);
    const file = new File(['{"novels":[]}'], "backup.json");
    // A file of hundreds of megabytes is not made for a test: its size is what counts.
    if (size !== null) Object.defineProperty(file, "size", { value: size });
    const input = screen.getByText("恢复备份").querySelector("input") as HTMLInputElement;
    fireEvent.change(input, { target: { files: [file] } });
    return props;
  };

  afterEach(() => vi.unstubAllGlobals());

  it("is refused unread when it is larger than any backup the program writes", async () => {
    const alert = vi.fn();
    vi.stubGlobal("alert", alert);
    const props = choose(maxBackupFileBytes + 1);
    await vi.waitFor(() => expect(alert).toHaveBeenCalledWith(backupTooLargeMessage));
    expect(props.parseBackup).not.toHaveBeenCalled();
    expect(props.onRestore).not.toHaveBeenCalled();
  });

  it("is refused with its own reason when it holds a picture too large to show", async () => {
    const alert = vi.fn();
    vi.stubGlobal("alert", alert);
    const props = libraryPageProps({
      parseBackup: vi.fn(async () => {
        throw new BackupPictureTooLargeError();
      }),
    });
    render(<LibraryPage {...props} />);
    const input = screen.getByText("恢复备份").querySelector("input") as HTMLInputElement;
    fireEvent.change(input, { target: { files: [new File(["{}"], "backup.json")] } });
    await vi.waitFor(() =>
      expect(alert).toHaveBeenCalledWith("备份中有超过 1 亿像素的图片，无法恢复。"),
    );
    expect(props.onRestore).not.toHaveBeenCalled();
  });

  it("is read and offered to restore up to that size", async () => {
    const props = choose(null);
    await vi.waitFor(() =>
      expect(props.onRestore).toHaveBeenCalledWith({ novels: [] }, "backup.json"),
    );
    expect(vi.mocked(props.parseBackup).mock.calls[0][0].join("")).toBe('{"novels":[]}');
  });
});
