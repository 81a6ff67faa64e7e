// Undoing an agent task record's apply, which the workbench's agent tab and
// the agent task centre share.

import type { AgentSession, Id, Novel, Workspace } from "../store/workspace/types";
import { agentSessionTexts } from "./agentSession";
import { undoAgentChanges } from "./agentUndo";

/**
 * Undoes the apply of a record that still holds its undo snapshot: the
 * records the apply changed are put back unless the author has changed them
 * since. The record loses its snapshot, so it is undone once. Null when there
 * is nothing to undo.
 */
export function undoSession(
  novel: Novel,
  session: AgentSession,
  now: string,
): { novel: Novel; session: AgentSession; message: string } | null {
  const snapshot = session.undoSnapshot;
  if (!snapshot || session.novelId !== novel.id) return null;
  const undone = undoAgentChanges(novel, snapshot, now);
  const rest: AgentSession = { ...session, updatedAt: now, undoneAt: now };
  delete rest.undoSnapshot;
  const message =
    undone.kept.length > 0
      ? `${agentSessionTexts.undone}${agentSessionTexts.keptAfterUndo(undone.kept)}`
      : agentSessionTexts.undone;
  return { novel: undone.novel, session: rest, message };
}

/**
 * Undo of a record inside the whole workspace (the agent task centre's
 * button), with the message for the author; null when there is nothing to undo.
 */
export function undoSessionIn(
  workspace: Workspace,
  id: Id,
  now: string,
): { workspace: Workspace; message: string } | null {
  const session = workspace.agentSessions.find((item) => item.id === id);
  const novel = workspace.novels.find((item) => item.id === session?.novelId);
  const undone = session && novel ? undoSession(novel, session, now) : null;
  if (!undone) return null;
  return {
    message: undone.message,
    workspace: {
      ...workspace,
      novels: workspace.novels.map((item) => (item.id === undone.novel.id ? undone.novel : item)),
      agentSessions: workspace.agentSessions.map((item) =>
        item.id === id ? undone.session : item,
      ),
    },
  };
}
