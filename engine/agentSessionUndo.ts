// Undoing an agent task record's apply, which the workbench's agent tab and
// the agent task centre share.

import type { AgentSession, Id, Novel, Workspace } from "../store/workspace/types";
import { agentSessionTexts } from "./agentSession";
import { undoAgentChanges } from "./agentUndo";
import { legacyChanges } from "./agentLegacyUndo";
import { dropRemovedChapterWork, removedChapterIds, type PendingPreviewState } from "./taskQueue";

export interface SessionUndo {
  /** The novel after the undo; absent when nothing could be put back. */
  novel?: Novel;
  /** The record without its snapshot; absent when nothing could be put back (it may be tried again). */
  session?: AgentSession;
  /** What was undone and what was not, for the author. */
  message: string;
}

/**
 * Undoes the apply of a record that still holds its undo snapshot: the
 * records the apply changed are put back unless the author has changed,
 * locked or deleted them since. The record loses its snapshot once something
 * was put back, so it is undone once. Null when there is nothing to undo.
 */
export function undoSession(novel: Novel, session: AgentSession, now: string): SessionUndo | null {
  const snapshot = session.undoSnapshot;
  if (!snapshot || session.novelId !== novel.id) return null;
  // A snapshot an earlier version stored gets its change log worked out.
  const changes = legacyChanges(novel, snapshot, session.proposal);
  const undone = undoAgentChanges(novel, changes ? { ...snapshot, changes } : snapshot, now);
  if (undone.restored.length === 0)
    return { message: agentSessionTexts.nothingUndone(undone.kept) };
  const rest: AgentSession = { ...session, updatedAt: now, undoneAt: now };
  delete rest.undoSnapshot;
  const message =
    agentSessionTexts.undone +
    agentSessionTexts.undoneRecords(undone.restored) +
    (undone.kept.length > 0 ? agentSessionTexts.keptRecords(undone.kept) : "");
  return { novel: undone.novel, session: rest, message };
}

/**
 * Undo of a record inside the whole workspace (the agent task centre's
 * button), with the message for the author; null when there is nothing to
 * undo. The workspace is returned itself when nothing could be put back. A
 * chapter the undo removes takes its generation tasks and the pending preview
 * (`pending`, answered as it is after the undo) with it.
 */
export function undoSessionIn(
  workspace: Workspace,
  id: Id,
  now: string,
  pending: PendingPreviewState | null = null,
): { workspace: Workspace; pending: PendingPreviewState | null; message: string } | null {
  const session = workspace.agentSessions.find((item) => item.id === id);
  const novel = workspace.novels.find((item) => item.id === session?.novelId);
  const undone = session && novel ? undoSession(novel, session, now) : null;
  if (!undone) return null;
  const { novel: restored, session: rest, message } = undone;
  if (!novel || !restored || !rest) return { workspace, pending, message };
  const kept = dropRemovedChapterWork(
    workspace.generationTasks,
    pending,
    novel.id,
    removedChapterIds(novel, restored),
  );
  return {
    message,
    pending: kept.pending,
    workspace: {
      ...workspace,
      novels: workspace.novels.map((item) => (item.id === restored.id ? restored : item)),
      agentSessions: workspace.agentSessions.map((item) => (item.id === id ? rest : item)),
      generationTasks: kept.tasks,
    },
  };
}
