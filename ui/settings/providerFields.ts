// How the AI settings page turns field texts into provider values, and its
// whole-list operations on providers. Every function is pure.
import { wholeMaxTokens } from "../../gateway/providers";
import type { PromptVersion, Provider, ProviderProtocol } from "../../gateway/providers";

function numberOr(text: string, fallback: number): number {
  const value = Number(text);
  return text.trim() === "" || !Number.isFinite(value) ? fallback : value;
}

/** 0..2; an empty or non-numeric text gives 0. */
export function temperatureFrom(text: string): number {
  return Math.min(2, Math.max(0, numberOr(text, 0)));
}

/**
 * 128..32768 in whole tokens; an empty, non-numeric or zero text gives 128.
 * A fraction is rounded, because the back-end accepts whole numbers only and
 * a stored fraction would make every later call of the provider fail.
 */
export function maxTokensFrom(text: string): number {
  const value = numberOr(text, 0);
  return value === 0 ? 128 : wholeMaxTokens(value);
}

/** At least 0; an empty or non-numeric text gives 0. */
export function priceFrom(text: string): number {
  return Math.max(0, numberOr(text, 0));
}

export const protocolNames: Record<ProviderProtocol, string> = {
  openai: "OpenAI 兼容",
  anthropic: "Anthropic Messages",
  gemini: "Google Gemini",
};

export const protocolOptions: Array<[ProviderProtocol, string]> = [
  ["openai", "OpenAI 兼容（DeepSeek、通义、StepFun、本地模型等）"],
  ["anthropic", "Anthropic Messages（Claude）"],
  ["gemini", "Google Gemini"],
];

export function newProvider(id: string): Provider {
  return {
    id,
    name: "新模型供应商",
    baseUrl: "https://",
    model: "",
    temperature: 0.75,
    maxTokens: 4096,
    requiresApiKey: true,
    protocol: "openai",
  };
}

export const promptHistoryCap = 20;

/** The provider with its trimmed prompt suffix saved first in its history; null when the suffix is blank. */
export function withPromptVersion(provider: Provider, id: string, time: string): Provider | null {
  const content = (provider.systemPromptSuffix ?? "").trim();
  if (content === "") return null;
  const history = provider.promptHistory ?? [];
  const version: PromptVersion = {
    id,
    createdAt: time,
    label: `版本 ${history.length + 1}`,
    content,
  };
  return { ...provider, promptHistory: [version, ...history].slice(0, promptHistoryCap) };
}

/**
 * The list without the provider, the active id afterwards and the provider to
 * select: the first other provider takes over when the deleted one was active.
 */
export function removeProvider(
  providers: readonly Provider[],
  activeProviderId: string | null,
  id: string,
): { providers: Provider[]; activeProviderId: string | null; selectedId: string } {
  const replacement = providers.find((provider) => provider.id !== id) ?? null;
  return {
    providers: providers.filter((provider) => provider.id !== id),
    activeProviderId: activeProviderId === id ? (replacement?.id ?? null) : activeProviderId,
    selectedId: replacement?.id ?? "",
  };
}
