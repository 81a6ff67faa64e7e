// Runs of generation tasks and of the agent belong to the workspace document
// they started in. When a whole other document takes its place (a restored
// backup, workspace package or sync snapshot, or the page reloads on the
// stored one), the runs under way are over:
// the restored document holds its own copies of their records, which its
// queue runs again on its own text, and a late answer of a run of the
// replaced document must change none of them.
import { invoke } from "../frame/ipc";
import { isDesktopShell } from "../frame/desktop";
import { recoverAgentSessionAfterRestart } from "../store/workspace/agentSessionLoad";
import { recoverTaskAfterRestart } from "../store/workspace/taskRecovery";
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
 * Answers the ids of the runs it ended.
 */
export function endRunsOfReplacedWorkspace(outgoing: Workspace): Set<string> {
  replacements += 1;
  const ended = new Set(runningRecords(outgoing).map(({ id }) => id));
  stopGenerations([...ended]);
  return ended;
}

/**
 * Stops the calls of the runs whose record went out of the document while
 * they ran (their chapter or novel was deleted, or an undo or a book plan
 * took their chapter): nothing of them can land any more, and their provider
 * would go on writing an answer no one reads beside the next task.
 */
export function endRunsDroppedFrom(before: Workspace, after: Workspace): void {
  if (
    before.generationTasks === after.generationTasks &&
    before.agentSessions === after.agentSessions
  ) {
    return;
  }
  const kept = new Set([
    ...after.generationTasks.map(({ id }) => id),
    ...after.agentSessions.map(({ id }) => id),
  ]);
  stopGenerations(
    runningRecords(before)
      .map(({ id }) => id)
      .filter((id) => !kept.has(id)),
  );
}

/**
 * Takes back the runs ended for a reload that did not come (the page stays,
 * its save or its restore failed): as the reloaded page would have, their
 * tasks are requeued (from their saved output) or failed, and their agent
 * runs fail, so that the queue goes on instead of waiting on runs no one
 * drives.
 */
export function takeBackEndedRuns(
  workspace: Workspace,
  ended: ReadonlySet<string>,
  now: string,
): Workspace {
  if (ended.size === 0) return workspace;
  return {
    ...workspace,
    generationTasks: workspace.generationTasks.map((task) =>
      ended.has(task.id) ? recoverTaskAfterRestart(task, now) : task,
    ),
    agentSessions: workspace.agentSessions.map((session) =>
      ended.has(session.id) ? recoverAgentSessionAfterRestart(session, now) : session,
    ),
  };
}

/** The generation tasks and agent runs of the document that are under way. */
function runningRecords(workspace: Workspace): Array<{ id: string }> {
  return [
    ...workspace.generationTasks.filter((task) => task.status === "running"),
    ...workspace.agentSessions.filter((session) => session.status === "planning"),
  ];
}

/** In the desktop application, asks the back-end to stop each call (a refusal changes nothing). */
function stopGenerations(taskIds: readonly string[]): void {
  if (!isDesktopShell()) return;
  for (const taskId of taskIds) {
    invoke("cancel_generation", { taskId }).catch(() => undefined);
  }
}
