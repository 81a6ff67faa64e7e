import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { downloadSavedEvent } from "../frame/downloads";
import { DownloadNotice, downloadNoticeMs } from "./DownloadNotice";

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

let downloads = 0;
/** The shell's word that the download went to `path` (any other detail as given). */
const saved = (detail: unknown) =>
  act(() => {
    downloads += 1;
    const uri = `blob:app://localhost/${downloads}`;
    window.dispatchEvent(
      new CustomEvent(downloadSavedEvent, {
        detail: typeof detail === "string" && detail !== "" ? { path: detail, uri } : detail,
      }),
    );
  });

const notice = () => screen.queryByRole("status");

describe("download notice", () => {
  it("names the saved file and its folder, the next file replacing it, until closed", () => {
    render(<DownloadNotice />);
    expect(notice()).toBeNull();
    saved("/home/作者/下载/墨甸工作区备份-2026-01-01.json");
    expect(notice()?.textContent).toBe(
      "已保存墨甸工作区备份-2026-01-01.json位置：/home/作者/下载×",
    );
    expect(notice()?.getAttribute("title")).toBe("/home/作者/下载/墨甸工作区备份-2026-01-01.json");
    saved("/home/作者/下载/雾港来信-第1章 (1).md");
    expect(screen.getByText("雾港来信-第1章 (1).md")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "关闭提示" }));
    expect(notice()).toBeNull();
  });

  it("leaves by itself after its time, counted again for a newer file", () => {
    vi.useFakeTimers();
    render(<DownloadNotice />);
    saved("/下载/甲.txt");
    act(() => vi.advanceTimersByTime(downloadNoticeMs - 1000));
    saved("/下载/乙.txt");
    act(() => vi.advanceTimersByTime(downloadNoticeMs - 1));
    expect(screen.getByText("乙.txt")).toBeTruthy();
    act(() => vi.advanceTimersByTime(1));
    expect(notice()).toBeNull();
  });

  it.each([
    ["a click elsewhere", () => fireEvent.pointerDown(document.body)],
    ["a key", () => fireEvent.keyDown(document.body, { key: "a" })],
  ])("leaves at the author's next action: %s", (_, action) => {
    render(
      <>
        <DownloadNotice />
        <button type="button">保存作品设置</button>
      </>,
    );
    saved("/下载/甲.txt");
    // Pointing at the notice itself keeps it.
    fireEvent.pointerDown(screen.getByText("甲.txt"));
    expect(notice()).not.toBeNull();
    action();
    expect(notice()).toBeNull();
  });

  it("ignores an event without a path", () => {
    render(<DownloadNotice />);
    saved(undefined);
    saved("");
    saved({ path: "", uri: "blob:app://localhost/1" });
    expect(notice()).toBeNull();
  });
});
