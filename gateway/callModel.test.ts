import { afterEach, describe, expect, it } from "vitest";
import { pendingPreviewBlockMessage, registerAiCallBlocker } from "./aiGate";
import { callModel } from "./callModel";
import { defaultProviders, type Provider } from "./providers";
import { installFakeShell, removeFakeShell } from "./testing/fakeShell";

const provider: Provider = { ...defaultProviders()[0], temperature: 0.3, maxTokens: 2048 };
const answer = { content: "雾港的夜", promptTokens: 12, completionTokens: 4 };
let removeBlocker: () => void = () => {};

afterEach(() => {
  removeBlocker();
  removeFakeShell();
});

describe("callModel", () => {
  it("sends one generate_text with the provider's settings and streams deltas in order", async () => {
    const shell = installFakeShell({ chunks: ["雾港", "的夜"], ok: answer });
    const deltas: string[] = [];
    const result = await callModel(provider, "task-1", "系统", "用户", (delta) =>
      deltas.push(delta),
    );
    expect(result).toEqual(answer);
    expect(deltas).toEqual(["雾港", "的夜"]);
    expect(shell.sent).toHaveLength(1);
    expect(shell.sent[0].cmd).toBe("generate_text");
    expect(shell.sent[0].args).toMatchObject({
      taskId: "task-1",
      request: {
        providerId: "deepseek",
        baseUrl: provider.baseUrl,
        model: "deepseek-chat",
        systemPrompt: "系统",
        userPrompt: "用户",
        temperature: 0.3,
        maxTokens: 2048,
        apiKeyRequired: true,
        protocol: "openai",
      },
    });
    expect(shell.openChannels.size).toBe(0);
  });

  it("takes an explicit maxTokens, sends an absent protocol as openai and works without onChunk", async () => {
    const shell = installFakeShell({ chunks: ["x"], ok: answer });
    const { protocol: _dropped, ...withoutProtocol } = provider;
    void _dropped;
    await expect(callModel(withoutProtocol, "t", "s", "u", undefined, 9000)).resolves.toEqual(
      answer,
    );
    expect(shell.sent[0].args.request).toMatchObject({ maxTokens: 9000, protocol: "openai" });
  });

  it("answers without a think block at the start, which a JSON reader would take for the answer", async () => {
    installFakeShell({
      ok: { ...answer, content: '<think>先想想 {"draft": 1}</think>\n{"summary": "雾港"}' },
    });
    const result = await callModel(provider, "t", "s", "u");
    expect(result.content).toBe('{"summary": "雾港"}');
  });

  it("passes the command's error text on unchanged", async () => {
    installFakeShell({ err: "请先填写模型名称" });
    await expect(callModel(provider, "t", "s", "u")).rejects.toBe("请先填写模型名称");
  });

  it("refuses while a preview is pending without sending anything, and goes through once it is resolved", async () => {
    const shell = installFakeShell({ ok: answer });
    let pending = true;
    removeBlocker = registerAiCallBlocker(() => (pending ? pendingPreviewBlockMessage : null));
    await expect(callModel(provider, "t", "s", "u")).rejects.toThrow(pendingPreviewBlockMessage);
    expect(shell.sent).toHaveLength(0);
    pending = false;
    await expect(callModel(provider, "t", "s", "u")).resolves.toEqual(answer);
    expect(shell.sent).toHaveLength(1);
  });

  it("refuses in a plain browser, after the gate", async () => {
    await expect(callModel(provider, "t", "s", "u")).rejects.toThrow(
      "真实 AI 调用仅在桌面应用中可用",
    );
    removeBlocker = registerAiCallBlocker(() => pendingPreviewBlockMessage);
    await expect(callModel(provider, "t", "s", "u")).rejects.toThrow(pendingPreviewBlockMessage);
  });
});
