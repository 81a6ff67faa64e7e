// The Markdown mirror: a read-only copy of one novel as Markdown files in a
// ZIP archive, for reading, searching and version control outside the
// program, and the analysis that finds the chapters edited in such a copy.
import type { Chapter, Novel } from "../store/workspace/types";
import {
  mirrorClaimedTwiceMessage,
  mirrorNotUtf8Message,
  notMirrorMessage,
} from "./exportMessages";
import {
  archiveName,
  fitFileName,
  guardReservedName,
  replaceFileNameChars,
  saveBlob,
  stripChapterTags,
  stripParagraphTags,
  titleLine,
} from "./exportText";
import { exportOnce } from "./exportOnce";
import { chaptersInOrder } from "./exportTemplate";
import { CHAPTER_ENTRY, CHAPTER_FOLDER, renumberedSince } from "./mirrorNumbering";
import { readBody, readTitle } from "./mirrorChapterFile";
import { StoredZip } from "./storedZip";
import { wellFormedText } from "../store/wellFormedText";
import { defaultZipLimits, ZipArchive, type ZipLimits } from "./zipArchive";

export type MirrorNovel = Pick<
  Novel,
  | "title"
  | "author"
  | "genre"
  | "targetWords"
  | "premise"
  | "worldview"
  | "outline"
  | "characters"
  | "plotLines"
  | "foreshadows"
  | "timeline"
  | "contextSummaries"
> & {
  chapters: ReadonlyArray<
    Pick<
      Chapter,
      "id" | "number" | "title" | "content" | "status" | "targetWords" | "outline" | "summary"
    >
  >;
};

export interface MirrorChange {
  /** The chapter the file was written from. */
  chapterId: Chapter["id"];
  chapterNumber: number;
  title: string;
  content: string;
  oldLength: number;
  newLength: number;
  /** Whether the file holds another text (not only another title). */
  textChanged: boolean;
  /**
   * Whether the chapters were renumbered since the file was written, so that
   * it may hold another chapter than the one of its number now: such a file
   * is named to the author and never merged.
   */
  moved: boolean;
}

const README = "README.md";
const SETTINGS = "作品设定.md";
/**
 * What the analysis reads: the two marker files and the chapter files, each
 * bounded, so a hostile archive cannot exhaust memory; an archive that holds a
 * larger one is refused, never read in part.
 */
export const mirrorZipLimits: ZipLimits = {
  ...defaultZipLimits,
  entryBytes: 32 * 1024 * 1024,
  totalBytes: 512 * 1024 * 1024,
};

const EMPTY_PLACEHOLDER = "暂无";

/**
 * Paths unique in one archive (letter case ignored): " (2)" and on before
 * ".md", the name cut so that the file's name stays within 255 bytes.
 */
function uniquePaths(): (folder: string, name: string) => string {
  const used = new Set<string>();
  return (folder, name) => {
    for (let n = 1; ; n += 1) {
      const suffix = `${n === 1 ? "" : ` (${n})`}.md`;
      const path = `${folder}/${fitFileName(name, suffix)}${suffix}`;
      if (!used.has(path.toLowerCase())) {
        used.add(path.toLowerCase());
        return path;
      }
    }
  };
}

/**
 * The file name of a character or plot line (without ".md"): "_" goes before
 * a name that Windows, and git there, keeps for a device (a character named
 * Con), and before an empty name or one that begins with a full stop, whose
 * file Linux hides.
 */
function memberName(name: string): string {
  const cleaned = archiveName(name);
  return cleaned === "" || cleaned.startsWith(".") ? `_${cleaned}` : guardReservedName(cleaned);
}

function lines(...parts: string[]): string {
  return `${parts.join("\n")}\n`;
}

function listOr(items: readonly string[] | undefined, none: string, prefix = "- "): string {
  return items && items.length > 0 ? items.map((item) => `${prefix}${item}`).join("\n") : none;
}

function characterFile(character: MirrorNovel["characters"][number]): string {
  const memories = (character.memories ?? []).map((memory) => memory.text);
  return lines(
    `# ${character.name}`,
    "",
    `- 角色：${character.role}`,
    `- 年龄：${character.age}`,
    `- 身份：${character.identity}`,
    `- 当前状态：${character.status}`,
    `- 出场状态：${character.appearanceStatus || "未出场"}`,
    `- 下章必现：${character.mustAppearNext ? "是" : "否"}`,
    "",
    "## 性格",
    "",
    character.personality,
    "",
    "## 人物小传",
    "",
    character.bio,
    "",
    "## 最新记忆",
    "",
    listOr(memories, "暂无"),
  );
}

function plotLineFile(plot: MirrorNovel["plotLines"][number]): string {
  return lines(
    `# ${plot.name}`,
    "",
    `- 类型：${plot.type}`,
    `- 状态：${plot.status}`,
    `- 进度：${plot.progress}%`,
    "",
    plot.summary,
    "",
    "## 下一事件",
    "",
    plot.nextEvent || "暂无",
    "",
    "## 线索",
    "",
    listOr(plot.clues, "暂无"),
  );
}

function foreshadowFile(novel: MirrorNovel): string {
  const blocks = novel.foreshadows.map((item) =>
    [
      `## ${item.title}`,
      "",
      `- 状态：${item.status}`,
      `- 说明：${item.description}`,
      `- 计划回收：${item.plannedResolution || "未设置"}`,
    ].join("\n"),
  );
  return lines("# 伏笔", "", blocks.length > 0 ? blocks.join("\n\n") : "暂无");
}

function timelineFile(novel: MirrorNovel): string {
  const events = novel.timeline.map(
    (event) => `- **${event.date || "日期未定"} · ${event.title}**：${event.description}`,
  );
  return lines("# 时间线", "", events.length > 0 ? events.join("\n") : "暂无");
}

function summariesFile(novel: MirrorNovel): string {
  const blocks = (novel.contextSummaries ?? []).map((summary) =>
    [
      `## 第${summary.fromChapter}—${summary.toChapter}章`,
      "",
      summary.summary,
      "",
      "### 主要事件",
      listOr(summary.majorEvents, "- 暂无"),
      "",
      "### 未解决冲突",
      listOr(summary.unresolvedConflicts, "- 暂无"),
    ].join("\n"),
  );
  return lines("# 阶段性长篇摘要", "", blocks.length > 0 ? blocks.join("\n\n") : "暂无");
}

function chapterFile(chapter: MirrorNovel["chapters"][number]): string {
  return lines(
    `# 第${chapter.number}章 ${titleLine(chapter.title)}`,
    "",
    `> 状态：${chapter.status} · 目标字数：${chapter.targetWords}`,
    "",
    "## 章纲",
    "",
    chapter.outline || "暂无",
    "",
    "## 正文",
    "",
    stripChapterTags(chapter.content) || EMPTY_PLACEHOLDER,
    "",
    "## 章节摘要",
    "",
    chapter.summary || "暂无",
  );
}

function paddedNumber(number: number): string {
  return String(number).padStart(4, "0");
}

type MirrorChapter = MirrorNovel["chapters"][number];

/** Each chapter, by number, with the path of its file in the mirror. */
function chapterFiles<T extends MirrorChapter>(chapters: readonly T[]): Array<[string, T]> {
  const path = uniquePaths();
  return chaptersInOrder(chapters).map((chapter) => [
    path(CHAPTER_FOLDER, archiveName(`${paddedNumber(chapter.number)}-${chapter.title}`)),
    chapter,
  ]);
}

export async function buildMarkdownMirrorBlob(novel: MirrorNovel, now = new Date()): Promise<Blob> {
  const zip = new StoredZip();
  const path = uniquePaths();
  await zip.add(
    README,
    lines(
      `# ${titleLine(novel.title)} · Markdown 工程镜像`,
      "",
      "这是从墨甸 AI 小说工作台导出的只读、安全镜像。你可以查看、搜索和版本管理这些 Markdown 文件；修改文件不会自动覆盖应用数据库。",
      "",
      `导出时间：${now.toLocaleString("zh-CN")}`,
    ),
  );
  await zip.add(
    SETTINGS,
    lines(
      `# ${titleLine(novel.title)}`,
      "",
      `- 作者：${novel.author || "未署名"}`,
      `- 题材：${novel.genre || "未设置"}`,
      `- 目标字数：${novel.targetWords}`,
      "",
      "## 创作思路",
      "",
      novel.premise || "暂无",
      "",
      "## 世界观",
      "",
      novel.worldview || "暂无",
    ),
  );
  await zip.add("全书大纲.md", lines("# 全书大纲", "", novel.outline || "暂无"));
  zip.addFolder("人物");
  for (const character of novel.characters) {
    await zip.add(path("人物", memberName(character.name)), characterFile(character));
  }
  zip.addFolder("剧情线");
  for (const plot of novel.plotLines) {
    await zip.add(path("剧情线", memberName(plot.name)), plotLineFile(plot));
  }
  await zip.add("伏笔.md", foreshadowFile(novel));
  await zip.add("时间线.md", timelineFile(novel));
  await zip.add("阶段摘要.md", summariesFile(novel));
  zip.addFolder(CHAPTER_FOLDER);
  for (const [chapterPath, chapter] of chapterFiles(novel.chapters)) {
    await zip.add(chapterPath, chapterFile(chapter));
  }
  return await zip.finish("application/zip");
}

/** Downloads the mirror and answers the name of the file saved. */
export function exportMarkdownMirror(novel: MirrorNovel): Promise<string> {
  return exportOnce("mirror", [novel], async () => {
    const blob = await buildMarkdownMirrorBlob(novel);
    return saveBlob(`${replaceFileNameChars(novel.title)}-Markdown镜像.zip`, blob);
  });
}

/** A chapter file's text; refuses one that is not UTF-8, naming it. */
function decodeChapterFile(decoder: TextDecoder, name: string, data: Uint8Array): string {
  try {
    return decoder.decode(data);
  } catch {
    throw new Error(mirrorNotUtf8Message(name));
  }
}

/** Length as the comparison counts it: non-white-space UTF-16 code units. */
function textLength(text: string): number {
  return text.replace(/\s/g, "").length;
}

/** Line feeds for the line ends of Windows (CR LF) and of older Mac editors (CR alone). */
function withLineFeeds(text: string): string {
  return text.replace(/\r\n?/g, "\n");
}

/** A text as the file holds it (no lone surrogate), to compare with what it reads. */
function comparable(text: string): string {
  return wellFormedText(withLineFeeds(text).trim());
}

/**
 * The title as its chapter file's title line reads back: on one line and
 * trimmed, so a title stored with spaces around it or line breaks inside is
 * unchanged, and so is one holding a lone surrogate.
 */
function writtenTitle(chapter: Pick<Chapter, "title">): string {
  return wellFormedText(titleLine(chapter.title).trim());
}

/**
 * Which chapter a file of the mirror holds: the chapter whose file has that
 * path, else the one chapter of its number, else, among chapters that share
 * the number, the one of the file's title; none when that is still unclear.
 * A file found by its number alone is marked moved when the chapters were
 * renumbered since it was written.
 */
function chapterFinder<T extends MirrorChapter>(
  chapters: readonly T[],
  mirrorPaths: readonly string[],
): (
  path: string,
  number: number,
  title: string | null,
) => { chapter: T; moved: boolean } | undefined {
  const files = chapterFiles(chapters);
  const byPath = new Map(files);
  const pathOf = new Map(files.map(([path, chapter]) => [chapter, path]));
  const renumbered = renumberedSince(pathOf.values(), mirrorPaths);
  const byNumber = new Map<number, T[]>();
  for (const chapter of chapters) {
    byNumber.set(chapter.number, [...(byNumber.get(chapter.number) ?? []), chapter]);
  }
  return (path, number, title) => {
    const own = byPath.get(path);
    if (own) return { chapter: own, moved: false };
    const sharing = byNumber.get(number) ?? [];
    const titled = sharing.filter((chapter) => writtenTitle(chapter) === title);
    const chapter = sharing.length === 1 ? sharing[0] : titled.length === 1 ? titled[0] : undefined;
    return chapter && { chapter, moved: renumbered(path, pathOf.get(chapter) ?? "") };
  };
}

/**
 * The chapters of `novel` that an edited mirror archive changes, by chapter
 * number. Rejects an archive that is no mirror, one holding a chapter file
 * that is not UTF-8, and one holding two files that would change one chapter
 * differently (a copy edited beside the original): either is named.
 */
export async function analyzeMarkdownMirror(
  file: Blob,
  novel: Pick<MirrorNovel, "chapters">,
  limits: ZipLimits = mirrorZipLimits,
): Promise<MirrorChange[]> {
  const zip = await ZipArchive.open(file, limits);
  if (!zip.has(README) || !zip.has(SETTINGS)) throw new Error(notMirrorMessage);
  const numbers = new Set(novel.chapters.map((chapter) => chapter.number));
  const chapterEntries = zip.names().filter((name) => CHAPTER_ENTRY.test(name));
  const entries = zip.readMany(
    chapterEntries.filter((name) => numbers.has(Number(CHAPTER_ENTRY.exec(name)?.[1]))),
  );

  // Strict: a file another editor saved in another encoding would read as
  // replacement characters, and be merged so or taken for unchanged.
  const decoder = new TextDecoder("utf-8", { fatal: true });
  const chapterOf = chapterFinder(novel.chapters, chapterEntries);
  const changes: MirrorChange[] = [];
  /** The file each change to merge was read from, by chapter. */
  const changedBy = new Map<Chapter["id"], { name: string; change: MirrorChange }>();
  for (const [name, data] of entries) {
    const match = CHAPTER_ENTRY.exec(name);
    if (!match) continue;
    const number = Number(match[1]);
    const text = withLineFeeds(decodeChapterFile(decoder, name, data));
    const fileTitle = readTitle(text);
    const found = chapterOf(name, number, fileTitle);
    if (!found) continue;
    const { chapter, moved } = found;
    const title =
      fileTitle !== null && fileTitle !== writtenTitle(chapter) ? fileTitle : chapter.title;
    const current = comparable(stripChapterTags(chapter.content));
    const read = readBody(text, chapter);
    // An empty chapter is written as the placeholder; reading that back is no change.
    const body = read === EMPTY_PLACEHOLDER && current === "" ? "" : comparable(read);
    // A mirror exported before headings and list items ended a paragraph holds
    // the text of an unedited chapter run together.
    const textChanged =
      body !== "" && body !== current && body !== comparable(stripParagraphTags(chapter.content));
    if (textChanged || title !== chapter.title) {
      const change: MirrorChange = {
        chapterId: chapter.id,
        chapterNumber: number,
        title,
        content: textChanged ? body : current,
        oldLength: textLength(current),
        newLength: textLength(textChanged ? body : current),
        textChanged,
        moved,
      };
      // A file of a renumbered chapter is only named, never merged: it
      // competes with no other file of its chapter.
      const earlier = moved ? undefined : changedBy.get(chapter.id);
      if (
        earlier &&
        (earlier.change.title !== title || earlier.change.content !== change.content)
      ) {
        throw new Error(mirrorClaimedTwiceMessage([earlier.name, name], number));
      }
      if (earlier) continue;
      if (!moved) changedBy.set(chapter.id, { name, change });
      changes.push(change);
    }
  }
  return changes.sort((a, b) => a.chapterNumber - b.chapterNumber);
}
