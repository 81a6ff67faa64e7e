// Restart rule of agent runs: a run that was still planning when the
// application stopped cannot resume and is marked failed on the next load.

import type { AgentSession } from "../store/workspace/types";

export const agentInterruptedError = "应用重启时 Agent 任务尚未完成，请重新执行";

/** A session still "planning" becomes "failed"; any other session is returned itself. */
export function recoverAgentSessionAfterRestart(session: AgentSession, now: string): AgentSession {
  if (session.status !== "planning") return session;
  return { ...session, status: "failed", error: agentInterruptedError, updatedAt: now };
}
