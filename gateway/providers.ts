// Model endpoints as the page keeps them in the workspace document, and the
// built-in presets a new workspace starts with.

/** A saved version of a provider's model-specific prompt. */
export interface PromptVersion {
  id: string;
  createdAt: string;
  /** "版本 " followed by the number of versions before it plus one. */
  label: string;
  content: string;
}

export type ProviderProtocol = "openai" | "anthropic" | "gemini";

/** A configured model endpoint; its API key lives in the credential store only. */
export interface Provider {
  id: string;
  name: string;
  baseUrl: string;
  model: string;
  temperature: number;
  maxTokens: number;
  requiresApiKey: boolean;
  inputPricePerMillion?: number;
  outputPricePerMillion?: number;
  /** Absent means "openai". */
  protocol?: ProviderProtocol;
  systemPromptSuffix?: string;
  /** Newest first, at most 20. */
  promptHistory?: PromptVersion[];
}

/** How a record names a provider that the workspace no longer has. */
export const unknownProviderName = "未知模型";

/**
 * "{name} · {model}", the provider as lists and messages name it; a blank
 * model (or none, in a record another version stored) reads "未设置模型".
 */
export function providerLabel(provider: Pick<Provider, "name" | "model">): string {
  return `${provider.name} · ${providerModelText(provider)}`;
}

/** The model part of providerLabel. */
export function providerModelText(provider: Pick<Provider, "model">): string {
  const model = typeof provider.model === "string" ? provider.model.trim() : "";
  return model || "未设置模型";
}

/** The three built-in presets, as new records on every call; "deepseek" comes first. */
export function defaultProviders(): Provider[] {
  // Keys in the order of the stored record's fields.
  const preset = (
    id: string,
    name: string,
    baseUrl: string,
    model: string,
    requiresApiKey: boolean,
  ): Provider => ({
    id,
    name,
    baseUrl,
    model,
    temperature: 0.75,
    maxTokens: 4096,
    requiresApiKey,
    inputPricePerMillion: 0,
    outputPricePerMillion: 0,
    protocol: "openai",
  });
  return [
    preset("deepseek", "DeepSeek", "https://api.deepseek.com/v1", "deepseek-chat", true),
    preset("openai", "OpenAI", "https://api.openai.com/v1", "gpt-4.1", true),
    preset("local", "本地 OpenAI 兼容模型", "http://127.0.0.1:11434/v1", "", false),
  ];
}

const loopbackBaseUrl = /^https?:\/\/(localhost|127\.0\.0\.1)/i;

const protocols: readonly unknown[] = [
  "openai",
  "anthropic",
  "gemini",
] satisfies ProviderProtocol[];

/** An output limit within the settings page's range, in whole tokens. */
export function wholeMaxTokens(value: number): number {
  return Math.round(Math.min(32768, Math.max(128, value)));
}

/** What `generate_text` takes as an output limit: a whole number that fits 32 bits. */
const isWholeCount = (value: number) =>
  Number.isInteger(value) && value >= 0 && value <= 0xffffffff;

/**
 * Fills the two defaults of a stored provider (its `maxTokens` a number): the
 * protocol, and whether a key is needed (not for an endpoint on this machine).
 * A value of another type counts as absent, as `generate_text` would refuse it;
 * so would an output limit that is no whole count, which is brought into the
 * settings page's range. Returns the input itself when all is sound.
 */
export function normalizeProvider(provider: Provider): Provider {
  const protocol = protocols.includes(provider.protocol) ? provider.protocol : "openai";
  const requiresApiKey =
    typeof provider.requiresApiKey === "boolean"
      ? provider.requiresApiKey
      : !loopbackBaseUrl.test(String(provider.baseUrl ?? ""));
  const maxTokens = isWholeCount(provider.maxTokens)
    ? provider.maxTokens
    : wholeMaxTokens(provider.maxTokens);
  if (
    protocol === provider.protocol &&
    requiresApiKey === provider.requiresApiKey &&
    maxTokens === provider.maxTokens
  ) {
    return provider;
  }
  return { ...provider, protocol, requiresApiKey, maxTokens };
}
