import { describe, expect, it } from "vitest";
import { defaultAgentSkills } from "./builtinSkills";
import { defaultPreferences } from "./defaults";
import { parseWorkspaceBackup } from "./backup";

describe("parseWorkspaceBackup", () => {
  it.each(["[]", "{}", "null", "3", '"text"', '{"novels":{}}'])(
    "refuses %s as no workspace",
    (text) => {
      expect(() => parseWorkspaceBackup(text)).toThrow("Invalid workspace backup");
    },
  );

  it("passes the parser's own error on for text that is not JSON", () => {
    expect(() => parseWorkspaceBackup("{novels:")).toThrow(SyntaxError);
  });

  it("reads an empty library as a complete document", () => {
    const workspace = parseWorkspaceBackup('{"novels":[]}');
    expect(workspace).toMatchObject({
      novels: [],
      activeNovelId: null,
      activeChapterId: null,
      activeProviderId: "deepseek",
      generationTasks: [],
      agentSessions: [],
      activeAgentSkillId: "agent-longform-planner",
      activeStyleId: "cinematic",
      preferences: defaultPreferences(),
    });
    expect(workspace.aiProviders.map((provider) => provider.id)).toEqual([
      "deepseek",
      "openai",
      "local",
    ]);
    expect(workspace.agentSkills).toEqual(defaultAgentSkills());
  });

  it("reads a lone surrogate as U+FFFD, so that the document writes back as well-formed JSON", () => {
    const text = String.raw`{"novels":[{"id":"n","title":"木\ud840","chapters":[{"id":"c","title":"\udc00\ud83d\ude00\\ud840"}]}]}`;
    const [novel] = parseWorkspaceBackup(text).novels;
    expect(novel.title).toBe("木\ufffd");
    expect(novel.chapters[0].title).toBe("\ufffd\u{1f600}\\ud840");
    // JSON.stringify escapes a lone half, and only a lone half, as "\udXXX".
    expect(JSON.stringify(novel)).not.toMatch(/(?<!\\)\\u[dD][89a-fA-F]/);
  });

  it("reads an indented backup like a compact one", () => {
    const text = JSON.stringify({ novels: [], preferences: { theme: "dark" } }, null, 2);
    expect(parseWorkspaceBackup(text).preferences.theme).toBe("dark");
  });
});
