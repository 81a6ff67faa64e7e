// A one-novel workspace for the workbench's tests and benchmark.
import type { Chapter, Provider, Workspace } from "../../../store/workspace/types";
import { makeNovel } from "../../../engine/testing/novelFixture";
import { onboardedWorkspace } from "../../../store/workspace/testing/fixtures";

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
  return onboardedWorkspace([novel], {
    aiProviders: [testProvider],
    activeProviderId: testProvider.id,
  });
}
