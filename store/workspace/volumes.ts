// Adding and reordering the volumes of a novel (deleting one is in library.ts).
import type { Chapter, Id, Novel, Volume } from "./types";
import { renumberOrder } from "./ordering";
import { swapWithNeighbour } from "./storyRecords";

/** A new empty volume after every other one: its order follows the largest order in use. */
export function newVolume(novel: Novel, id: Id): Volume {
  const largest = novel.volumes.reduce((most, volume) => Math.max(most, volume.order), 0);
  return { id, title: `第${novel.volumes.length + 1}卷`, outline: "", order: largest + 1 };
}

/** The volumes in their `order`, ties in list order (the sort is stable). */
export function volumesByOrder(volumes: readonly Volume[]): Volume[] {
  return [...volumes].sort((a, b) => a.order - b.order);
}

/**
 * The volume each chapter is listed under: its own when it names one of
 * `ordered` (the novel's volumes by order), else the first. A chapter whose
 * volume is gone (an agent's undo puts back a copy made before the volume was
 * deleted; a hand-edited package) would otherwise be listed nowhere.
 */
export function listedVolumeOf(ordered: readonly Volume[]): (chapter: Chapter) => Id | undefined {
  const known = new Set(ordered.map((volume) => volume.id));
  const first = ordered[0]?.id;
  return (chapter) =>
    typeof chapter.volumeId === "string" && known.has(chapter.volumeId) ? chapter.volumeId : first;
}

/** Swaps a volume with its neighbour in order and renumbers all 1 to n; the input itself at either end. */
export function moveVolume(novel: Novel, volumeId: Id, step: -1 | 1): Novel {
  const ordered = volumesByOrder(novel.volumes);
  const moved = swapWithNeighbour(ordered, volumeId, step);
  if (moved === ordered) return novel;
  return { ...novel, volumes: renumberOrder(moved) };
}
