// A one-novel workspace for the workbench's tests and benchmark.
import type { Chapter, Provider, Workspace } from "../../../store/workspace/types";
import { makeNovel } from "../../../engine/testing/novelFixture";

export const testProvider: Provider = {
  id: "main",
  name: "主模型",
  baseUrl: "http://127.0.0.1:9/v1",
  model: "main-model",
  temperature: 0.7,
  maxTokens: 4096,
  requiresApiKey: false,
  protocol: "openai",
};

export function workspaceWith(chapters: Chapter[]): Workspace {
  const novel = makeNovel({ chapters });
  return {
    novels: [novel],
    activeNovelId: novel.id,
    activeChapterId: chapters[0].id,
    aiProviders: [testProvider],
    activeProviderId: testProvider.id,
    generationTasks: [],
    agentSessions: [],
    agentSkills: [],
    activeAgentSkillId: null,
    writingStyles: [],
    activeStyleId: null,
    preferences: {
      theme: "system",
      autoBackupMinutes: 5,
      maxAutoBackups: 10,
      onboardingComplete: true,
    },
  };
}
