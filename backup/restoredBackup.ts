// A workspace backup read for a restore (an automatic backup, the workspace
// package, the sync folder, an encrypted backup, a file the library reads):
// parsed a slice at a time, and refused when a picture in it declares more
// pixels than the page may decode, as an import refuses one.
import { holdsTooManyPixelsSteps } from "../io/imageSize";
import { runInSlices } from "../store/persistence/slices";
import { parseWorkspaceBackup } from "../store/workspace/backup";
import type { Workspace } from "../store/workspace/types";

/** A backup holding a picture too large to show; its text is for the author. */
export class BackupPictureTooLargeError extends Error {
  constructor() {
    super("备份中有超过 1 亿像素的图片，无法恢复。");
  }
}

/** parseWorkspaceBackup, then the pictures' check; rejects as both do. */
export async function parseRestoredBackup(text: string | readonly string[]): Promise<Workspace> {
  const workspace = await parseWorkspaceBackup(text);
  if ((await runInSlices(holdsTooManyPixelsSteps(workspace))).value) {
    throw new BackupPictureTooLargeError();
  }
  return workspace;
}
