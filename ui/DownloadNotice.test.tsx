import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { DownloadNotice, downloadSavedEvent } from "./DownloadNotice";

afterEach(cleanup);

const saved = (detail: unknown) =>
  act(() => {
    window.dispatchEvent(new CustomEvent(downloadSavedEvent, { detail }));
  });

describe("download notice", () => {
  it("names the saved file and its folder until closed, the next file replacing it", () => {
    render(<DownloadNotice />);
    expect(screen.queryByRole("status")).toBeNull();
    saved("/home/作者/下载/墨甸工作区备份-2026-01-01.json");
    expect(screen.getByRole("status").textContent).toBe(
      "已保存墨甸工作区备份-2026-01-01.json位置：/home/作者/下载×",
    );
    saved("/home/作者/下载/雾港来信-第1章 (1).md");
    expect(screen.getByText("雾港来信-第1章 (1).md")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "关闭提示" }));
    expect(screen.queryByRole("status")).toBeNull();
  });

  it("ignores an event without a path", () => {
    render(<DownloadNotice />);
    saved(undefined);
    saved("");
    expect(screen.queryByRole("status")).toBeNull();
  });
});
