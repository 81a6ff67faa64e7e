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

  it("reads an indented backup like a compact one", () => {
    const text = JSON.stringify({ novels: [], preferences: { theme: "dark" } }, null, 2);
    expect(parseWorkspaceBackup(text).preferences.theme).toBe("dark");
  });
});
