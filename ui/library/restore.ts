// Restoring a workspace backup from the library replaces every novel and
// setting, so it asks first and keeps the current document as a protection
// backup (listed with the automatic backups) before anything is replaced.
import { maxStoredDocumentBytes } from "../../store/workspace/constants";
import type { Workspace } from "../../store/workspace/types";
import { errorText } from "../../store/errorText";
import { protectionFailedText, replaceAfterProtection } from "../../store/persistence/backupNow";
import { restoreRunningText, runRestoreAlone } from "../../backup/restoreTurn";

/**
 * The largest backup file the library reads: as large as any backup the
 * program writes. A larger file could only be read by holding all of it in
 * the page's memory.
 */
export const maxBackupFileBytes = maxStoredDocumentBytes;
export const backupTooLargeMessage = "备份文件超过 512 MB，无法读取。";

export interface RestoreRequest {
  /** The workspace as it is now (the latest, with any text an open editor holds). */
  current: () => Workspace;
  next: Workspace;
  fileName: string;
  confirm: (question: string) => boolean;
  alert: (message: string) => void;
  /** Writes the protection backup of `current`; null where the back-end is not available. */
  writeProtection: ((current: Workspace) => Promise<unknown>) | null;
  apply: (workspace: Workspace) => void;
}

export function restoreQuestion(
  fileName: string,
  next: Workspace,
  protectedByBackup: boolean,
): string {
  const what = `恢复备份「${fileName}」（${next.novels.length} 部作品）会替换当前工作区中的全部作品和设置。`;
  return protectedByBackup
    ? `${what}恢复前会先把当前工作区写入一份自动备份。确定继续吗？`
    : `${what}当前工作区不会另行备份，建议先点击"备份工作区"。确定继续吗？`;
}

/** Answers whether the workspace was replaced. */
export async function restoreWithProtection(request: RestoreRequest): Promise<boolean> {
  let replaced = false;
  const ran = await runRestoreAlone(async () => {
    replaced = await restore(request);
  });
  if (!ran) request.alert(restoreRunningText);
  return replaced;
}

async function restore(request: RestoreRequest): Promise<boolean> {
  const { current, next, writeProtection } = request;
  if (!request.confirm(restoreQuestion(request.fileName, next, writeProtection !== null)))
    return false;
  const apply = () => request.apply(next);
  if (writeProtection) {
    try {
      await replaceAfterProtection(current, writeProtection, apply);
    } catch (error) {
      request.alert(protectionFailedText + errorText(error));
      return false;
    }
  } else {
    apply();
  }
  return true;
}
