// Editing the story records of a novel: characters, plot lines, timeline
// events and foreshadows, each removed together with every reference to it.
// Pure: the input is never changed.
import type { Id, Novel } from "./types";

function without(ids: Id[] | undefined, id: Id): Id[] | undefined {
  return ids?.includes(id) ? ids.filter((item) => item !== id) : ids;
}

/** The list with the record of that id replaced by its patched copy. */
export function patchRecord<T extends { id: Id }>(
  list: readonly T[],
  id: Id,
  patch: Partial<T>,
): T[] {
  return list.map((record) => (record.id === id ? { ...record, ...patch } : record));
}

/**
 * The list with the record swapped with its neighbour one step up (-1) or
 * down (+1); the input itself at either end or for an unknown id.
 */
export function swapWithNeighbour<T extends { id: Id }>(list: T[], id: Id, step: -1 | 1): T[] {
  const index = list.findIndex((record) => record.id === id);
  const target = index + step;
  if (index < 0 || target < 0 || target >= list.length) return list;
  const next = [...list];
  [next[index], next[target]] = [next[target], next[index]];
  return next;
}

/**
 * Removes a character with every relationship it takes part in (either
 * direction), and its id from chapters and timeline events. Memories of other
 * characters stay.
 */
export function deleteCharacter(novel: Novel, characterId: Id): Novel {
  return {
    ...novel,
    characters: novel.characters.filter((character) => character.id !== characterId),
    relationships: novel.relationships.filter(
      (relationship) =>
        relationship.sourceCharacterId !== characterId &&
        relationship.targetCharacterId !== characterId,
    ),
    chapters: novel.chapters.map((chapter) => {
      const characterIds = without(chapter.characterIds, characterId);
      return characterIds === chapter.characterIds ? chapter : { ...chapter, characterIds };
    }),
    timeline: novel.timeline.map((event) => {
      const characterIds = without(event.characterIds, characterId);
      return characterIds === event.characterIds ? event : { ...event, characterIds };
    }),
  };
}

/** Removes a plot line and its id from chapters and timeline events. */
export function deletePlotLine(novel: Novel, plotLineId: Id): Novel {
  return {
    ...novel,
    plotLines: novel.plotLines.filter((plotLine) => plotLine.id !== plotLineId),
    chapters: novel.chapters.map((chapter) => {
      const plotLineIds = without(chapter.plotLineIds, plotLineId);
      return plotLineIds === chapter.plotLineIds ? chapter : { ...chapter, plotLineIds };
    }),
    timeline: novel.timeline.map((event) => {
      const plotLineIds = without(event.plotLineIds, plotLineId);
      return plotLineIds === event.plotLineIds ? event : { ...event, plotLineIds };
    }),
  };
}

/** Removes a foreshadow and its id from the chapters. */
export function deleteForeshadow(novel: Novel, foreshadowId: Id): Novel {
  return {
    ...novel,
    foreshadows: novel.foreshadows.filter((foreshadow) => foreshadow.id !== foreshadowId),
    chapters: novel.chapters.map((chapter) => {
      const foreshadowIds = without(chapter.foreshadowIds, foreshadowId);
      return foreshadowIds === chapter.foreshadowIds ? chapter : { ...chapter, foreshadowIds };
    }),
  };
}

/** Removes one timeline event; nothing else refers to events. */
export function deleteTimelineEvent(novel: Novel, eventId: Id): Novel {
  return { ...novel, timeline: novel.timeline.filter((event) => event.id !== eventId) };
}
