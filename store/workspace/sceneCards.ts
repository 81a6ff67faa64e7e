// A chapter's scene cards. Every result holds the cards sorted and numbered 1 to n.

import { sortByOrder } from "./ordering";
import type { Chapter, Id, SceneCard, SceneDraft } from "./types";

const sceneTextFields = [
  "title",
  "location",
  "time",
  "viewpoint",
  "goal",
  "conflict",
  "outcome",
] as const;

function sortedCards(chapter: Chapter): SceneCard[] {
  return sortByOrder(chapter.sceneCards ?? []);
}

function trimTexts<T extends object>(values: T): T {
  const trimmed: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(values))
    trimmed[key] = typeof value === "string" ? value.trim() : value;
  return trimmed as T;
}

/** Appends a card after the existing ones, its texts trimmed. */
export function addSceneCard(chapter: Chapter, card: SceneDraft & { id: Id }): Chapter {
  const cards = sortedCards(chapter);
  const added: SceneCard = {
    id: card.id,
    ...trimTexts(pickSceneTexts(card)),
    order: cards.length + 1,
  };
  return { ...chapter, sceneCards: [...cards, added] };
}

function pickSceneTexts(card: SceneDraft): SceneDraft {
  const texts = {} as SceneDraft;
  for (const field of sceneTextFields) texts[field] = card[field];
  return texts;
}

export function updateSceneCard(
  chapter: Chapter,
  cardId: Id,
  changes: Partial<SceneCard>,
): Chapter {
  return {
    ...chapter,
    sceneCards: sortedCards(chapter).map((card) =>
      card.id === cardId ? { ...card, ...trimTexts(changes) } : card,
    ),
  };
}

/** Swaps the card with its neighbour (step -1 up, +1 down); past either end only the numbering is renewed. */
export function moveSceneCard(chapter: Chapter, cardId: Id, step: -1 | 1): Chapter {
  const cards = sortedCards(chapter);
  const index = cards.findIndex((card) => card.id === cardId);
  const target = index + step;
  if (index < 0 || target < 0 || target >= cards.length) return { ...chapter, sceneCards: cards };
  const moved = [...cards];
  [moved[index], moved[target]] = [moved[target], moved[index]];
  return {
    ...chapter,
    sceneCards: moved.map((card, position) => ({ ...card, order: position + 1 })),
  };
}

export function deleteSceneCard(chapter: Chapter, cardId: Id): Chapter {
  return {
    ...chapter,
    sceneCards: sortByOrder((chapter.sceneCards ?? []).filter((card) => card.id !== cardId)),
  };
}

/** The form content of the scene editor for a new card. */
export function emptySceneDraft(): SceneDraft {
  return { title: "", location: "", time: "", viewpoint: "", goal: "", conflict: "", outcome: "" };
}

export interface SceneEditorState {
  sceneChapterId: Id;
  editingSceneId: Id | null;
  sceneDraft: SceneDraft;
}

/** The scene editor reset to a new card for that chapter. */
export function sceneEditorState(chapterId: Id): SceneEditorState {
  return { sceneChapterId: chapterId, editingSceneId: null, sceneDraft: emptySceneDraft() };
}
