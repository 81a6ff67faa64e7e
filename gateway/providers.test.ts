import { describe, expect, it } from "vitest";
import { deepFreeze } from "../store/workspace/testing/deepFreeze";
import { workspace } from "../store/workspace/testing/fixtures";
import { addOllamaProvider, defaultProviders, normalizeProvider } from "./providers";

describe("provider presets", () => {
  it("three presets in order, new records on every call", () => {
    const presets = defaultProviders();
    expect(
      presets.map((provider) => [
        provider.id,
        provider.name,
        provider.model,
        provider.requiresApiKey,
      ]),
    ).toEqual([
      ["deepseek", "DeepSeek", "deepseek-chat", true],
      ["openai", "OpenAI", "gpt-4.1", true],
      ["local", "本地 OpenAI 兼容模型", "", false],
    ]);
    for (const provider of presets) {
      expect(Object.keys(provider)).toEqual([
        "id",
        "name",
        "baseUrl",
        "model",
        "temperature",
        "maxTokens",
        "requiresApiKey",
        "inputPricePerMillion",
        "outputPricePerMillion",
        "protocol",
      ]);
      expect(provider).toMatchObject({
        temperature: 0.75,
        maxTokens: 4096,
        inputPricePerMillion: 0,
        outputPricePerMillion: 0,
        protocol: "openai",
      });
      expect(provider.baseUrl).toMatch(/\/v1$/);
    }
    expect(presets[2].baseUrl).toBe("http://127.0.0.1:11434/v1");
    expect(presets[0].baseUrl.startsWith("https://")).toBe(true);
    expect(defaultProviders()[0]).not.toBe(presets[0]);
  });

  it("normalizeProvider returns a complete provider itself", () => {
    const provider = deepFreeze(defaultProviders()[0]);
    expect(normalizeProvider(provider)).toBe(provider);
  });
});

describe("addOllamaProvider", () => {
  it("adds the localhost endpoint once and makes it active, even beside the 127.0.0.1 preset", () => {
    const start = deepFreeze(
      workspace([], { aiProviders: defaultProviders(), activeProviderId: "deepseek" }),
    );
    const first = addOllamaProvider(start);
    expect(first.message).toBe("已添加 Ollama：安装 Ollama 并运行 ollama pull qwen3:8b 即可使用。");
    const added = first.workspace.aiProviders[3];
    expect(added).toMatchObject({
      name: "Ollama 本地模型",
      baseUrl: "http://localhost:11434/v1",
      model: "qwen3:8b",
      maxTokens: 8192,
      requiresApiKey: false,
    });
    expect(first.workspace.activeProviderId).toBe(added.id);

    const second = addOllamaProvider(deepFreeze(first.workspace));
    expect(second.message).toBe("Ollama 本地模型已经配置。");
    expect(second.workspace).toBe(first.workspace);
  });
});
