// One restore at a time, whichever screen starts it: the settings page's
// snapshot, automatic-backup and package restores, the studio console's sync
// pull and encrypted restore, and the library's. Each screen keeps its own
// controls busy only while it is shown; a restore started on another screen
// meanwhile would replace the workspace (or the database) under the first,
// both would report success and only one would stay, and a snapshot restore
// that failed would let saves in while another was replacing the database.
import { oneAtATime } from "../frame/oneAtATime";

export const restoreRunningText = "另一项恢复正在进行，请等它结束后再试。";

const restores = oneAtATime();

/**
 * Runs `restore` and answers true when no other restore runs; answers false
 * at once, having run nothing, while one does.
 */
export const runRestoreAlone = (restore: () => Promise<unknown>): Promise<boolean> =>
  restores.run(restore);
