import { describe, expect, it, vi } from "vitest";
import { afterMessage, sliceMs } from "../persistence/slices";
import { defaultAgentSkills } from "./builtinSkills";
import { defaultPreferences } from "./defaults";
import { parseWorkspaceBackup, readWorkspaceValue } from "./backup";
import { pieceCharacters } from "./jsonPieces";

describe("parseWorkspaceBackup", () => {
  it.each(["[]", "{}", "null", "3", '"text"', '{"novels":{}}'])(
    "refuses %s as no workspace",
    async (text) => {
      await expect(parseWorkspaceBackup(text)).rejects.toThrow("Invalid workspace backup");
    },
  );

  it("passes the parser's own error on for text that is not JSON", async () => {
    await expect(parseWorkspaceBackup("{novels:")).rejects.toThrow(SyntaxError);
  });

  it("reads an empty library as a complete document", async () => {
    const workspace = await parseWorkspaceBackup('{"novels":[]}');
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

  it("reads a lone surrogate as U+FFFD, so that the document writes back as well-formed JSON", async () => {
    const text = String.raw`{"novels":[{"id":"n","title":"木\ud840","chapters":[{"id":"c","title":"\udc00\ud83d\ude00\\ud840"}]}]}`;
    const [novel] = (await parseWorkspaceBackup(text)).novels;
    expect(novel.title).toBe("木\ufffd");
    expect(novel.chapters[0].title).toBe("\ufffd\u{1f600}\\ud840");
    // JSON.stringify escapes a lone half, and only a lone half, as "\udXXX".
    expect(JSON.stringify(novel)).not.toMatch(/(?<!\\)\\u[dD][89a-fA-F]/);
  });

  it("reads an indented backup like a compact one", async () => {
    const text = JSON.stringify({ novels: [], preferences: { theme: "dark" } }, null, 2);
    expect((await parseWorkspaceBackup(text)).preferences.theme).toBe("dark");
  });

  it("gives the page turns while it reads a large backup, and reads it as it would at once", async () => {
    const chapters = Array.from({ length: 20 }, (_, index) => ({
      id: `c${index}`,
      title: `第${index + 1}章`,
      content: "夜".repeat(pieceCharacters),
    }));
    // Normalised once, so that reading it makes no new ids.
    const text = JSON.stringify(
      readWorkspaceValue({ novels: [{ id: "n", title: "长篇", chapters }] }),
    );
    // Every step runs past a slice's time: a read that gives the page turns takes them.
    let now = 0;
    vi.spyOn(performance, "now").mockImplementation(() => (now += sliceMs));
    let turned = false;
    afterMessage(() => (turned = true));
    const workspace = await parseWorkspaceBackup(text);
    expect(turned).toBe(true);
    expect(workspace).toEqual(readWorkspaceValue(JSON.parse(text)));
  });
});
