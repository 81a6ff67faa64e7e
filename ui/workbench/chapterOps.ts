// Pure operations of the chapter workbench on the novel: the lock rule of its
// chapter patches, new chapters and volumes, moving and copying chapters, the
// chapter list's filter and groups, the plot-line and timeline cards, and the
// chapter's Markdown export.
import type {
  Chapter,
  Id,
  Novel,
  PlotLineType,
  TimelineEvent,
  Volume,
} from "../../store/workspace/types";
import { copyChapter } from "../../store/workspace/library";
import { defaultChapterTargetWords } from "../../store/workspace/constants";
import { sortByOrder } from "../../store/workspace/ordering";
import { nextChapterNumber } from "../../store/workspace/uniqueIds";
import { listedVolumeOf } from "../../store/workspace/volumes";
import { withAuditFollowingChapters } from "../../store/workspace/auditNumbers";
import { chapterHtmlToText, exportFileName, titleLine } from "../../io/exportText";
import { anyTag, decodeTextEntities } from "../../store/htmlTags";
import { isolated } from "../../store/isolated";

export const lockedMessage = "本章已锁定，正文、章纲和元数据均未被修改。";

/** How a locked chapter shows itself in the workbench. */
export const lockTexts = {
  badge: "已锁定",
  badgeTitle: "本章已锁定：正文、章纲和元数据只读。可在创作控制台的大纲看板解除锁定。",
  textNote: "本章已锁定，正文只读",
  planNote: "本章已锁定：章纲、目标和关联只读。可在创作控制台的大纲看板解除锁定。",
  actionsNote: "本章已锁定：生成和修改正文的操作不可用，同步进展和 AI 审稿仍可运行。",
  actionRefused: "本章已锁定，此操作会修改正文或章纲",
};

export const busyDeleteMessage = "当前章节仍在生成。请先停止生成并等待任务结束，再删除章节。";

/** The fields a locked chapter still accepts. */
const lockedChapterFields: ReadonlySet<string> = new Set([
  "reviewReport",
  "intelligenceDraft",
  "summary",
]);

/** True when the lock refuses a patch with these keys. */
export function lockRefuses(chapter: Pick<Chapter, "locked">, keys: readonly string[]): boolean {
  return chapter.locked === true && keys.some((key) => !lockedChapterFields.has(key));
}

export function sortedChapters(novel: Novel): Chapter[] {
  return [...novel.chapters].sort((a, b) => a.number - b.number);
}

function renumber(chapters: Chapter[]): Chapter[] {
  return chapters.map((chapter, index) =>
    chapter.number === index + 1 ? chapter : { ...chapter, number: index + 1 },
  );
}

export function newChapter(
  novel: Novel,
  current: Chapter | undefined,
  id: Id,
  now: string,
): Chapter {
  const number = nextChapterNumber(novel.chapters);
  const firstVolume = sortByOrder(novel.volumes)[0];
  return {
    id,
    number,
    title: `第${number}章`,
    status: "draft",
    targetWords: defaultChapterTargetWords,
    outline: "",
    content: "",
    summary: "",
    updatedAt: now,
    versions: [],
    volumeId: current?.volumeId ?? firstVolume?.id ?? null,
    goal: "",
    conflict: "",
    turningPoint: "",
    characterIds: [],
    plotLineIds: [],
    foreshadowIds: [],
  };
}

export function newVolume(novel: Novel, id: Id): Volume {
  const order = novel.volumes.reduce((largest, volume) => Math.max(largest, volume.order), 0) + 1;
  return { id, title: `第${order}卷`, outline: "", order };
}

export function newVolumeMessage(title: string): string {
  return `已创建“${title}”。可在“分卷管理”中填写分卷大纲，并把章节移动到该卷。`;
}

/** The novel with the chapter swapped with its neighbour; itself at either end. */
export function moveChapter(novel: Novel, chapterId: Id, step: -1 | 1): Novel {
  const chapters = sortedChapters(novel);
  const index = chapters.findIndex((chapter) => chapter.id === chapterId);
  const target = index + step;
  if (index < 0 || target < 0 || target >= chapters.length) return novel;
  [chapters[index], chapters[target]] = [chapters[target], chapters[index]];
  return withAuditFollowingChapters(novel, { ...novel, chapters: renumber(chapters) });
}

/**
 * The novel with a copy of the chapter right after it, and the copy. The copy
 * is a draft in its workflow too, as a loaded draft without one reads: a
 * finished source's "done" would count it finished on the board and the dashboard.
 */
export function duplicateChapter(
  novel: Novel,
  chapter: Chapter,
  id: Id,
  now: string,
): { novel: Novel; copy: Chapter } {
  const copy: Chapter = {
    ...copyChapter(chapter, {
      id,
      number: chapter.number + 1,
      title: `${chapter.title}（副本）`,
      updatedAt: now,
    }),
    status: "draft",
    workflowStatus: chapter.content !== "" ? "drafting" : "planned",
  };
  const chapters = sortedChapters(novel);
  const at = chapters.findIndex((item) => item.id === chapter.id);
  chapters.splice(at + 1, 0, copy);
  const renumbered = renumber(chapters);
  return {
    novel: withAuditFollowingChapters(novel, { ...novel, updatedAt: now, chapters: renumbered }),
    copy: renumbered[at + 1],
  };
}

/** The chapter that becomes active when this one is deleted. */
export function nextChapterAfterDelete(novel: Novel, chapterId: Id): Id | null {
  const chapters = sortedChapters(novel);
  const index = chapters.findIndex((chapter) => chapter.id === chapterId);
  return chapters[index + 1]?.id ?? chapters[index - 1]?.id ?? null;
}

export function deleteChapterQuestion(chapter: Chapter, dropsPreview: boolean): string {
  const base = `确定删除第${chapter.number}章《${isolated(chapter.title)}》吗？`;
  return dropsPreview ? `${base}此操作会同时放弃本章尚未确认的 AI 预览。` : base;
}

// ---------------------------------------------------------------------------
// Chapter list

/**
 * A chapter's title, outline and text (tags removed, entities decoded) as the
 * search compares them, lower-cased; made once per chapter record. A save
 * replaces only the changed chapter's record, so a key in the search box looks
 * through 1,500 texts without taking the tags out of each again.
 */
const searchableParts = new WeakMap<Chapter, readonly string[]>();

function searchablePartsOf(chapter: Chapter): readonly string[] {
  let parts = searchableParts.get(chapter);
  if (parts === undefined) {
    const text = decodeTextEntities((chapter.content ?? "").replace(anyTag, ""));
    parts = [chapter.title, chapter.outline ?? "", text].map((part) => part.toLowerCase());
    searchableParts.set(chapter, parts);
  }
  return parts;
}

export function chapterMatches(chapter: Chapter, query: string): boolean {
  const needle = query.trim().toLowerCase();
  if (needle === "") return true;
  return searchablePartsOf(chapter).some((part) => part.includes(needle));
}

export interface VolumeGroup {
  volume: Volume;
  chapters: Chapter[];
}

/** Volumes by order with their matching chapters; without a query every volume is kept. */
export function volumeGroups(
  novel: Pick<Novel, "chapters" | "volumes">,
  query: string,
): VolumeGroup[] {
  const searching = query.trim() !== "";
  const ordered = sortByOrder(novel.volumes);
  const listedVolume = listedVolumeOf(ordered);
  const byVolume = new Map<Id | undefined, Chapter[]>();
  for (const chapter of novel.chapters) {
    if (!chapterMatches(chapter, query)) continue;
    const volumeId = listedVolume(chapter);
    const list = byVolume.get(volumeId);
    if (list) list.push(chapter);
    else byVolume.set(volumeId, [chapter]);
  }
  return ordered
    .map((volume) => ({ volume, chapters: byVolume.get(volume.id) ?? [] }))
    .filter((group) => !searching || group.chapters.length > 0);
}

export const plotTypeColors: ReadonlyArray<[PlotLineType, string]> = [
  ["主线", "#ff5f35"],
  ["支线", "#3c83e8"],
  ["感情线", "#eb4b9b"],
  ["势力线", "#9258dd"],
];

/** Rounded mean progress of each plot-line type; 0 for a type without plot lines. */
export function plotProgress(
  novel: Novel,
): Array<{ type: PlotLineType; color: string; value: number }> {
  return plotTypeColors.map(([type, color]) => {
    const lines = novel.plotLines.filter((line) => line.type === type);
    const value =
      lines.length === 0
        ? 0
        : Math.round(lines.reduce((sum, line) => sum + (line.progress ?? 0), 0) / lines.length);
    return { type, color, value };
  });
}

/** The last five timeline events in chapter order (no chapter counts 0; ties keep stored order). */
export function timelineCard(
  novel: Novel,
): Array<{ event: TimelineEvent; chapter: Chapter | null }> {
  const numberOf = new Map(novel.chapters.map((chapter) => [chapter.id, chapter]));
  return novel.timeline
    .map((event, index) => ({
      event,
      index,
      chapter: event.chapterId ? (numberOf.get(event.chapterId) ?? null) : null,
    }))
    .sort((a, b) => (a.chapter?.number ?? 0) - (b.chapter?.number ?? 0) || a.index - b.index)
    .slice(-5)
    .map(({ event, chapter }) => ({ event, chapter }));
}

// ---------------------------------------------------------------------------
// Export

export function chapterMarkdown(
  novel: Pick<Novel, "title">,
  chapter: Pick<Chapter, "number" | "title">,
  editorHtml: string,
): { filename: string; text: string } {
  return {
    filename: exportFileName(`${novel.title}-第${chapter.number}章`, "md"),
    text: `# 第${chapter.number}章 ${titleLine(chapter.title)}\n\n${chapterHtmlToText(editorHtml)}`,
  };
}

/** Stored as max(300, the number); 300 when the entry is not a number or 0. */
export function targetWordsFrom(text: string): number {
  const value = Number(text);
  return Number.isFinite(value) && value !== 0 ? Math.max(300, value) : 300;
}
