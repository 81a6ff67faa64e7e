// Small records for the operation tests.

import type { Chapter, Character, GenerationTask, Novel, SceneCard, Workspace } from "../types";

const time = "2026-01-01T00:00:00.000Z";

export function chapter(id: string, number: number, changes: Partial<Chapter> = {}): Chapter {
  return {
    id,
    number,
    title: `第${number}章`,
    status: "draft",
    targetWords: 2200,
    outline: "",
    content: "",
    summary: "",
    updatedAt: time,
    versions: [],
    ...changes,
  };
}

/** A character with every text field empty. */
export function character(
  id: string,
  name: string,
  color = "#000000",
  changes: Partial<Character> = {},
): Character {
  return {
    id,
    name,
    role: "",
    age: "",
    identity: "",
    personality: "",
    bio: "",
    status: "",
    color,
    ...changes,
  };
}

export function novel(id: string, changes: Partial<Novel> = {}): Novel {
  return {
    id,
    title: id,
    author: "",
    genre: "",
    premise: "",
    worldview: "",
    targetWords: 0,
    outline: "",
    createdAt: time,
    updatedAt: time,
    volumes: [{ id: `${id}-v1`, title: "第一卷", outline: "", order: 1 }],
    chapters: [chapter(`${id}-c1`, 1), chapter(`${id}-c2`, 2)],
    characters: [],
    relationships: [],
    plotLines: [],
    timeline: [],
    foreshadows: [],
    ...changes,
  };
}

/** A scene card, first of its chapter, with every text but those given empty. */
export function sceneCard(id: string, changes: Partial<SceneCard> = {}): SceneCard {
  return {
    id,
    title: "",
    location: "",
    time: "",
    viewpoint: "",
    goal: "",
    conflict: "",
    outcome: "",
    order: 1,
    ...changes,
  };
}

export function task(id: string, novelId: string): GenerationTask {
  return {
    id,
    novelId,
    chapterId: `${novelId}-c1`,
    action: "draft",
    status: "completed",
    providerId: "deepseek",
    createdAt: time,
    updatedAt: time,
  };
}

/** A workspace of an author who has finished the welcome. */
export function onboardedWorkspace(novels: Novel[], changes: Partial<Workspace> = {}): Workspace {
  const base = workspace(novels, changes);
  return { ...base, preferences: { ...base.preferences, onboardingComplete: true } };
}

export function workspace(novels: Novel[], changes: Partial<Workspace> = {}): Workspace {
  return {
    novels,
    activeNovelId: novels[0]?.id ?? null,
    activeChapterId: novels[0]?.chapters[0]?.id ?? null,
    aiProviders: [],
    activeProviderId: null,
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
      onboardingComplete: false,
    },
    ...changes,
  };
}
