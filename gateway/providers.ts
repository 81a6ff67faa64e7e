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
