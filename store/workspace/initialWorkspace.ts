import { defaultProviders } from "../../gateway/providers";
import { defaultAgentSkills, defaultWritingStyles } from "./builtinSkills";
import { workspaceStorageKey } from "./constants";
import { initialPreferences } from "./defaults";
import { normalizeWorkspace } from "./normalize";
import { createSampleNovel } from "./sampleNovel";
import type { Workspace } from "./types";

function storedBrowserWorkspace(): Workspace | null {
  try {
    const text = globalThis.localStorage?.getItem(workspaceStorageKey);
    if (!text) return null;
    return normalizeWorkspace(JSON.parse(text));
  } catch {
    // An unreadable copy is replaced by a new document, as on a first start.
    return null;
  }
}

/**
 * The document the application starts with: the browser-storage copy when one
 * can be read, else a new document holding the sample novel (not normalised).
 */
export function createInitialWorkspace(): Workspace {
  const stored = storedBrowserWorkspace();
  if (stored) return stored;
  const sample = createSampleNovel();
  const aiProviders = defaultProviders();
  const writingStyles = defaultWritingStyles();
  return {
    novels: [sample],
    activeNovelId: sample.id,
    activeChapterId: sample.chapters[0].id,
    aiProviders,
    activeProviderId: aiProviders[0].id,
    generationTasks: [],
    agentSessions: [],
    agentSkills: defaultAgentSkills(),
    activeAgentSkillId: "agent-longform-planner",
    writingStyles,
    activeStyleId: writingStyles[0].id,
    preferences: initialPreferences(),
  };
}
