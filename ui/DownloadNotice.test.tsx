import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { downloadSavedEvent } from "../frame/downloads";
import { DownloadNotice } from "./DownloadNotice";

afterEach(cleanup);

const saved = (detail: unknown) =>
  act(() => {
    window.dispatchEvent(new CustomEvent(downloadSavedEvent, { detail }));
  });

describe("download notice", () => {
  it("names the saved file and its folder until closed, the next file replacing it", () => {
    render(<DownloadNotice />);
    expect(screen.queryByRole("status")).toBeNull();
    saved({
      path: "/home/作者/下载/墨甸工作区备份-2026-01-01.json",
      uri: "blob:app://localhost/1",
    });
    expect(screen.getByRole("status").textContent).toBe(
      "已保存墨甸工作区备份-2026-01-01.json位置：/home/作者/下载×",
    );
    saved({ path: "/home/作者/下载/雾港来信-第1章 (1).md", uri: "blob:app://localhost/2" });
    expect(screen.getByText("雾港来信-第1章 (1).md")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "关闭提示" }));
    expect(screen.queryByRole("status")).toBeNull();
  });

  it("ignores an event without a path", () => {
    render(<DownloadNotice />);
    saved(undefined);
    saved({ path: "", uri: "blob:app://localhost/1" });
    saved("/home/作者/下载/书.txt");
    expect(screen.queryByRole("status")).toBeNull();
  });
});
