import { describe, expect, it } from "vitest";
import { deepFreeze } from "./testing/deepFreeze";
import { defaultProviders, normalizeProvider, providerLabel } from "./providers";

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

describe("providerLabel", () => {
  it.each([
    ["a model", { name: "DeepSeek", model: "deepseek-chat" }, "DeepSeek · deepseek-chat"],
    [
      "an empty model",
      { name: "本地 OpenAI 兼容模型", model: "" },
      "本地 OpenAI 兼容模型 · 未设置模型",
    ],
    ["a model of blanks", { name: "本地", model: "  " }, "本地 · 未设置模型"],
    ["no model in a stored record", { name: "旧记录" }, "旧记录 · 未设置模型"],
  ])("names a provider with %s", (_, provider, label) => {
    expect(providerLabel(provider as { name: string; model: string })).toBe(label);
  });
});
