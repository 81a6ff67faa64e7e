// The wrapper through which the writing engine and the studio console call
// `generate_text` with a provider's settings.

import { Channel, invoke } from "../frame/ipc";
import { isDesktopShell } from "../frame/desktop";
import { assertAiCallAllowed } from "./aiGate";
import type { GenerateTextRequest, GenerateTextResult } from "./generateText";
import type { Provider } from "./providers";
import { withoutLeadingThink } from "./thinkBlock";

export const desktopOnlyMessage = "真实 AI 调用仅在桌面应用中可用";

/**
 * Sends one request and answers the whole text with its token counts, without
 * a thinking model's think block at its start (every caller reads the answer
 * itself, a JSON one included). Text deltas go to `onChunk` as they stream in
 * (dropped when it is absent). A refusal of the back-end is passed on
 * unchanged: the rejection is the command's error text itself.
 */
export async function callModel(
  provider: Provider,
  taskId: string,
  systemPrompt: string,
  userPrompt: string,
  onChunk?: (delta: string) => void,
  maxTokens: number = provider.maxTokens,
): Promise<GenerateTextResult> {
  assertAiCallAllowed();
  if (!isDesktopShell()) throw new Error(desktopOnlyMessage);
  const channel = new Channel<string>((delta) => onChunk?.(delta));
  const request: GenerateTextRequest = {
    providerId: provider.id,
    baseUrl: provider.baseUrl,
    model: provider.model,
    systemPrompt,
    userPrompt,
    temperature: provider.temperature,
    maxTokens,
    apiKeyRequired: provider.requiresApiKey,
    protocol: provider.protocol ?? "openai",
  };
  const result = await invoke<GenerateTextResult>("generate_text", {
    taskId,
    onChunk: channel,
    request,
  });
  return { ...result, content: withoutLeadingThink(result.content) };
}
