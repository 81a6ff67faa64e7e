// Merges an accepted whole-book plan into the novel in one update: volumes,
// characters, plot lines and chapters the novel does not have yet, and the
// plan's premise, world and outline.
import { defaultChapterTargetWords } from "../../store/workspace/constants";
import { chapterNumbersAfter } from "../../store/workspace/uniqueIds";
import type { Chapter, Character, Id, Novel, PlotLine, Volume } from "../../store/workspace/types";
import { matchChapterReferences } from "../foreshadows";
import { plannedCharacterColors, type BookPlan } from "./bookPlan";
import { anyTag } from "../../store/htmlTags";

/** A new novel's single volume, which a plan replaces rather than follows. */
function isDefaultVolume(volumes: readonly Volume[]): boolean {
  if (volumes.length !== 1) return false;
  const [volume] = volumes;
  return volume.outline.trim() === "" && (volume.title === "第一卷" || volume.title === "一卷");
}

const defaultChapterTitle = /^第?1章$|^第一章$/;

/** Chapter text without markup or whitespace is empty (an editor leaves "<p></p>"). */
function isBlank(html: string): boolean {
  return html.replace(anyTag, "").trim() === "";
}

/**
 * A new novel's single empty chapter, which the planned chapters replace. One
 * that holds anything of the author's besides (its earlier text as versions,
 * a summary, scene cards, notes) or that the author locked is theirs to keep.
 */
function isDefaultChapter(chapters: readonly Chapter[]): boolean {
  if (chapters.length !== 1) return false;
  const [chapter] = chapters;
  return (
    isBlank(chapter.content) &&
    chapter.outline.trim() === "" &&
    defaultChapterTitle.test(chapter.title.trim()) &&
    chapter.summary.trim() === "" &&
    chapter.versions.length === 0 &&
    (chapter.sceneCards ?? []).length === 0 &&
    (chapter.annotations ?? []).length === 0 &&
    chapter.locked !== true
  );
}

/**
 * The chapters the plan takes the place of when applied: a new novel's single
 * empty chapter, when the plan brings chapters of its own.
 */
export function chaptersReplacedByPlan(novel: Novel, plan: BookPlan): Id[] {
  return plan.chapters.length > 0 && isDefaultChapter(novel.chapters) ? [novel.chapters[0].id] : [];
}

function mergeVolumes(novel: Novel, plan: BookPlan, newId: () => Id) {
  if (isDefaultVolume(novel.volumes)) {
    // A title the plan repeats is skipped here too: its chapters all land in the first.
    const titled = plan.volumes.filter(
      (volume, index) => plan.volumes.findIndex((other) => other.title === volume.title) === index,
    );
    const volumes = titled.map((volume, index) => ({
      id: index === 0 ? novel.volumes[0].id : newId(),
      title: volume.title,
      outline: volume.outline,
      order: index + 1,
    }));
    const firstId = volumes[0]?.id ?? novel.volumes[0].id;
    return {
      volumes: volumes.length > 0 ? volumes : novel.volumes,
      chapters: novel.chapters.map((chapter) => ({ ...chapter, volumeId: firstId })),
    };
  }
  const titles = new Set(novel.volumes.map((volume) => volume.title));
  const added: Volume[] = [];
  for (const volume of plan.volumes) {
    if (titles.has(volume.title)) continue;
    titles.add(volume.title);
    added.push({ id: newId(), title: volume.title, outline: volume.outline, order: 0 });
  }
  const existing = [...novel.volumes].sort((a, b) => a.order - b.order);
  return {
    volumes: [...existing, ...added].map((volume, index) => ({ ...volume, order: index + 1 })),
    chapters: novel.chapters,
  };
}

function mergeCharacters(novel: Novel, plan: BookPlan, newId: () => Id): Character[] {
  const characters = [...novel.characters];
  const names = new Set(characters.map((character) => character.name));
  plan.characters.forEach((planned, index) => {
    if (names.has(planned.name)) return;
    names.add(planned.name);
    characters.push({
      id: newId(),
      ...planned,
      color: plannedCharacterColors[index % plannedCharacterColors.length],
      appearanceStatus: "未出场",
      mustAppearNext: false,
      memories: [],
    });
  });
  return characters;
}

function mergePlotLines(novel: Novel, plan: BookPlan, newId: () => Id): PlotLine[] {
  const plotLines = [...novel.plotLines];
  const names = new Set(plotLines.map((plotLine) => plotLine.name));
  for (const planned of plan.plotLines) {
    if (names.has(planned.name)) continue;
    names.add(planned.name);
    plotLines.push({
      id: newId(),
      ...planned,
      status: "进行中",
      progress: 0,
      completedEvents: [],
      pendingEvents: planned.nextEvent ? [planned.nextEvent] : [],
      turningPoints: [],
      climax: "",
      truthReveals: [],
    });
  }
  return plotLines;
}

/** The novel with the plan merged in; `now` stamps the new chapters and the novel. */
export function applyBookPlan(novel: Novel, plan: BookPlan, now: string, newId: () => Id): Novel {
  const { volumes, chapters: existingChapters } = mergeVolumes(novel, plan, newId);
  const characters = mergeCharacters(novel, plan, newId);
  const plotLines = mergePlotLines(novel, plan, newId);
  const references = { ...novel, characters, plotLines };
  const replaceDefault = isDefaultChapter(existingChapters);
  const kept = replaceDefault ? [] : existingChapters;
  // Counting on from the first number does not hold past the whole numbers a
  // double holds (a hand-edited document): each takes a number of its own.
  const numbers = chapterNumbersAfter(kept, plan.chapters.length);
  const planned: Chapter[] = plan.chapters.map((item, index) => {
    const volumeId =
      volumes.find((volume) => volume.title === item.volumeTitle)?.id ?? volumes[0]?.id ?? null;
    const chapter: Chapter = {
      id: newId(),
      number: numbers[index],
      title: item.title,
      status: "draft",
      targetWords: defaultChapterTargetWords,
      outline: item.outline,
      content: "",
      summary: "",
      updatedAt: now,
      versions: [],
      volumeId,
      goal: item.goal,
      conflict: item.conflict,
      turningPoint: item.turningPoint,
    };
    return { ...chapter, ...matchChapterReferences(references, chapter) };
  });
  return {
    ...novel,
    volumes,
    characters,
    plotLines,
    chapters: planned.length > 0 ? [...kept, ...planned] : existingChapters,
    premise: plan.premise,
    worldview: plan.worldview,
    outline: plan.outline,
    updatedAt: now,
  };
}
