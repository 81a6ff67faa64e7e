// What the exports tell the author.

import { errorText } from "../store/errorText";
import { isolated } from "../store/isolated";

/**
 * The alert after the back-end wrote a PDF, with its notice of characters
 * that no installed font has (they show as boxes) when there are any.
 */
export function pdfSavedMessage(path: string, missingCharacters: string | null = null): string {
  const saved = `PDF 已直接导出到：\n${path}`;
  return missingCharacters ? `${saved}\n\n${missingCharacters}` : saved;
}

/** The alert when a PDF export failed (a back-end text or an error). */
export function pdfFailedMessage(error: unknown): string {
  return `PDF 导出失败：${errorText(error)}`;
}

/** The status after a file was handed to the web view's download. */
export function downloadedMessage(kind: string, filename: string): string {
  return `${kind} 已导出为“${filename}”，保存在下载文件夹。`;
}

/** When the worker thread that writes EPUB and DOCX files could not run. */
export function exportWorkerFailedMessage(detail: string | undefined): string {
  return detail ? `导出线程无法运行：${detail}` : "导出线程无法运行";
}

/** A cover whose data cannot be decoded (a package's or a backup's may hold any text). */
export const brokenCoverMessage =
  "封面图片的数据已损坏（不是有效的 base64），无法导出：请在作品设置中重新上传或移除封面。";

export const emptyEpubMessage = "这部作品还没有章节，无法生成 EPUB：请先添加至少一章。";
export const notMirrorMessage = "这不是墨甸导出的 Markdown 工程镜像";

/** A mirror's chapter file that another editor saved in another encoding. */
export function mirrorNotUtf8Message(name: string): string {
  return `镜像中的“${isolated(name)}”不是 UTF-8 编码的文本：请用 UTF-8 编码重新保存后再合并。`;
}

/** Two files of a mirror that would change one chapter in two ways. */
export function mirrorClaimedTwiceMessage(names: [string, string], number: number): string {
  const [first, second] = names.map(isolated).sort();
  return `镜像中的“${first}”和“${second}”都是第${number}章的文件，内容不同：请只保留其中一个后再合并。`;
}
