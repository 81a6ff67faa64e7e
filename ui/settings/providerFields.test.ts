import { describe, expect, it } from "vitest";
import { defaultProviders } from "../../gateway/providers";
import {
  maxTokensFrom,
  priceFrom,
  removeProvider,
  temperatureFrom,
  withPromptVersion,
} from "./providerFields";

describe("field conversions", () => {
  it.each([
    [temperatureFrom, "5", 2],
    [temperatureFrom, "", 0],
    [temperatureFrom, "abc", 0],
    [temperatureFrom, "-1", 0],
    [temperatureFrom, "0.4", 0.4],
    [maxTokensFrom, "50", 128],
    [maxTokensFrom, "99999", 32768],
    [maxTokensFrom, "", 128],
    [maxTokensFrom, "0", 128],
    [maxTokensFrom, "x", 128],
    [maxTokensFrom, "2048.6", 2049],
    [priceFrom, "-2", 0],
    [priceFrom, "", 0],
    [priceFrom, "1.5", 1.5],
  ])("%o(%s) stores %s", (convert, text, stored) => {
    expect(convert(text)).toBe(stored);
  });
});

describe("prompt versions", () => {
  it("keeps 20, newest first, and labels the next by the stored count", () => {
    let provider = { ...defaultProviders()[0], systemPromptSuffix: "提示" };
    for (let i = 1; i <= 21; i += 1) {
      provider = {
        ...(withPromptVersion(provider, `v${i}`, "t") ?? provider),
        systemPromptSuffix: `提示${i}`,
      };
    }
    expect(provider.promptHistory).toHaveLength(20);
    expect(provider.promptHistory?.[0]).toMatchObject({ id: "v21", label: "版本 21" });
    expect(provider.promptHistory?.[19].id).toBe("v2");
    expect(withPromptVersion({ ...provider, systemPromptSuffix: "  " }, "x", "t")).toBeNull();
  });
});

describe("removeProvider", () => {
  it("keeps another active provider active and selects the first other one", () => {
    const providers = defaultProviders();
    expect(removeProvider(providers, "local", "openai")).toMatchObject({
      activeProviderId: "local",
      selectedId: "deepseek",
    });
    expect(removeProvider(providers.slice(0, 1), "deepseek", "deepseek")).toMatchObject({
      providers: [],
      activeProviderId: null,
      selectedId: "",
    });
  });
});
