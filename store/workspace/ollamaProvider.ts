// The studio console's one-click local model endpoint.

import type { Provider } from "../../gateway/providers";
import { newId } from "./constants";
import type { Workspace } from "./types";

export const ollamaAlreadyConfiguredMessage = "Ollama 本地模型已经配置。";
export const ollamaAddedMessage =
  "已添加 Ollama：安装 Ollama 并运行 ollama pull qwen3:8b 即可使用。";

/**
 * The studio console's one-click local provider. Adds an Ollama endpoint on
 * localhost:11434 and makes it active, unless one is configured already (the
 * workspace is then returned itself). The message is for the status line.
 */
export function addOllamaProvider(workspace: Workspace): { workspace: Workspace; message: string } {
  if (
    workspace.aiProviders.some((provider) =>
      String(provider.baseUrl ?? "").includes("localhost:11434"),
    )
  ) {
    return { workspace, message: ollamaAlreadyConfiguredMessage };
  }
  const provider: Provider = {
    id: newId(),
    name: "Ollama 本地模型",
    baseUrl: "http://localhost:11434/v1",
    model: "qwen3:8b",
    temperature: 0.75,
    maxTokens: 8192,
    requiresApiKey: false,
    protocol: "openai",
    inputPricePerMillion: 0,
    outputPricePerMillion: 0,
  };
  return {
    workspace: {
      ...workspace,
      aiProviders: [...workspace.aiProviders, provider],
      activeProviderId: provider.id,
    },
    message: ollamaAddedMessage,
  };
}
