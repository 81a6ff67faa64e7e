import { describe, expect, it } from "vitest";
import { deepFreeze } from "../../gateway/testing/deepFreeze";
import { defaultProviders } from "../../gateway/providers";
import { addOllamaProvider } from "./ollamaProvider";
import { workspace } from "./testing/fixtures";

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
