// The story-fact draft that a sync leaves on a chapter: applying merges the
// selected items into the novel's records by name and links the chapter to
// what they touched; discarding removes it. Both are pure over the novel.
import type {
  Chapter,
  Character,
  Foreshadow,
  Id,
  IntelligenceDraft,
  IntelligenceItem,
  Novel,
  PlotLine,
  Relationship,
  TimelineEvent,
} from "../store/workspace/types";
import { normalizeForeshadowTitle, sameForeshadow } from "../store/workspace/foreshadowMerge";
import { storyFactDefaults, storyFactTexts } from "./texts/results";
import { foreshadowTitleOf, isLocalDraftAdvice } from "./fallbacks";

export interface DraftApplyContext {
  now: () => string;
  makeId: () => Id;
}

const clamp = (value: number) => Math.min(100, Math.max(0, value));
const delta = (value: number | undefined) =>
  typeof value === "number" && Number.isFinite(value) ? value : 0;
const given = (value: string | undefined): value is string =>
  typeof value === "string" && value !== "";

function uniqueAppend(existing: readonly Id[] | undefined, more: Array<Id | undefined>): Id[] {
  const result = [...(existing ?? [])];
  for (const id of more) if (id !== undefined && !result.includes(id)) result.push(id);
  return result;
}

/** The apply's own copies of the novel's lists: new records are pushed onto them. */
interface WorkingLists {
  characters: Character[];
  relationships: Relationship[];
  plotLines: PlotLine[];
  foreshadows: Foreshadow[];
  timeline: TimelineEvent[];
}

function characterNamed(lists: WorkingLists, name: string | undefined): Character | undefined {
  return name === undefined
    ? undefined
    : lists.characters.find((character) => character.name === name);
}

function plotNamed(lists: WorkingLists, name: string | undefined): PlotLine | undefined {
  return name === undefined ? undefined : lists.plotLines.find((plot) => plot.name === name);
}

/**
 * The foreshadow an item's title names. A title whose comparison key is empty
 * (伏笔 alone, punctuation) names only a foreshadow of exactly that title.
 */
function foreshadowTitled(lists: WorkingLists, title: string): Foreshadow | undefined {
  const exact = title.trim();
  return (
    lists.foreshadows.find((foreshadow) => sameForeshadow(foreshadow.title, title)) ??
    (normalizeForeshadowTitle(title) === ""
      ? lists.foreshadows.find((foreshadow) => String(foreshadow.title ?? "").trim() === exact)
      : undefined)
  );
}

/** Merges one item into the working lists; a foreshadow item answers the id of its foreshadow. */
function applyItem(
  lists: WorkingLists,
  proposed: IntelligenceItem,
  chapter: Chapter,
  context: DraftApplyContext,
): Id | undefined {
  const { now, makeId } = context;
  const item = isLocalDraftAdvice(proposed.description)
    ? { ...proposed, description: "" }
    : proposed;
  switch (item.type) {
    case "character_status": {
      lists.characters = lists.characters.map((character) => {
        if (character.name !== item.characterName) return character;
        return {
          ...character,
          status: item.status || item.description,
          appearanceStatus: item.appearanceStatus ?? "已出场",
          mustAppearNext: item.mustAppearNext ?? character.mustAppearNext,
          memories: [
            {
              id: makeId(),
              chapterId: chapter.id,
              text: item.description || item.status || storyFactTexts.statusChanged,
              createdAt: now(),
            },
            ...(character.memories ?? []),
          ],
        };
      });
      return;
    }
    case "new_character": {
      if (!given(item.characterName) || characterNamed(lists, item.characterName)) return;
      lists.characters.push({
        id: makeId(),
        name: item.characterName,
        role: item.role || storyFactDefaults.characterRole,
        age: "",
        identity: item.identity ?? "",
        personality: "",
        bio: item.description,
        status: item.status ?? "",
        color: storyFactDefaults.characterColor,
        appearanceStatus: item.appearanceStatus ?? "已出场",
        mustAppearNext: item.mustAppearNext ?? false,
        memories: [
          {
            id: makeId(),
            chapterId: chapter.id,
            text: storyFactTexts.firstAppearance + item.description,
            createdAt: now(),
          },
        ],
      });
      return;
    }
    case "relationship": {
      const source = characterNamed(lists, item.sourceName);
      const target = characterNamed(lists, item.targetName);
      // A relationship of a character with itself is none: the page refuses
      // one and a load drops it, with its history.
      if (!source || !target || source === target) return;
      const change = delta(item.closenessDelta);
      const existing = lists.relationships.find(
        (relation) =>
          (relation.sourceCharacterId === source.id && relation.targetCharacterId === target.id) ||
          (relation.sourceCharacterId === target.id && relation.targetCharacterId === source.id),
      );
      if (existing) {
        const after = clamp(existing.closeness + change);
        const time = now();
        lists.relationships = lists.relationships.map((relation) =>
          relation !== existing
            ? relation
            : {
                ...relation,
                closeness: after,
                label: item.label || relation.label,
                note: item.description || relation.note,
                updatedAt: time,
                history: [
                  {
                    id: makeId(),
                    chapterId: chapter.id,
                    text: item.description || item.label || storyFactTexts.relationshipChanged,
                    closenessBefore: relation.closeness,
                    closenessAfter: after,
                    createdAt: time,
                  },
                  ...(relation.history ?? []),
                ],
              },
        );
        return;
      }
      const closeness = clamp(storyFactDefaults.closenessBase + change);
      const time = now();
      lists.relationships.push({
        id: makeId(),
        sourceCharacterId: source.id,
        targetCharacterId: target.id,
        label: item.label || storyFactDefaults.relationshipLabel,
        closeness,
        note: item.description,
        updatedAt: time,
        history: [
          {
            id: makeId(),
            chapterId: chapter.id,
            text: item.description || storyFactTexts.relationshipCreated,
            closenessBefore: storyFactDefaults.closenessBase,
            closenessAfter: closeness,
            createdAt: time,
          },
        ],
      });
      return;
    }
    case "plot": {
      const change = delta(item.progressDelta);
      const existing = plotNamed(lists, item.plotName);
      if (existing) {
        lists.plotLines = lists.plotLines.map((plot) =>
          plot !== existing
            ? plot
            : {
                ...plot,
                progress: clamp(plot.progress + change),
                summary: item.description || plot.summary,
                nextEvent: item.nextEvent || plot.nextEvent,
              },
        );
        return;
      }
      if (!given(item.plotName)) return;
      lists.plotLines.push({
        id: makeId(),
        name: item.plotName,
        type: lists.plotLines.length === 0 ? "主线" : "支线",
        status: storyFactDefaults.plotStatus,
        progress: clamp(change),
        summary: item.description,
        nextEvent: item.nextEvent ?? "",
        clues: [],
        completedEvents: [],
        pendingEvents: given(item.nextEvent) ? [item.nextEvent] : [],
        turningPoints: [],
        climax: "",
        truthReveals: [],
      });
      return;
    }
    case "foreshadow": {
      const title = foreshadowTitleOf(item.title);
      const existing = foreshadowTitled(lists, title);
      if (existing) {
        lists.foreshadows = lists.foreshadows.map((foreshadow) =>
          foreshadow !== existing
            ? foreshadow
            : {
                ...foreshadow,
                status: item.foreshadowStatus ?? foreshadow.status,
                description: item.description || foreshadow.description,
                latestChapterId: chapter.id,
              },
        );
        return existing.id;
      }
      const id = makeId();
      lists.foreshadows.push({
        id,
        title,
        status: item.foreshadowStatus ?? storyFactDefaults.foreshadowStatus,
        description: item.description,
        introducedChapterId: chapter.id,
        latestChapterId: chapter.id,
        plannedResolution: "",
      });
      return id;
    }
    case "timeline": {
      const characterIds = (item.characterNames ?? [])
        .map((name) => characterNamed(lists, name)?.id)
        .filter((id): id is Id => id !== undefined);
      const plotLineIds = (item.plotNames ?? [])
        .map((name) => plotNamed(lists, name)?.id)
        .filter((id): id is Id => id !== undefined);
      lists.timeline.push({
        id: makeId(),
        date: item.date || `第${chapter.number}章`,
        title: item.title,
        chapterId: chapter.id,
        description: item.description,
        characterIds,
        plotLineIds,
      });
      return;
    }
  }
}

/**
 * The items in draft order, except that new characters come first and
 * timeline events last: an item names the characters and plot lines the draft
 * brings in wherever the model listed them. Each kind keeps its own order, so
 * every list receives its new records in draft order.
 */
function inApplyOrder(items: readonly IntelligenceItem[]): IntelligenceItem[] {
  const rank = (item: IntelligenceItem) =>
    item.type === "new_character" ? 0 : item.type === "timeline" ? 2 : 1;
  return [0, 1, 2].flatMap((step) => items.filter((item) => rank(item) === step));
}

export interface DraftApplication {
  novel: Novel;
  selectedCount: number;
  sourceTaskId?: Id;
}

/**
 * Merges the selected items of the chapter's draft into the novel, takes the
 * draft's summary as the chapter summary and removes the draft. Null when the
 * chapter has no draft. Allowed on a locked chapter: it changes the story
 * memory and the chapter's links, never its text.
 */
export function applyIntelligenceDraft(
  novel: Novel,
  chapterId: Id,
  context: DraftApplyContext,
): DraftApplication | null {
  const chapter = novel.chapters.find((item) => item.id === chapterId);
  const draft: IntelligenceDraft | null | undefined = chapter?.intelligenceDraft;
  if (!chapter || !draft) return null;
  const selected = draft.items.filter((item) => item.selected);
  const lists: WorkingLists = {
    characters: [...novel.characters],
    relationships: [...novel.relationships],
    plotLines: [...novel.plotLines],
    foreshadows: [...novel.foreshadows],
    timeline: [...novel.timeline],
  };
  // A foreshadow is linked by the record its item touched: a title like 伏笔
  // alone names no other record by its key.
  const foreshadowIds: Array<Id | undefined> = [];
  for (const item of inApplyOrder(selected)) {
    const touched = applyItem(lists, item, chapter, context);
    if (item.type === "foreshadow") foreshadowIds.push(touched);
  }

  const characterIds = selected.flatMap((item) =>
    [item.characterName, item.sourceName, item.targetName, ...(item.characterNames ?? [])].map(
      (name) => characterNamed(lists, name)?.id,
    ),
  );
  const plotLineIds = selected.flatMap((item) =>
    [item.plotName, ...(item.plotNames ?? [])].map((name) => plotNamed(lists, name)?.id),
  );
  const updatedChapter: Chapter = {
    ...chapter,
    summary: draft.summary,
    characterIds: uniqueAppend(chapter.characterIds, characterIds),
    plotLineIds: uniqueAppend(chapter.plotLineIds, plotLineIds),
    foreshadowIds: uniqueAppend(chapter.foreshadowIds, foreshadowIds),
    intelligenceDraft: null,
    updatedAt: context.now(),
  };
  return {
    novel: {
      ...novel,
      ...lists,
      chapters: novel.chapters.map((item) => (item.id === chapterId ? updatedChapter : item)),
      updatedAt: context.now(),
    },
    selectedCount: selected.length,
    sourceTaskId: draft.sourceTaskId,
  };
}

/** One item replaced by the item merged with the fields; the draft itself when it has no such item. */
export function updateIntelligenceItem(
  draft: IntelligenceDraft,
  itemId: Id,
  fields: Partial<IntelligenceItem>,
): IntelligenceDraft {
  if (!draft.items.some((item) => item.id === itemId)) return draft;
  return {
    ...draft,
    items: draft.items.map((item) =>
      item.id === itemId ? { ...item, ...fields, id: item.id } : item,
    ),
  };
}
