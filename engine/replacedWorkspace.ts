// Runs of generation tasks and of the agent belong to the workspace document
// they started in. When a whole other document takes its place (a restored
// backup, workspace package or sync snapshot), the runs under way are over:
// the restored document holds its own copies of their records, which its
// queue runs again on its own text, and a late answer of a run of the
// replaced document must change none of them.
import { invoke } from "../frame/ipc";
import { isDesktopShell } from "../frame/desktop";
import type { Workspace } from "../store/workspace/types";

let replacements = 0;

/** How many times the document was replaced; a run remembers it when it starts. */
export function workspaceReplacements(): number {
  return replacements;
}

/**
 * Ends the runs of the document about to be replaced: from now on they are
 * no longer wanted, and in the desktop application the back-end stops the
 * calls of its running tasks and agent runs (a refusal changes nothing).
 */
export function endRunsOfReplacedWorkspace(outgoing: Workspace): void {
  replacements += 1;
  if (!isDesktopShell()) return;
  const running = [
    ...outgoing.generationTasks.filter((task) => task.status === "running"),
    ...outgoing.agentSessions.filter((session) => session.status === "planning"),
  ];
  for (const { id } of running) {
    invoke("cancel_generation", { taskId: id }).catch(() => undefined);
  }
}
