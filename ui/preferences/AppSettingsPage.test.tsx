import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { useCallback, useRef, useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeShell, removeFakeShell } from "../../store/persistence/testing/fakeShell";
import { chapter, novel, task, workspace } from "../../store/workspace/testing/fixtures";
import type { AgentSession, Workspace } from "../../store/workspace/types";
import { AppSettingsPage } from "./AppSettingsPage";
import { formatDateTime } from "./preferenceFields";
import { offeredRelease } from "../../update/testing/offeredRelease";
import { gate } from "../../engine/testing/fakeModel";

// The rows' times, counted: a list that renders again formats them again.
vi.mock("./preferenceFields", async (original) => {
  const real = await original<typeof import("./preferenceFields")>();
  return { ...real, formatDateTime: vi.fn(real.formatDateTime) };
});

const base = workspace([novel("n1", { title: "雾港来信", chapters: [chapter("c1", 1)] })]);

/** The page with the root's workspace state around it; `latest` follows every change. */
function renderPage(initial: Workspace = base) {
  const latest = { current: initial, closePage: () => {} };
  function Harness() {
    const [data, setData] = useState(initial);
    const [open, setOpen] = useState(true);
    const ref = useRef(initial);
    ref.current = data;
    latest.current = data;
    latest.closePage = () => act(() => setOpen(false));
    const current = useCallback(() => ref.current, []);
    return open ? (
      <AppSettingsPage
        workspace={data}
        updateData={(update) => setData((old) => update(old))}
        current={current}
        replaceWorkspace={setData}
      />
    ) : null;
  }
  render(<Harness />);
  return latest;
}

/** A desktop shell with these lists and this self-check answer. */
function desktop(
  options: { integrity?: string; snapshots?: number } = {},
  others: Record<string, (args: Record<string, unknown>) => unknown> = {},
) {
  const snapshots = Array.from({ length: options.snapshots ?? 0 }, (_, index) => ({
    filename: `inkmeadow-${index + 1}.db`,
    size: 3 * 1024 * 1024 + 512 * 1024,
    modifiedAt: 1_767_225_600 - index * 60,
  }));
  return installFakeShell({
    list_auto_backups: () => [{ filename: "auto-1.json", size: 2560, modifiedAt: 1_767_225_600 }],
    list_database_snapshots: () => snapshots,
    read_diagnostic_log: () =>
      "[1767225600] [ERROR] SQLite normalized sync failed: disk I/O error\n",
    "plugin:sql|load": ({ db }) => db,
    // The core tables are there; no document is stored in pieces.
    "plugin:sql|select": ({ query }) =>
      String(query).startsWith("PRAGMA")
        ? [{ integrity_check: options.integrity ?? "ok" }]
        : [{ count: String(query).includes("'parts'") ? 0 : 1 }],
    ...others,
  });
}

// The page's calls go through the fake shell; a busy machine may take a while.
const patient = { timeout: 10_000 };

afterEach(() => {
  cleanup();
  removeFakeShell();
});

describe("AppSettingsPage", () => {
  it("shows both columns with the lists, the self-check and the log", async () => {
    desktop({ snapshots: 1 });
    renderPage();
    expect(screen.getByRole("heading", { name: "应用设置" })).toBeDefined();
    for (const text of [
      "外观与备份",
      "版本与诊断",
      "自动 JSON 备份",
      "SQLite 数据库快照",
      "启动数据库自检",
    ]) {
      expect(screen.getAllByText(text).length).toBeGreaterThan(0);
    }
    await waitFor(() => expect(screen.getByText("2.5 KB")).toBeDefined(), patient);
    expect(screen.getByText("3.50 MB · inkmeadow-1.db")).toBeDefined();
    expect(screen.getByText(/disk I\/O error/)).toBeDefined();
    await waitFor(() => expect(screen.getByText("数据库完整，核心表正常")).toBeDefined(), patient);
    expect(screen.getByRole("status").textContent).toBe("数据库自检通过。");
    expect(screen.queryByRole("button", { name: "校验并恢复最近快照" })).toBeNull();
    expect(screen.getByRole("button", { name: "检查更新" })).toBeDefined();
  });

  it("offers the newest snapshot only when the check asks for a repair and one exists", async () => {
    desktop({ integrity: "row 3 missing from index", snapshots: 0 });
    renderPage();
    await waitFor(
      () => expect(screen.getByText("需要修复：数据库文件已损坏")).toBeDefined(),
      patient,
    );
    expect(screen.queryByRole("button", { name: "校验并恢复最近快照" })).toBeNull();
    cleanup();
    desktop({ integrity: "row 3 missing from index", snapshots: 2 });
    renderPage();
    await screen.findByRole("button", { name: "校验并恢复最近快照" }, patient);
  });

  // A check or a listing that began before another one and answers after it
  // tells of the database or the folders as they were: the newer answer stays.
  it("keeps the newer self-check's answer when the older one answers last", async () => {
    const older = gate();
    let checks = 0;
    desktop(
      {},
      {
        "plugin:sql|select": async ({ query }) => {
          if (!String(query).startsWith("PRAGMA"))
            return [{ count: String(query).includes("'parts'") ? 0 : 1 }];
          checks += 1;
          if (checks > 1) return [{ integrity_check: "ok" }];
          await older.promise;
          return [{ integrity_check: "row 3 missing from index" }];
        },
      },
    );
    renderPage();
    await waitFor(() => expect(checks).toBe(1), patient);
    fireEvent.click(screen.getByRole("button", { name: "重新检查" }));
    await waitFor(() => expect(screen.getByText("数据库完整，核心表正常")).toBeDefined(), patient);
    await act(async () => older.open());
    await act(() => new Promise((next) => setTimeout(next, 50)));
    expect(screen.getByText("数据库完整，核心表正常")).toBeDefined();
    expect(screen.getByRole("status").textContent).toBe("数据库自检通过。");
  });

  it("keeps the newer listing when the older one answers last", async () => {
    const older = gate();
    let listings = 0;
    desktop(
      {},
      {
        list_auto_backups: async () => {
          listings += 1;
          if (listings > 1)
            return [{ filename: "auto-2.json", size: 5120, modifiedAt: 1_767_225_660 }];
          await older.promise;
          return [{ filename: "auto-1.json", size: 2560, modifiedAt: 1_767_225_600 }];
        },
      },
    );
    renderPage();
    await waitFor(() => expect(listings).toBe(1), patient);
    fireEvent.click(screen.getByRole("button", { name: "刷新日志" }));
    await waitFor(() => expect(screen.getByText("5.0 KB")).toBeDefined(), patient);
    await act(async () => older.open());
    await act(() => new Promise((next) => setTimeout(next, 50)));
    expect(screen.getByText("5.0 KB")).toBeDefined();
    expect(screen.queryByText("2.5 KB")).toBeNull();
  });

  it("shows each list it could read, and keeps one it could not as it was", async () => {
    let reads = 0;
    desktop(
      { snapshots: 1 },
      {
        read_diagnostic_log: () => {
          reads += 1;
          if (reads === 1) throw "logs/inkmeadow.log is not a regular file";
          return "[1767225600] [ERROR] 日志可读了\n";
        },
        list_auto_backups: () => {
          if (reads > 1) throw "Permission denied";
          return [{ filename: "auto-1.json", size: 2560, modifiedAt: 1_767_225_600 }];
        },
      },
    );
    renderPage();
    await waitFor(() => expect(screen.getByText("2.5 KB")).toBeDefined(), patient);
    expect(screen.getByText("3.50 MB · inkmeadow-1.db")).toBeDefined();
    fireEvent.click(screen.getByRole("button", { name: "刷新日志" }));
    await waitFor(() => expect(screen.getByText(/日志可读了/)).toBeDefined(), patient);
    expect(screen.getByText("2.5 KB")).toBeDefined();
  });

  it("stores the theme and the backup fields as the rules say", () => {
    const latest = renderPage();
    fireEvent.click(screen.getByRole("radio", { name: "深色" }));
    expect(latest.current.preferences.theme).toBe("dark");
    expect(screen.getByRole("radio", { name: "深色" }).getAttribute("aria-checked")).toBe("true");
    const minutes = screen.getByLabelText("自动备份间隔（分钟）");
    const kept = screen.getByLabelText("保留备份数量");
    const cases: Array<[HTMLElement, string, "autoBackupMinutes" | "maxAutoBackups", number]> = [
      [minutes, "0", "autoBackupMinutes", 5],
      [minutes, "文字", "autoBackupMinutes", 5],
      [minutes, "0.5", "autoBackupMinutes", 1],
      [minutes, "30", "autoBackupMinutes", 30],
      [kept, "1", "maxAutoBackups", 2],
      [kept, "500", "maxAutoBackups", 100],
      [kept, "文字", "maxAutoBackups", 10],
      [kept, "7.6", "maxAutoBackups", 8],
      // Digits typed by an input method in full width are the same number.
      [minutes, "１５", "autoBackupMinutes", 15],
      [minutes, "２．５", "autoBackupMinutes", 2.5],
      [kept, "２０", "maxAutoBackups", 20],
    ];
    for (const [field, text, key, stored] of cases) {
      fireEvent.change(field, { target: { value: text } });
      fireEvent.blur(field);
      expect(latest.current.preferences[key], `${key} from ${text}`).toBe(stored);
    }
  });

  // A folder filled by hand can hold thousands of files: a key typed into a
  // field must not render their rows again.
  it("types into the backup fields without rendering the backup lists again", async () => {
    desktop({ snapshots: 3 });
    const latest = renderPage();
    await waitFor(() => expect(screen.getAllByText(/inkmeadow-\d\.db/)).toHaveLength(3), patient);
    vi.mocked(formatDateTime).mockClear();
    const minutes = screen.getByLabelText("自动备份间隔（分钟）");
    for (const text of ["1", "15", "150"]) fireEvent.change(minutes, { target: { value: text } });
    expect(latest.current.preferences.autoBackupMinutes).toBe(150);
    fireEvent.click(screen.getByRole("radio", { name: "深色" }));
    expect(latest.current.preferences.theme).toBe("dark");
    expect(formatDateTime).not.toHaveBeenCalled();
    // The rows kept their restores.
    expect(screen.getAllByRole("button", { name: "恢复" })).toHaveLength(4);
  });

  // The next save's automatic backup keeps only as many backups as the stored
  // count: a count on the way to the one meant ("1" of "15", left by deleting
  // the "0" of "10") would delete the rest for good.
  it("stores the number of backups kept once the author is done typing it", () => {
    const latest = renderPage();
    const kept = screen.getByLabelText("保留备份数量");
    fireEvent.change(kept, { target: { value: "1" } });
    expect(latest.current.preferences.maxAutoBackups).toBe(10);
    fireEvent.change(kept, { target: { value: "15" } });
    expect(latest.current.preferences.maxAutoBackups).toBe(10);
    expect(kept).toHaveProperty("value", "15");
    fireEvent.blur(kept);
    expect(latest.current.preferences.maxAutoBackups).toBe(15);

    fireEvent.change(kept, { target: { value: "25" } });
    fireEvent.keyDown(kept, { key: "Enter" });
    expect(latest.current.preferences.maxAutoBackups).toBe(25);
    // Leaving the page with the field still in hand keeps what it holds.
    fireEvent.change(kept, { target: { value: "30" } });
    latest.closePage();
    expect(latest.current.preferences.maxAutoBackups).toBe(30);
  });

  it("lists the twelve newest failed tasks and agent runs", () => {
    const failedTask = (index: number) => ({
      ...task(`t${index}`, "n1"),
      status: "failed" as const,
      error: index === 0 ? undefined : `任务错误 ${index}`,
      updatedAt: `2026-01-${String(index + 1).padStart(2, "0")}T00:00:00.000Z`,
    });
    const failedAgent = {
      id: "a1",
      novelId: "n1",
      chapterId: "c1",
      providerId: "p",
      request: "规划",
      status: "failed",
      error: "Agent 错误",
      createdAt: "2026-01-20T00:00:00.000Z",
      updatedAt: "2026-01-20T00:00:00.000Z",
      steps: [],
      toolCalls: [],
    } as AgentSession;
    renderPage({
      ...base,
      generationTasks: [
        ...Array.from({ length: 12 }, (_, index) => failedTask(index)),
        task("ok", "n1"),
      ],
      agentSessions: [failedAgent],
    });
    const list = document.querySelector(".error-centre")!;
    const messages = within(list as HTMLElement)
      .getAllByRole("listitem")
      .map((item) => item.querySelector(".error-message")?.textContent);
    expect(messages).toHaveLength(12);
    expect(messages[0]).toBe("Agent 错误");
    expect(messages[1]).toBe("任务错误 11");
    expect(messages.at(-1)).toBe("任务错误 1");
    expect(screen.getByText("12")).toBeDefined();
  });

  it("shows an error's time as stored when it is no time, never as Invalid Date", () => {
    renderPage({
      ...base,
      generationTasks: [
        { ...task("t1", "n1"), status: "failed", error: "甲", updatedAt: "昨天下午" },
        { ...task("t2", "n1"), status: "failed", error: "乙", updatedAt: "" },
      ],
    });
    const times = Array.from(document.querySelectorAll(".error-centre small")).map(
      (time) => time.textContent,
    );
    expect(times).toEqual(["昨天下午", ""]);
  });

  it("says so when there are no backups, snapshots or errors", () => {
    renderPage();
    for (const text of [
      "还没有自动备份。",
      "还没有数据库快照。",
      "当前没有未解决的生成或 Agent 错误。",
      "暂无错误日志。",
    ]) {
      expect(screen.getByText(text)).toBeDefined();
    }
    expect(screen.getByRole("status").textContent).toBe("设置自动保存");
  });
  // The page's own self-check writes the status line as the page opens: an
  // update's message must come after it, not be wiped by it.
  it("tells on opening how an install that ran while the page was closed ended", async () => {
    let failInstall = (_: string) => {};
    desktop(
      {},
      {
        check_online_update: () => offeredRelease,
        install_online_update: () =>
          new Promise((_, reject) => {
            failInstall = reject;
          }),
      },
    );
    window.confirm = () => true;
    const latest = renderPage();
    const status = () => screen.getByRole("status").textContent;
    await waitFor(() => expect(status()).toBe("数据库自检通过。"), patient);
    fireEvent.click(screen.getByRole("button", { name: "检查更新" }));
    fireEvent.click(await screen.findByRole("button", { name: "开始升级到 1.5.0" }, patient));
    await waitFor(() => expect(status()).toBe("正在下载并验证官方签名、SHA256 与文件大小……"));
    latest.closePage();

    failInstall("公网更新已变化或当前已是最新版，请重新检查更新");
    cleanup();
    renderPage();
    await waitFor(
      () => expect(status()).toBe("升级失败：公网更新已变化或当前已是最新版，请重新检查更新"),
      patient,
    );
    // Once the self-check's answer is in, the update's message still stands.
    await waitFor(() => expect(screen.getByText("数据库完整，核心表正常")).toBeDefined(), patient);
    expect(status()).toBe("升级失败：公网更新已变化或当前已是最新版，请重新检查更新");
  });
});
