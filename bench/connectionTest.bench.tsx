// 测试连接 against a provider that ignores the four characters and the output
// limit asked for and streams 20,000 deltas of four characters, delivered as
// the shell delivers a frame's chunks: many in one call. The page shows the
// answer's last characters as they come; the floor is the same test answered
// in one delta.
// Run with: npx vitest bench --run bench/connectionTest.bench.tsx
// Goal: within a few times the floor.
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { bench, describe } from "vitest";
import type { DesktopIpc } from "../frame/desktop";
import { defaultProviders } from "../gateway/providers";
import { makeChapter } from "../engine/testing/novelFixture";
import { workspaceWith } from "../ui/workbench/testing/workspaceFixture";
import { AiSettingsPage } from "../ui/settings/AiSettingsPage";

const longAnswer = Array.from({ length: 20_000 }, () => "连接成功");
let deltas = longAnswer;

/** A shell whose `generate_text` hands every delta to the page in one go, then answers. */
function installShell() {
  const channels = new Map<string, (data: unknown) => void>();
  const ipc: DesktopIpc = {
    async invoke(cmd, argsJson) {
      const record = JSON.parse(argsJson) as Record<string, unknown>;
      if (cmd === "has_api_key") return { ok: true };
      if (cmd !== "generate_text") return { err: `unknown command ${cmd}` };
      const channelId = String(record.onChunk).replace("__CHANNEL__:", "");
      for (const delta of deltas) channels.get(channelId)?.(delta);
      return {
        ok: { content: "连接成功", promptTokens: 5, completionTokens: 4 },
        sent: { [channelId]: deltas.length },
      };
    },
    registerChannel: (id, deliver) => channels.set(id, deliver),
    unregisterChannel: (id) => channels.delete(id),
  };
  window.__INKMEADOW_IPC__ = ipc;
}

describe("测试连接 with an answer of 20,000 deltas", () => {
  const testConnection = async () => {
    installShell();
    const workspace = workspaceWith([makeChapter(1, { content: "<p>正文</p>" })]);
    render(
      <AiSettingsPage
        providers={defaultProviders()}
        activeProviderId={defaultProviders()[0].id}
        updateData={() => undefined}
        novel={workspace.novels[0]}
        chapter={workspace.novels[0].chapters[0]}
      />,
    );
    await act(async () => fireEvent.click(screen.getByRole("button", { name: /测试连接/ })));
    const status = screen.getByRole("status").textContent ?? "";
    cleanup();
    delete window.__INKMEADOW_IPC__;
    if (status !== "连接测试成功：连接成功") throw new Error(`the page showed ${status}`);
  };
  bench(
    "floor: the answer in one delta",
    async () => {
      deltas = ["连接成功"];
      await testConnection();
    },
    { iterations: 3 },
  );
  bench(
    "the answer in 20,000 deltas",
    async () => {
      deltas = longAnswer;
      await testConnection();
    },
    { iterations: 3 },
  );
});
