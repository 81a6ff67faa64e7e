// The two records that cross the page/back-end boundary for every model call.

/** The `request` argument of `generate_text`; every field is required. */
export interface GenerateTextRequest {
  providerId: string;
  baseUrl: string;
  model: string;
  systemPrompt: string;
  userPrompt: string;
  temperature: number;
  maxTokens: number;
  apiKeyRequired: boolean;
  protocol: string;
}

/** The answer of `generate_text`; a count the provider did not report is null. */
export interface GenerateTextResult {
  content: string;
  promptTokens: number | null;
  completionTokens: number | null;
}
