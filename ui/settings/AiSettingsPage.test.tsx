import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import type { DesktopIpc } from "../../frame/desktop";
import { defaultProviders, type Provider } from "../../gateway/providers";
import { registerAiCallBlocker, pendingPreviewBlockMessage } from "../../gateway/aiGate";
import type { Workspace } from "../../store/workspace/types";
import { workspaceWith } from "../workbench/testing/workspaceFixture";
import { makeChapter } from "../../engine/testing/novelFixture";
import { AiSettingsPage } from "./AiSettingsPage";

interface Sent {
  cmd: string;
  args: Record<string, unknown>;
}

/**
 * The desktop shell with a key store and a model behind `generate_text`: the
 * model answers in chunks, and refuses a request without a model name with
 * the back-end's text.
 */
function installShell(options: { keys?: string[]; reply?: string[]; hasKeyError?: string } = {}) {
  const sent: Sent[] = [];
  const keys = new Map((options.keys ?? []).map((id) => [id, "stored"]));
  const channels = new Map<string, (data: unknown) => void>();
  const ipc: DesktopIpc = {
    async invoke(cmd, argsJson) {
      const record = JSON.parse(argsJson) as Record<string, unknown>;
      sent.push({ cmd, args: record });
      const providerId = String(record.providerId ?? "");
      switch (cmd) {
        case "has_api_key":
          if (options.hasKeyError) return { err: options.hasKeyError };
          return { ok: keys.has(providerId) };
        case "save_api_key":
          keys.set(providerId, String(record.apiKey).trim());
          return { ok: null };
        case "delete_api_key":
          keys.delete(providerId);
          return { ok: null };
        case "generate_text": {
          const request = record.request as { model: string };
          const channelId = String(record.onChunk).replace("__CHANNEL__:", "");
          if (request.model.trim() === "")
            return { err: "请先填写模型名称", sent: { [channelId]: 0 } };
          const chunks = options.reply ?? ["连接", "成功"];
          for (const chunk of chunks) channels.get(channelId)?.(chunk);
          return {
            ok: { content: ` ${chunks.join("")} `, promptTokens: 5, completionTokens: 4 },
            sent: { [channelId]: chunks.length },
          };
        }
        default:
          return { err: `unknown command ${cmd}` };
      }
    },
    registerChannel: (id, deliver) => channels.set(id, deliver),
    unregisterChannel: (id) => channels.delete(id),
  };
  window.__INKMEADOW_IPC__ = ipc;
  return { sent, keys };
}

function mount(providers: Provider[] = defaultProviders(), activeProviderId = providers[0].id) {
  const base = workspaceWith([makeChapter(1, { content: "<p>正文</p>" })]);
  const holder: { workspace: Workspace } = {
    workspace: { ...base, aiProviders: providers, activeProviderId },
  };
  function Root() {
    const [workspace, setWorkspace] = useState(holder.workspace);
    holder.workspace = workspace;
    return (
      <AiSettingsPage
        providers={workspace.aiProviders}
        activeProviderId={workspace.activeProviderId}
        updateData={(update) => setWorkspace((current) => update(current))}
        novel={workspace.novels[0]}
        chapter={workspace.novels[0].chapters[0]}
      />
    );
  }
  render(<Root />);
  return holder;
}

const status = () => screen.getByRole("status").textContent;
/** The answer under 测试连接 and 设为当前模型, and whether it reads as a failure. */
const answer = () => {
  const line = document.querySelector(".provider-title + .provider-answer");
  return line && { text: line.textContent, failed: line.classList.contains("failed") };
};

afterEach(() => {
  cleanup();
  delete window.__INKMEADOW_IPC__;
});

describe("AiSettingsPage keys", () => {
  it("saves a key through save_api_key and never puts it into the workspace", async () => {
    const shell = installShell();
    const holder = mount();
    await waitFor(() => expect(shell.sent.some((call) => call.cmd === "has_api_key")).toBe(true));
    expect(screen.getByText("密钥未配置")).toBeTruthy();
    const field = screen.getByPlaceholderText("输入 API 密钥") as HTMLInputElement;
    expect(field.type).toBe("password");
    expect(field.autocomplete).toBe("new-password");
    fireEvent.change(field, { target: { value: " sk-secret-123 " } });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "安全保存" })));
    expect(shell.sent.find((call) => call.cmd === "save_api_key")?.args).toEqual({
      providerId: "deepseek",
      apiKey: " sk-secret-123 ",
      baseUrl: "https://api.deepseek.com/v1",
    });
    expect(status()).toBe("API 密钥已安全保存。");
    expect(screen.getByText("密钥已配置")).toBeTruthy();
    expect(
      (screen.getByPlaceholderText("已保存；输入新密钥可覆盖") as HTMLInputElement).value,
    ).toBe("");
    expect(JSON.stringify(holder.workspace)).not.toContain("sk-secret");
  });

  it("refuses a blank key without calling the store, and deletes a saved one", async () => {
    const shell = installShell({ keys: ["deepseek"] });
    mount();
    await waitFor(() => expect(screen.getByText("密钥已配置")).toBeTruthy());
    fireEvent.change(screen.getByPlaceholderText("已保存；输入新密钥可覆盖"), {
      target: { value: "   " },
    });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "安全保存" })));
    expect(status()).toBe("请输入 API 密钥。");
    expect(shell.sent.some((call) => call.cmd === "save_api_key")).toBe(false);
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "删除" })));
    expect(shell.keys.has("deepseek")).toBe(false);
    expect(status()).toBe("已从系统密钥环删除密钥。");
    expect(screen.getByText("密钥未配置")).toBeTruthy();
  });

  it("drops a key typed but not saved when another provider is chosen", async () => {
    const shell = installShell();
    mount();
    fireEvent.change(screen.getByPlaceholderText("输入 API 密钥"), {
      target: { value: "sk-deepseek-unsaved" },
    });
    fireEvent.click(screen.getByRole("button", { name: /^OpenAI/ }));
    const field = screen.getByLabelText("API 密钥") as HTMLInputElement;
    expect(field.value).toBe("");
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "安全保存" })));
    expect(status()).toBe("请输入 API 密钥。");
    expect(shell.sent.some((call) => call.cmd === "save_api_key")).toBe(false);
  });

  it("reports a failed key-status read with the back-end's text", async () => {
    installShell({ hasKeyError: "无法连接系统密钥服务" });
    mount();
    await waitFor(() => expect(status()).toBe("读取密钥状态失败：无法连接系统密钥服务"));
  });

  it("treats a provider without a key as ready without asking the store", async () => {
    const shell = installShell();
    mount(defaultProviders(), "local");
    await waitFor(() => expect(screen.getByText("密钥已配置")).toBeTruthy());
    expect(shell.sent.some((call) => call.cmd === "has_api_key")).toBe(false);
    expect(screen.queryByText("API 密钥")).toBeNull();
  });

  it("says what only works in the desktop application in a plain browser", async () => {
    mount();
    expect(screen.getByText("密钥未配置")).toBeTruthy();
    fireEvent.change(screen.getByPlaceholderText("输入 API 密钥"), { target: { value: "sk" } });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "安全保存" })));
    expect(status()).toBe("请在安装后的桌面应用中保存 API 密钥。");
    await act(async () => fireEvent.click(screen.getByRole("button", { name: /测试连接/ })));
    expect(status()).toBe("请在桌面应用中测试模型连接。");
  });
});

describe("AiSettingsPage connection test", () => {
  it("sends the minimal prompt and shows the answer", async () => {
    const shell = installShell({ reply: ["连接", "成功"] });
    mount();
    await act(async () => fireEvent.click(screen.getByRole("button", { name: /测试连接/ })));
    await waitFor(() => expect(status()).toBe("连接测试成功：连接成功"));
    expect(answer()).toEqual({ text: "连接测试成功：连接成功", failed: false });
    const call = shell.sent.find((item) => item.cmd === "generate_text");
    expect(call?.args.request).toEqual({
      providerId: "deepseek",
      baseUrl: "https://api.deepseek.com/v1",
      model: "deepseek-chat",
      systemPrompt: "你是连接测试助手。",
      userPrompt: "只回复四个字：连接成功",
      temperature: 0,
      maxTokens: 256,
      apiKeyRequired: true,
      protocol: "openai",
    });
    expect(typeof call?.args.taskId).toBe("string");
  });

  it("shows only the first 120 characters of a long answer", async () => {
    installShell({ reply: ["长".repeat(200)] });
    mount();
    await act(async () => fireEvent.click(screen.getByRole("button", { name: /测试连接/ })));
    await waitFor(() => expect(status()).toBe(`连接测试成功：${"长".repeat(120)}`));
  });

  it("fails a new provider's test with the missing model name", async () => {
    installShell();
    const holder = mount();
    fireEvent.click(screen.getByRole("button", { name: /新增供应商/ }));
    const added = holder.workspace.aiProviders[3];
    expect(added).toMatchObject({
      name: "新模型供应商",
      baseUrl: "https://",
      model: "",
      protocol: "openai",
    });
    expect(holder.workspace.activeProviderId).toBe("deepseek");
    await act(async () => fireEvent.click(screen.getByRole("button", { name: /测试连接/ })));
    await waitFor(() => expect(status()).toBe("连接测试失败：请先填写模型名称"));
    // Beside the button as a failure; choosing another provider clears it.
    expect(answer()).toEqual({ text: "连接测试失败：请先填写模型名称", failed: true });
    fireEvent.click(screen.getByRole("button", { name: /DeepSeek/ }));
    expect(answer()).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: /设为当前模型/ }));
    expect(answer()).toEqual({ text: "已将 DeepSeek 设为章节生成模型。", failed: false });
  });

  it("sends nothing while a preview waits for the author", async () => {
    const shell = installShell();
    const remove = registerAiCallBlocker(() => pendingPreviewBlockMessage);
    try {
      mount();
      await act(async () => fireEvent.click(screen.getByRole("button", { name: /测试连接/ })));
      expect(status()).toBe("请先确认或放弃当前 AI 预览，再发起其他 AI 生成。");
      expect(shell.sent.some((call) => call.cmd === "generate_text")).toBe(false);
    } finally {
      remove();
    }
  });
});

describe("AiSettingsPage answers that come after another provider was chosen", () => {
  /** The shell with every answer held until the test lets it go. */
  function installHeldShell() {
    const held: Array<() => void> = [];
    const ipc: DesktopIpc = {
      invoke(cmd, argsJson) {
        const record = JSON.parse(argsJson) as Record<string, unknown>;
        if (cmd === "has_api_key") return Promise.resolve({ ok: true });
        return new Promise((resolve) => {
          held.push(() => {
            if (cmd !== "generate_text") return resolve({ ok: null });
            const channelId = String(record.onChunk).replace("__CHANNEL__:", "");
            resolve({
              ok: { content: "连接成功", promptTokens: 1, completionTokens: 1 },
              sent: { [channelId]: 0 },
            });
          });
        });
      },
      registerChannel: () => undefined,
      unregisterChannel: () => undefined,
    };
    window.__INKMEADOW_IPC__ = ipc;
    return { release: () => held.splice(0).forEach((go) => go()) };
  }

  it("shows a test's answer beside the provider tested, never beside the one chosen since", async () => {
    const shell = installHeldShell();
    mount();
    await act(async () => fireEvent.click(screen.getByRole("button", { name: /测试连接/ })));
    fireEvent.click(screen.getByRole("button", { name: /^OpenAI/ }));
    await act(async () => shell.release());
    // The status line still says what came last.
    expect(status()).toBe("连接测试成功：连接成功");
    expect(screen.getByRole("heading", { name: "OpenAI" })).toBeTruthy();
    expect(answer()).toBeNull();
  });

  it("keeps the key badge of the provider chosen while a key was deleted", async () => {
    const shell = installHeldShell();
    mount();
    await waitFor(() => expect(screen.getByText("密钥已配置")).toBeTruthy());
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "删除" })));
    // The local provider needs no key: it is ready whatever the store holds.
    fireEvent.click(screen.getByRole("button", { name: /本地 OpenAI 兼容模型/ }));
    expect(screen.getByText("密钥已配置")).toBeTruthy();
    await act(async () => shell.release());
    expect(screen.getByText("密钥已配置")).toBeTruthy();
  });
});

describe("AiSettingsPage providers", () => {
  it("deletes the active provider of three, its key too, and makes the first remaining one active", async () => {
    const shell = installShell();
    const holder = mount();
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "删除供应商" })));
    expect(holder.workspace.aiProviders.map((provider) => provider.id)).toEqual([
      "openai",
      "local",
    ]);
    expect(holder.workspace.activeProviderId).toBe("openai");
    expect(
      shell.sent.some(
        (call) => call.cmd === "delete_api_key" && call.args.providerId === "deepseek",
      ),
    ).toBe(true);
    expect(screen.getByRole("heading", { name: "OpenAI" })).toBeTruthy();
  });

  it("deletes one provider and one key on a double click of 删除供应商", async () => {
    const shell = installShell({ keys: ["deepseek", "openai"] });
    const holder = mount();
    const button = screen.getByRole("button", { name: "删除供应商" });
    // A double click: the second click lands once the next provider is shown.
    await act(async () => fireEvent.click(button, { detail: 1 }));
    await act(async () => fireEvent.click(button, { detail: 2 }));
    expect(holder.workspace.aiProviders.map((provider) => provider.id)).toEqual([
      "openai",
      "local",
    ]);
    expect(shell.sent.filter((call) => call.cmd === "delete_api_key")).toEqual([
      { cmd: "delete_api_key", args: { providerId: "deepseek" } },
    ]);
    expect([...shell.keys.keys()]).toEqual(["openai"]);
  });

  it("adds one provider on a double click of 新增供应商", async () => {
    installShell();
    const holder = mount();
    const button = screen.getByRole("button", { name: /新增供应商/ });
    await act(async () => fireEvent.click(button, { detail: 1 }));
    await act(async () => fireEvent.click(button, { detail: 2 }));
    expect(holder.workspace.aiProviders.map((provider) => provider.name)).toEqual([
      "DeepSeek",
      "OpenAI",
      expect.any(String),
      "新模型供应商",
    ]);
  });

  it("disables deleting the last provider", () => {
    mount([defaultProviders()[0]]);
    expect((screen.getByRole("button", { name: "删除供应商" }) as HTMLButtonElement).disabled).toBe(
      true,
    );
  });

  it("stores field texts as clamped numbers", () => {
    const holder = mount();
    const field = (label: string) => screen.getByLabelText(label);
    fireEvent.change(field("温度（0–2）"), { target: { value: "5" } });
    fireEvent.change(field("最大输出 Tokens"), { target: { value: "99999" } });
    fireEvent.change(field("输入价格（元 / 百万 Tokens）"), { target: { value: "-3" } });
    expect(holder.workspace.aiProviders[0]).toMatchObject({
      temperature: 2,
      maxTokens: 32768,
      inputPricePerMillion: 0,
    });
    // Digits typed by an input method in full width are the same number: read
    // as no number, 4096 tokens became 128 and cut every answer short.
    fireEvent.change(field("温度（0–2）"), { target: { value: "０．７" } });
    fireEvent.change(field("最大输出 Tokens"), { target: { value: "４０９６" } });
    fireEvent.change(field("输入价格（元 / 百万 Tokens）"), { target: { value: "１２" } });
    expect(holder.workspace.aiProviders[0]).toMatchObject({
      temperature: 0.7,
      maxTokens: 4096,
      inputPricePerMillion: 12,
    });
  });

  it("saves prompt versions, newest first, and restores one into the prompt", () => {
    const holder = mount();
    const prompt = screen.getByLabelText("当前模型专用提示词");
    fireEvent.click(screen.getByRole("button", { name: /保存提示词版本/ }));
    expect(status()).toBe("请先填写模型专用提示词，再保存版本。");
    fireEvent.change(prompt, { target: { value: "  第一版  " } });
    fireEvent.click(screen.getByRole("button", { name: /保存提示词版本/ }));
    fireEvent.change(prompt, { target: { value: "第二版" } });
    fireEvent.click(screen.getByRole("button", { name: /保存提示词版本/ }));
    expect(
      holder.workspace.aiProviders[0].promptHistory?.map((item) => [item.label, item.content]),
    ).toEqual([
      ["版本 2", "第二版"],
      ["版本 1", "第一版"],
    ]);
    fireEvent.click(screen.getByRole("button", { name: "恢复版本 1" }));
    expect(holder.workspace.aiProviders[0].systemPromptSuffix).toBe("第一版");
    expect(holder.workspace.aiProviders[0].promptHistory).toHaveLength(2);
  });
});
