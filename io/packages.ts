// The application's own packages: the project package (one novel, read back by
// the imports) and the workspace package (the whole document, read back by the
// settings page's restore). Both carry readable copies of the chapters for
// people; only `project.json` and `workspace.json` are ever read back.
import { normalizeNovel } from "../store/workspace";
import { parseOutsideJson } from "../store/workspace/jsonText";
import { finish } from "../store/workspace/steps";
import type { Novel, Workspace } from "../store/workspace/types";
import {
  archiveName,
  chapterHtmlToText,
  exportFileName,
  fitFileName,
  saveBlob,
  stripChapterTags,
  titleLine,
  uniqueZipPath,
} from "./exportText";
import { exportOnce } from "./exportOnce";
import { packageMessages } from "./importMessages";
import type { PageWork } from "./pageWork";
import { base64Bytes } from "./coverImage";
import { holdsTooManyPixelsSteps } from "./imageSize";
import { prettyJsonParts } from "./prettyJson";
import { StoredZip } from "./storedZip";
import { readZipEntry, type ZipEntryLimits } from "./zipEntry";
import { workSlices } from "./yieldToPage";
import { utf8TextParts, type FileBytes } from "./zipArchive";

/**
 * The largest `project.json` or `workspace.json` a package holds: half as
 * much again as the largest stored workspace (512 MB), for the indentation.
 * The writers refuse a package whose document would be larger, and the
 * readers read up to it, a slice at a time: what the program writes, it reads.
 */
export const defaultPackageLimits: ZipEntryLimits = { entryBytes: 768 * 1024 * 1024 };

const megabytes = (bytes: number) => Math.ceil(bytes / 1024 / 1024);

/**
 * The document's indented JSON as a package holds it, in parts made and
 * encoded with the page given back between them (prettyJsonParts); refused
 * beyond what the readers take.
 */
async function packageDocument(
  value: unknown,
  limits: ZipEntryLimits,
  tooLarge: (mb: number) => string,
): Promise<Uint8Array[]> {
  const bytes = await encodedParts(await prettyJsonParts(value));
  const length = bytes.reduce((sum, part) => sum + part.length, 0);
  if (length > limits.entryBytes) throw new Error(tooLarge(megabytes(limits.entryBytes)));
  return bytes;
}

/** `parts` as UTF-8, a part at a time with the page given back between them. */
async function encodedParts(parts: readonly string[]): Promise<Uint8Array[]> {
  const encoder = new TextEncoder();
  const slices = workSlices();
  const bytes: Uint8Array[] = [];
  for (const part of parts) {
    bytes.push(encoder.encode(part));
    await slices.pause();
  }
  return bytes;
}

/** The covers a project package carries as a file of their own, by media type. */
const coverExtension: Record<string, string> = {
  "image/jpeg": "jpg",
  "image/png": "png",
  "image/webp": "webp",
};

/**
 * The cover as a file of its own, for people. A stored cover that is no
 * base64 (an imported package's may be any text) has none: it stays in
 * `project.json`, and the package is still written.
 */
function coverFile(dataUrl: string | undefined): { name: string; bytes: Uint8Array } | null {
  const match = /^data:(image\/(?:jpeg|png|webp));base64,(.*)$/s.exec(dataUrl ?? "");
  if (!match) return null;
  let bytes: Uint8Array;
  try {
    bytes = base64Bytes(match[2].replace(/\s+/g, ""));
  } catch {
    return null;
  }
  return { name: `cover.${coverExtension[match[1]]}`, bytes };
}

const pad = (value: number, width: number) => String(value).padStart(width, "0");

/** Chapters ordered by number; equal numbers keep their stored order. */
function byNumber<T extends { number: number }>(chapters: readonly T[]): T[] {
  return [...chapters].sort((a, b) => a.number - b.number);
}

const localTime = () => new Date().toLocaleString("zh-CN");

export async function buildProjectZipBlob(
  novel: Novel,
  limits: ZipEntryLimits = defaultPackageLimits,
): Promise<Blob> {
  const document = await packageDocument(novel, limits, packageMessages.novelTooLarge);
  const zip = new StoredZip();
  await zip.addPieces("project.json", document);
  await zip.add(
    "README.txt",
    `墨甸 AI 小说工程包\n作品：${titleLine(novel.title)}\n导出时间：${localTime()}\n`,
  );
  const used = new Set(["project.json", "readme.txt"]);
  const chapters = byNumber(novel.chapters);
  for (const [index, chapter] of chapters.entries()) {
    const path = uniqueZipPath(
      "chapters",
      `${pad(chapter.number, 4)}-${chapter.title}`,
      "md",
      used,
      `chapter-${index + 1}`,
    );
    await zip.add(
      path,
      `# 第${chapter.number}章 ${titleLine(chapter.title)}\n\n${chapterHtmlToText(chapter.content)}`,
    );
  }
  const cover = coverFile(novel.coverDataUrl);
  if (cover) await zip.add(cover.name, cover.bytes);
  return zip.finish();
}

/** Downloads the novel's project package and answers the name of the file saved. */
export function exportProjectZip(novel: Novel): Promise<string> {
  return exportOnce("project", [novel], async () => {
    const blob = await buildProjectZipBlob(novel);
    return saveBlob(exportFileName(`${novel.title}-工程包`, "zip", "Inkmeadow-工程包"), blob);
  });
}

export async function buildWorkspaceZipBlob(
  workspace: Workspace,
  limits: ZipEntryLimits = defaultPackageLimits,
): Promise<Blob> {
  const document = await packageDocument(workspace, limits, packageMessages.workspaceTooLarge);
  const zip = new StoredZip();
  await zip.addPieces("workspace.json", document);
  for (const [index, novel] of workspace.novels.entries()) {
    const folder = `novels/${fitFileName(`${pad(index + 1, 3)}-${archiveName(novel.title)}`, "")}`;
    await zip.addPieces(`${folder}/project.json`, await prettyJsonParts(novel));
    // Chapters with equal numbers and titles get a numbered path each, so no
    // readable copy hides another.
    const used = new Set<string>();
    for (const chapter of novel.chapters) {
      // The number too: a package's or backup's JSON may hold any text there.
      const name = archiveName(`${pad(chapter.number, 4)}-${chapter.title}`);
      const named = (ending: string) => `${folder}/chapters/${fitFileName(name, ending)}${ending}`;
      let path = named(".md");
      for (let n = 2; used.has(path.toLowerCase()); n += 1) path = named(` (${n}).md`);
      used.add(path.toLowerCase());
      await zip.add(
        path,
        `# 第${chapter.number}章 ${titleLine(chapter.title)}\n\n${stripChapterTags(chapter.content)}`,
      );
    }
  }
  await zip.add("RESTORE.txt", packageMessages.restoreNote);
  return zip.finish();
}

export function workspaceZipName(now: Date = new Date()): string {
  return `墨甸AI工作区-${now.toISOString().slice(0, 10)}.zip`;
}

/** Downloads the workspace package and answers the name of the file saved. */
export async function exportWorkspaceZip(workspace: Workspace): Promise<string> {
  return saveBlob(workspaceZipName(), await buildWorkspaceZipBlob(workspace));
}

/** Deeper nesting is refused: a novel record is a handful of levels deep. */
export const maxProjectDepth = 64;

/** Whether the parsed value nests no deeper than `limit` (walked without recursion). */
function nestsWithin(value: unknown, limit: number): boolean {
  const stack: Array<[unknown, number]> = [[value, 1]];
  while (stack.length > 0) {
    const [item, depth] = stack.pop()!;
    if (item === null || typeof item !== "object") continue;
    if (depth > limit) return false;
    for (const child of Object.values(item)) stack.push([child, depth + 1]);
  }
  return true;
}

/** The `project.json` of a project package, parsed and checked but not normalised. */
export async function importProjectZip(
  file: FileBytes,
  limits: ZipEntryLimits = defaultPackageLimits,
): Promise<Novel> {
  const bytes = await readZipEntry(file, "project.json", limits);
  if (bytes === undefined) throw new Error(packageMessages.missingProject);
  const value = parseOutsideJson((await utf8TextParts(bytes)).join(""));
  if (!nestsWithin(value, maxProjectDepth)) throw new Error(packageMessages.tooDeep);
  if (finish(holdsTooManyPixelsSteps(value))) throw new Error(packageMessages.picturePixels);
  const record = value as Partial<Novel> | null;
  if (
    typeof record !== "object" ||
    record === null ||
    typeof record.id !== "string" ||
    record.id === "" ||
    !Array.isArray(record.chapters)
  )
    throw new Error(packageMessages.badProject);
  return record as Novel;
}

/**
 * A novel with every piece of chapter HTML (texts and their versions) passed
 * through the allowlist sanitiser.
 */
export async function sanitizeNovelHtml(novel: Novel, pageWork: PageWork): Promise<Novel> {
  const htmls = novel.chapters.flatMap((chapter) => [
    chapter.content ?? "",
    ...(chapter.versions ?? []).map((version) => version.content ?? ""),
  ]);
  const cleaned = await pageWork.sanitize(htmls);
  let next = 0;
  return {
    ...novel,
    chapters: novel.chapters.map((chapter) => ({
      ...chapter,
      content: cleaned[next++],
      versions: (chapter.versions ?? []).map((version) => ({
        ...version,
        content: cleaned[next++],
      })),
    })),
  };
}

/** A project package's novel as the imports take it in: checked, normalised and cleaned. */
export async function readProjectNovel(file: FileBytes, pageWork: PageWork): Promise<Novel> {
  const stored = await importProjectZip(file);
  let novel: Novel;
  try {
    novel = normalizeNovel(stored);
  } catch (error) {
    throw new Error(
      `${packageMessages.badProject}（${error instanceof Error ? error.message : String(error)}）`,
    );
  }
  return sanitizeNovelHtml(novel, pageWork);
}

/**
 * The text of `workspace.json` in a workspace package, in consecutive parts
 * (utf8TextParts); the caller parses and checks it.
 */
export async function readWorkspaceZipPayload(
  file: Blob,
  limits: ZipEntryLimits = defaultPackageLimits,
): Promise<string[]> {
  const bytes = await readZipEntry(file, "workspace.json", limits);
  if (bytes === undefined) throw new Error(packageMessages.missingWorkspace);
  return utf8TextParts(bytes);
}
