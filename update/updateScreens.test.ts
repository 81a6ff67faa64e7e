import { beforeEach, describe, expect, it, vi } from "vitest";

const invoke = vi.hoisted(() => vi.fn());
const desktop = vi.hoisted(() => ({ value: true }));
vi.mock("../frame/ipc", () => ({ invoke }));
vi.mock("../frame/desktop", () => ({ isDesktopShell: () => desktop.value }));

import {
  checkForUpdates,
  installUpdate,
  type OnlineUpdateStatus,
  type UpdateScreenState,
  type UpdateStatus,
} from "./updateScreens";

const unconfigured: OnlineUpdateStatus = {
  source: "unconfigured",
  configured: false,
  currentVersion: "1.4.5",
  latestVersion: "1.4.5",
  available: false,
  sha256: null,
  size: null,
  notes: null,
};
const latestOnline: OnlineUpdateStatus = { ...unconfigured, source: "online", configured: true };
const offeredOnline: OnlineUpdateStatus = {
  ...latestOnline,
  latestVersion: "1.5.0",
  available: true,
  sha256: "A".repeat(64),
  size: 1024,
  notes: "修复若干问题",
};
const localOffer = {
  currentVersion: "1.4.5",
  latestVersion: "1.6.0",
  available: true,
  installerPath: "/home/a/.config/app/updates/setup.exe",
  sha256: "B".repeat(64),
};

/**
 * A page whose status line keeps every message, whose dialog answers `answer`
 * and whose store of the author's last change does `store`.
 */
function page(
  status: UpdateStatus | null = null,
  answer = true,
  store: () => Promise<void> = async () => {},
) {
  const state = {
    status,
    messages: [] as string[],
    questions: [] as string[],
    stored: 0,
  };
  const screen: UpdateScreenState = {
    status: () => state.status,
    setStatus: (next) => {
      state.status = next;
    },
    setMessage: (message) => state.messages.push(message),
    confirm: (question) => {
      state.questions.push(question);
      return answer;
    },
    storeAll: async () => {
      await store();
      state.stored += 1;
    },
  };
  return { state, screen };
}

/** Answers each command from `answers`: a value, or an Error to reject with. */
function answering(answers: Record<string, unknown>) {
  invoke.mockImplementation(async (command: string) => {
    const answer = answers[command];
    if (answer instanceof Error) throw answer.message;
    if (answer === undefined) throw `unexpected ${command}`;
    return answer;
  });
}

beforeEach(() => {
  invoke.mockReset();
  desktop.value = true;
});

describe("checkForUpdates", () => {
  it.each([
    {
      name: "an online release newer than the program",
      answers: { check_online_update: offeredOnline },
      message: "发现已签名新版 1.5.0",
      status: offeredOnline,
    },
    {
      name: "nothing newer online",
      answers: { check_online_update: latestOnline },
      message: "当前已是最新版 1.4.5",
      status: latestOnline,
    },
    {
      name: "no online update, a newer local installer",
      answers: { check_online_update: unconfigured, check_local_update: localOffer },
      message: "发现本地验收更新 1.6.0",
      status: { ...localOffer, source: "local", configured: false },
    },
    {
      name: "no online update, a local installer that is not newer",
      answers: {
        check_online_update: unconfigured,
        check_local_update: { ...localOffer, latestVersion: "1.4.5", available: false },
      },
      message: "当前已是最新版 1.4.5",
      status: {
        ...localOffer,
        latestVersion: "1.4.5",
        available: false,
        source: "local",
        configured: false,
      },
    },
    {
      name: "no online update and no local manifest",
      answers: {
        check_online_update: unconfigured,
        check_local_update: new Error("读取本地更新清单失败：No such file or directory"),
      },
      message: "公网安全更新尚未配置；当前版本可继续正常使用。",
      status: unconfigured,
    },
    {
      // A local update was placed, and fails its checks: the author must hear of it.
      name: "no online update, a local installer that does not match its manifest",
      answers: {
        check_online_update: unconfigured,
        check_local_update: new Error(
          `更新安装包 SHA256 不匹配：expected=${"A".repeat(64)} actual=${"B".repeat(64)}`,
        ),
      },
      message: `检查更新失败：更新安装包 SHA256 不匹配：expected=${"A".repeat(64)} actual=${"B".repeat(64)}`,
      status: unconfigured,
    },
    {
      name: "no online update, a local manifest that is no manifest",
      answers: {
        check_online_update: unconfigured,
        check_local_update: new Error("本地更新清单格式错误：missing field `installer`"),
      },
      message: "检查更新失败：本地更新清单格式错误：missing field `installer`",
      status: unconfigured,
    },
  ])("$name", async ({ answers, message, status }) => {
    answering(answers);
    const { state, screen } = page();
    await checkForUpdates(screen);
    expect(state.messages).toEqual(["正在检查安全更新……", message]);
    expect(state.status).toEqual(status);
    // The local update is consulted only while the online update is not configured.
    expect(invoke.mock.calls.map(([command]) => command)).toEqual(Object.keys(answers));
  });

  it.each([
    [
      "no network",
      "检查公网更新失败：Could not connect to server",
      "检查公网更新失败：无法连接到服务器",
    ],
    [
      "an offered release with a faulty integrity block",
      "官方更新清单缺少 SHA256",
      "官方更新清单缺少 SHA256",
    ],
  ])(
    "a failed online check (%s) keeps the last status and skips the local update",
    async (_, error, shown) => {
      answering({ check_online_update: new Error(error) });
      for (const before of [null, latestOnline]) {
        const { state, screen } = page(before);
        await checkForUpdates(screen);
        expect(state.messages.at(-1)).toBe(`检查更新失败：${shown}`);
        expect(state.status).toBe(before);
      }
      const commands = invoke.mock.calls.map(([command]) => command);
      expect(commands.filter((command) => command !== "write_diagnostic_log")).toEqual([
        "check_online_update",
        "check_online_update",
      ]);
      // A cause shown in other words is kept as it came in the diagnostic log.
      const logged = invoke.mock.calls.filter(([command]) => command === "write_diagnostic_log");
      expect(logged.map(([, args]) => args.message)).toEqual(
        shown === error
          ? []
          : [
              `Shown to the author in plain words: ${error}`,
              `Shown to the author in plain words: ${error}`,
            ],
      );
    },
  );

  it("does nothing outside the desktop build", async () => {
    desktop.value = false;
    const { state, screen } = page();
    await checkForUpdates(screen);
    expect(invoke).not.toHaveBeenCalled();
    expect(state.messages).toEqual([]);
  });
});

describe("installUpdate", () => {
  it("installs the online release the author accepted, after the signed-update question", async () => {
    answering({ install_online_update: null });
    const { state, screen } = page(offeredOnline);
    await installUpdate(screen);
    expect(state.questions).toEqual([
      "即将安全升级到 1.5.0。\n\nInkmeadow 会先验证官方更新签名，再核对 SHA256 与文件大小，并创建数据库快照和用于回滚的程序副本；验证全部通过后才启动覆盖升级。\n\n是否继续？",
    ]);
    expect(invoke.mock.calls).toEqual([["install_online_update", { expectedVersion: "1.5.0" }]]);
    expect(state.messages).toEqual(["正在下载并验证官方签名、SHA256 与文件大小……"]);
  });

  it("opens the verified local installer after the local question", async () => {
    answering({ open_local_update_installer: null });
    const { state, screen } = page({ ...localOffer, source: "local", configured: false });
    await installUpdate(screen);
    expect(state.questions).toEqual([
      "即将升级到 1.6.0。\n\n升级前会重新校验本地安装包 SHA256，并创建数据库快照和用于回滚的程序副本。\n\n是否继续？",
    ]);
    expect(invoke.mock.calls).toEqual([
      ["open_local_update_installer", { installerPath: localOffer.installerPath }],
    ]);
  });

  it.each([
    ["online", offeredOnline, "install_online_update"],
    [
      "local",
      { ...localOffer, source: "local", configured: false } as UpdateStatus,
      "open_local_update_installer",
    ],
  ])(
    "stores the author's last change before the %s install, and starts none when it cannot",
    async (_, status, command) => {
      answering({ [command]: null });
      const stored = page(status);
      invoke.mockImplementation(async () => {
        // The program ends with the command: the change must be stored by then.
        expect(stored.state.stored).toBe(1);
        return null;
      });
      await installUpdate(stored.screen);
      expect(invoke.mock.calls.map(([name]) => name)).toEqual([command]);

      invoke.mockReset();
      const failed = page(status, true, () => Promise.reject(new Error("磁盘已满")));
      await installUpdate(failed.screen);
      expect(invoke).not.toHaveBeenCalled();
      expect(failed.state.messages.at(-1)).toBe("升级失败：磁盘已满");
      expect(failed.state.status).toBe(status);
    },
  );

  it.each([
    ["online", offeredOnline, "公网更新版本已变化：expected=1.5.0 actual=1.5.1"],
    [
      "local",
      { ...localOffer, source: "local", configured: false } as UpdateStatus,
      "拒绝打开未经过当前更新清单验证的安装包",
    ],
  ])(
    "a failed %s install shows why and keeps the status for another try",
    async (_, status, error) => {
      invoke.mockRejectedValue(error);
      const { state, screen } = page(status);
      await installUpdate(screen);
      expect(state.messages.at(-1)).toBe(`升级失败：${error}`);
      expect(state.status).toBe(status);
    },
  );

  it.each([
    ["no check yet", null, true],
    ["nothing available", latestOnline, true],
    ["the author declines", offeredOnline, false],
    [
      "the author declines the local update",
      { ...localOffer, source: "local", configured: false } as UpdateStatus,
      false,
    ],
  ])("calls nothing when %s", async (_, status, answer) => {
    const { state, screen } = page(status, answer);
    await installUpdate(screen);
    expect(invoke).not.toHaveBeenCalled();
    expect(state.messages).toEqual([]);
    expect(state.stored).toBe(0);
  });
});

describe("a long version from a broken manifest", () => {
  // Surrogate pairs at the cut: it falls between characters.
  const version = "1.6.0-" + "𠮷".repeat(5000);
  const shown = "1.6.0-" + "𠮷".repeat(58) + "…";

  it("is shown cut in the messages and the question, and installed whole", async () => {
    answering({
      check_online_update: unconfigured,
      check_local_update: { ...localOffer, latestVersion: version, currentVersion: version },
    });
    const local = page();
    await checkForUpdates(local.screen);
    expect(local.state.messages).toEqual(["正在检查安全更新……", `发现本地验收更新 ${shown}`]);
    answering({
      check_online_update: unconfigured,
      check_local_update: { ...localOffer, available: false, currentVersion: version },
    });
    await checkForUpdates(local.screen);
    expect(local.state.messages.at(-1)).toBe(`当前已是最新版 ${shown}`);

    invoke.mockReset();
    answering({ install_online_update: null });
    const online = page({ ...offeredOnline, latestVersion: version });
    await installUpdate(online.screen);
    expect(online.state.questions[0].split("\n\n")[0]).toBe(`即将安全升级到 ${shown}。`);
    expect(invoke.mock.calls).toEqual([["install_online_update", { expectedVersion: version }]]);
  });
});
