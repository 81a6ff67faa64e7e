import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { DatabaseHandle } from "../../store/database";
import {
  forgetMirroredTables,
  mirrorWorkspaceTables,
  rememberMirroredDocument,
} from "../../store/persistence/mirror";
import { installBridgeShell } from "../../store/persistence/testing/bridgeShell";
import { removeFakeShell } from "../../store/persistence/testing/fakeShell";
import { cutsStatement } from "../../store/search/sqlSearch";
import { RealSqlBridge } from "../../store/testing/realSqlBridge";
import { chapter, novel, workspace } from "../../store/workspace/testing/fixtures";
import { GlobalSearchPage } from "./GlobalSearchPage";

const time = "2026-03-04T00:00:00.000Z";
const book = novel("n", {
  chapters: [
    chapter("c1", 1, {
      title: "潮声",
      content: "<p>灯塔下的旧信</p>",
      versions: [
        { id: "v1", label: "AI 续写前", content: "<p>只在旧版里的句子</p>", createdAt: time },
      ],
      updatedAt: time,
    }),
  ],
});

const realSetTimeout = globalThis.setTimeout;
beforeEach(() => vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] }));
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  delete window.__INKMEADOW_IPC__;
  forgetMirroredTables();
});

const status = () => document.querySelector(".search-status")?.textContent;
const field = () => screen.getByLabelText("搜索");

async function settle(ms: number) {
  await act(async () => {
    vi.advanceTimersByTime(ms);
  });
}

describe("GlobalSearchPage", () => {
  it("searches once, 220 ms after the last keystroke, and lists where each hit was found", async () => {
    const onOpen = vi.fn();
    render(<GlobalSearchPage novel={book} onOpen={onOpen} />);
    expect(screen.getByText("搜索整部作品")).toBeTruthy();
    expect(document.activeElement).toBe(field());
    fireEvent.change(field(), { target: { value: "旧" } });
    await settle(200);
    fireEvent.change(field(), { target: { value: "句子" } });
    await settle(219);
    expect(status()).toBe("搜索中…");
    expect(document.querySelectorAll(".search-result")).toHaveLength(0);
    await settle(1);
    expect(status()).toBe("1 个结果");
    const result = document.querySelector(".search-result") as HTMLElement;
    expect(result.querySelector(".search-result-source")?.textContent).toBe(
      "第 1 章 · 历史版本 · AI 续写前",
    );
    expect(result.textContent).toContain(`6 字 · ${new Date(time).toLocaleDateString("zh-CN")}`);
    expect(Array.from(result.querySelectorAll("mark"), (mark) => mark.textContent)).toEqual([
      "句子",
    ]);
    fireEvent.click(result);
    expect(onOpen.mock.calls[0][0]).toMatchObject({ id: "c1", hitType: "version", hitId: "v1" });
  });

  it("shows the empty state for a query without hits, and the hint again once cleared", async () => {
    render(<GlobalSearchPage novel={book} onOpen={() => undefined} />);
    fireEvent.change(field(), { target: { value: "不存在" } });
    await settle(220);
    expect(screen.getByText("没有找到匹配内容")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "清除搜索" }));
    expect(screen.getByText("搜索整部作品")).toBeTruthy();
    expect(status()).toBe("0 个结果");
  });

  it("lays each answer's list out afresh, unless the author has scrolled past its first hits", async () => {
    render(<GlobalSearchPage novel={book} onOpen={() => undefined} />);
    const answer = async (query: string) => {
      fireEvent.change(field(), { target: { value: query } });
      await settle(220);
      expect(status(), query).toBe("1 个结果");
      return document.querySelector(".search-results") as HTMLElement;
    };
    const first = await answer("灯塔");
    const second = await answer("旧信");
    expect(second).not.toBe(first);
    vi.spyOn(second, "getBoundingClientRect").mockReturnValue({ top: -400 } as DOMRect);
    expect(await answer("灯塔")).toBe(second);
  });

  it("completes the passages of the hits it showed first in the same list", async () => {
    const db = new RealSqlBridge();
    try {
      let release = () => {};
      const held = new Promise<void>((resolve) => (release = resolve));
      const recorder = installBridgeShell(db, { write_diagnostic_log: () => null });
      const many = novel("n", {
        chapters: Array.from({ length: 12 }, (_, i) =>
          chapter(`k${i}`, i + 1, { content: `<p>${"雨".repeat(i * 9)}灯塔下的旧信</p>` }),
        ),
      });
      await mirrorWorkspaceTables(
        DatabaseHandle.get("sqlite:inkmeadow.db"),
        workspace([many]),
        "t",
      );
      recorder.before = (call) => (call.query === cutsStatement ? held : undefined);
      // A view that shows three hits at first.
      vi.spyOn(window, "innerHeight", "get").mockReturnValue(150);
      vi.useRealTimers();
      render(<GlobalSearchPage novel={many} onOpen={() => undefined} />);
      fireEvent.change(field(), { target: { value: "灯塔" } });
      await waitFor(() => expect(status()).toBe("12 个结果"));
      const list = document.querySelector(".search-results");
      const marks = () =>
        Array.from(document.querySelectorAll(".search-result"), (result) =>
          Array.from(result.querySelectorAll("mark"), (mark) => mark.textContent),
        );
      expect(marks().length).toBeGreaterThan(0);
      expect(marks().every((found) => found.join() === "灯塔")).toBe(true);
      release();
      await waitFor(() =>
        expect(recorder.calls.filter((call) => call.query === cutsStatement)).toHaveLength(1),
      );
      await act(async () => {
        await new Promise((next) => setTimeout(next, 50));
      });
      expect(document.querySelector(".search-results")).toBe(list);
      expect(status()).toBe("12 个结果");
    } finally {
      removeFakeShell();
      await db.stop();
    }
  });

  it("lays the newest answer's list out unseen during the pause and shows that very list at its end", async () => {
    const db = new RealSqlBridge();
    try {
      installBridgeShell(db, { write_diagnostic_log: () => null });
      await mirrorWorkspaceTables(
        DatabaseHandle.get("sqlite:inkmeadow.db"),
        workspace([book]),
        "t",
      );
      render(<GlobalSearchPage novel={book} onOpen={() => undefined} />);
      fireEvent.change(field(), { target: { value: "灯塔" } });
      // The database answers, and a frame is painted, within the pause: up to 2 s of
      // the test's time while the pause's clock moves on by 1 ms in 10.
      for (let waited = 0; waited < 200 && !document.querySelector(".search-results"); waited++) {
        await act(async () => {
          await new Promise((next) => realSetTimeout(next, 10));
          vi.advanceTimersByTime(1);
        });
      }
      const list = document.querySelector(".search-results") as HTMLElement;
      expect(status()).toBe("搜索中…");
      expect(list.hasAttribute("data-staged")).toBe(true);
      expect(list.getAttribute("aria-hidden")).toBe("true");
      expect(list.hasAttribute("inert")).toBe(true);
      expect(list.style.visibility).toBe("hidden");
      await settle(220);
      expect(status()).toBe("1 个结果");
      expect(document.querySelectorAll(".search-results")).toHaveLength(1);
      expect(document.querySelector(".search-results")).toBe(list);
      expect(list.hasAttribute("data-staged")).toBe(false);
      expect(list.hasAttribute("aria-hidden")).toBe(false);
      expect(list.hasAttribute("inert")).toBe(false);
      expect(Array.from(list.querySelectorAll("mark"), (mark) => mark.textContent)).toEqual([
        "灯塔",
      ]);
    } finally {
      removeFakeShell();
      await db.stop();
    }
  });

  it("falls back to the live hits and says so when the database cannot answer", async () => {
    window.__INKMEADOW_IPC__ = {
      invoke: async () => ({ err: "database is locked" }),
      registerChannel: () => undefined,
      unregisterChannel: () => undefined,
    };
    // Tables the page takes to hold the novel: their search is asked, and fails.
    rememberMirroredDocument(workspace([book]));
    vi.useRealTimers();
    render(<GlobalSearchPage novel={book} onOpen={() => undefined} />);
    fireEvent.change(field(), { target: { value: "灯塔" } });
    await waitFor(() => expect(status()).toBe("1 个结果 · 实时回退"));
  });
});
