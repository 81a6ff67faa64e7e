import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { DesktopIpc } from "../frame/desktop";
import { offeredRelease } from "./testing/offeredRelease";

/**
 * The desktop shell: each command waits until the test answers it with
 * `answer(cmd, value)` (an Error rejects with its message).
 */
function installShell() {
  const sent: string[] = [];
  const waiting = new Map<string, (answer: unknown) => void>();
  const ipc: DesktopIpc = {
    async invoke(cmd) {
      sent.push(cmd);
      const answer = await new Promise((resolve) => waiting.set(cmd, resolve));
      return answer instanceof Error ? { err: answer.message } : { ok: answer };
    },
    registerChannel() {},
    unregisterChannel() {},
  };
  window.__INKMEADOW_IPC__ = ipc;
  const answer = async (cmd: string, value: unknown) => {
    await waitFor(() => expect(waiting.has(cmd)).toBe(true));
    const resolve = waiting.get(cmd)!;
    waiting.delete(cmd);
    resolve(value);
  };
  return { sent, answer };
}

/** The controls of a fresh program: what they remember lives as long as the page's script. */
async function freshControls() {
  vi.resetModules();
  return (await import("./UpdateControls")).UpdateControls;
}

/** Opens the settings page's controls; answers the messages of its status line. */
function openPage(UpdateControls: Awaited<ReturnType<typeof freshControls>>) {
  const messages: string[] = [];
  const view = render(
    <UpdateControls
      setStatus={(message) => messages.push(message)}
      messagesShown
      storeAll={() => Promise.resolve()}
    />,
  );
  return { messages, close: () => view.unmount() };
}

const button = (name: string | RegExp) => screen.getByRole("button", { name });
const disabled = (name: string | RegExp) => button(name).hasAttribute("disabled");

beforeEach(() => {
  window.confirm = vi.fn(() => true);
});

afterEach(() => {
  cleanup();
  delete window.__INKMEADOW_IPC__;
});

describe("UpdateControls", () => {
  it("offers the checked release, starts one command per click, and asks before installing", async () => {
    const shell = installShell();
    const UpdateControls = await freshControls();
    const { messages } = openPage(UpdateControls);
    expect(screen.queryByRole("button", { name: /开始升级/ })).toBeNull();

    const check = button("检查更新");
    fireEvent.click(check);
    fireEvent.click(check);
    expect(check).toHaveProperty("disabled", true);
    await shell.answer("check_online_update", offeredRelease);
    const install = await screen.findByRole("button", { name: "开始升级到 1.5.0" });
    expect(shell.sent).toEqual(["check_online_update"]);
    expect(messages.at(-1)).toBe("发现已签名新版 1.5.0");

    const confirm = vi.fn(() => false);
    window.confirm = confirm;
    fireEvent.click(install);
    await waitFor(() => expect(install).toHaveProperty("disabled", false));
    expect(confirm).toHaveBeenCalledTimes(1);
    expect(shell.sent).toEqual(["check_online_update"]);

    confirm.mockReturnValue(true);
    fireEvent.click(install);
    await shell.answer("install_online_update", null);
    expect(shell.sent).toEqual(["check_online_update", "install_online_update"]);
    // The installer has started and the program is ending: nothing more starts.
    await waitFor(() => expect(disabled("检查更新")).toBe(true));
    expect(disabled("开始升级到 1.5.0")).toBe(true);
  });

  it("keeps a check and an install that outlive the page, and starts none beside them", async () => {
    const shell = installShell();
    const UpdateControls = await freshControls();
    const first = openPage(UpdateControls);
    fireEvent.click(button("检查更新"));
    first.close();
    await shell.answer("check_online_update", offeredRelease);

    // Opened again: the release the check found is offered.
    const second = openPage(UpdateControls);
    await waitFor(() => expect(disabled("开始升级到 1.5.0")).toBe(false));
    expect(second.messages.at(-1)).toBe("发现已签名新版 1.5.0");
    fireEvent.click(button("开始升级到 1.5.0"));
    await waitFor(() => expect(shell.sent.at(-1)).toBe("install_online_update"));
    second.close();

    // Opened while the install runs: it says so, and no second install or check starts.
    const third = openPage(UpdateControls);
    expect(third.messages).toEqual(["正在下载并验证官方签名、SHA256 与文件大小……"]);
    expect(disabled("检查更新")).toBe(true);
    expect(disabled("开始升级到 1.5.0")).toBe(true);
    third.close();

    // The install fails while the page is closed: the page opened next tells why.
    await shell.answer(
      "install_online_update",
      new Error("公网更新已变化或当前已是最新版，请重新检查更新"),
    );
    const fourth = openPage(UpdateControls);
    await waitFor(() =>
      expect(fourth.messages.at(-1)).toBe(
        "升级失败：公网更新已变化或当前已是最新版，请重新检查更新",
      ),
    );
    expect(disabled("检查更新")).toBe(false);
    fourth.close();
    openPage(UpdateControls);
    expect(shell.sent).toEqual(["check_online_update", "install_online_update"]);
  });
});
