import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { DesktopIpc } from "../frame/desktop";
import { UpdateControls } from "./UpdateControls";

const offered = {
  source: "online",
  configured: true,
  currentVersion: "1.4.5",
  latestVersion: "1.5.0",
  available: true,
  sha256: "A".repeat(64),
  size: 10,
  notes: null,
};

/** The desktop shell answering each command from `answers`; a check waits for `release`. */
function installShell(answers: Record<string, unknown>) {
  const sent: string[] = [];
  let release = () => {};
  const gate = new Promise<void>((resolve) => (release = resolve));
  const ipc: DesktopIpc = {
    async invoke(cmd) {
      sent.push(cmd);
      if (cmd === "check_online_update") await gate;
      return { ok: answers[cmd] };
    },
    registerChannel() {},
    unregisterChannel() {},
  };
  window.__INKMEADOW_IPC__ = ipc;
  return { sent, release };
}

afterEach(() => {
  cleanup();
  delete window.__INKMEADOW_IPC__;
});

describe("UpdateControls", () => {
  it("offers the checked release, starts one command per click, and asks before installing", async () => {
    const shell = installShell({ check_online_update: offered, install_online_update: null });
    const messages: string[] = [];
    render(
      <UpdateControls
        setStatus={(message) => messages.push(message)}
        storeAll={() => Promise.resolve()}
      />,
    );
    expect(screen.queryByRole("button", { name: /开始升级/ })).toBeNull();

    const check = screen.getByRole("button", { name: "检查更新" });
    fireEvent.click(check);
    fireEvent.click(check);
    expect(check).toHaveProperty("disabled", true);
    shell.release();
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
    await waitFor(() =>
      expect(shell.sent).toEqual(["check_online_update", "install_online_update"]),
    );
  });
});
