import { useState } from "react";
import type { AgentSession, Id, Novel } from "../../store/workspace/types";
import { agentStatusLabel, agentToolLabel, discardSession } from "../../engine/agentSession";
import { nowIso } from "../../store/clock";
import { PageFrame } from "../PageFrame";
import { EmptyState } from "../common/EmptyState";
import { plainErrorText } from "../../store/errorText";
import { onFirstClick } from "../common/firstClick";
import { ProgressiveList } from "./ProgressiveList";
import "./toolPages.css";

export interface AgentTaskCenterPageProps {
  /** The records of the active novel. */
  sessions: AgentSession[];
  novel: Novel;
  onOpen: (session: AgentSession) => void;
  onUpdate: (id: Id, change: (session: AgentSession) => AgentSession) => void;
  /** Undoes the record's apply; answers the message for the author, null when nothing was undone. */
  onUndo: (session: AgentSession) => string | null;
}

/** Every agent run of the novel with its steps, tool calls and proposal. */
export function AgentTaskCenterPage({
  sessions,
  novel,
  onOpen,
  onUpdate,
  onUndo,
}: AgentTaskCenterPageProps) {
  const [status, setStatus] = useState("");
  const sorted = [...sessions].sort((a, b) =>
    a.createdAt < b.createdAt ? 1 : a.createdAt > b.createdAt ? -1 : 0,
  );
  const planning = sessions.filter((session) => session.status === "planning").length;
  const waiting = sessions.filter((session) => session.status === "awaiting_confirmation").length;

  const chapterOf = (session: AgentSession) =>
    novel.chapters.find((item) => item.id === session.chapterId);

  return (
    <PageFrame
      eyebrow="受控工具与变更记录"
      title="Agent 任务中心"
      action={
        <small className="page-summary">{`${planning} 个执行中 · ${waiting} 个待确认`}</small>
      }
    >
      {status && (
        <p className="page-status" role="status">
          {status}
        </p>
      )}
      {sorted.length === 0 ? (
        <EmptyState
          title="还没有 Agent 任务"
          text="在章节右侧的“安全 Agent”中输入任务后，这里会保存完整执行记录。"
        />
      ) : (
        // A restored library may hold thousands of runs: they are drawn a
        // page at a time, so that the page opens at once.
        <ProgressiveList
          className="task-list"
          items={sorted}
          renderItem={(session) => {
            const changes = session.proposal?.changes ?? [];
            const chapter = chapterOf(session);
            return (
              <article
                key={session.id}
                className={`task-card agent-session-card status-${session.status}`}
              >
                <div className="task-body">
                  <div className="task-title">
                    <strong className="agent-request">{session.request}</strong>
                    <span className="task-status">{agentStatusLabel(session)}</span>
                  </div>
                  <small className="task-meta">
                    {chapter ? `第${chapter.number}章 ${chapter.title}` : "章节已不存在"}
                  </small>
                  <ol className="agent-steps">
                    {session.steps.map((step) => (
                      <li key={step.id} className={`step-${step.status}`}>
                        {step.status === "completed" ? "✓" : "•"} {step.label}
                      </li>
                    ))}
                  </ol>
                  <details className="agent-tool-calls">
                    <summary>{`查看工具调用记录（${session.toolCalls.length}）`}</summary>
                    <ul>
                      {session.toolCalls.map((call) => (
                        <li key={call.id}>{`${agentToolLabel(call.name)}：${call.summary}`}</li>
                      ))}
                    </ul>
                  </details>
                  {session.proposal && (
                    <p className="agent-proposal-line">
                      {`${session.proposal.summary} · 共 ${changes.length} 项，已选 ${changes.filter((change) => change.selected).length} 项`}
                    </p>
                  )}
                  {session.error && <p className="task-error">{plainErrorText(session.error)}</p>}
                </div>
                <div className="task-buttons">
                  <button
                    type="button"
                    className="secondary-button"
                    // Opening a deleted chapter would show the novel's first one.
                    disabled={!chapter}
                    // It takes the place of 放弃方案 or 撤销修改 once either acted.
                    onClick={onFirstClick(() => onOpen(session))}
                  >
                    打开章节
                  </button>
                  {session.status === "awaiting_confirmation" && (
                    <button
                      type="button"
                      className="secondary-button"
                      onClick={() =>
                        onUpdate(
                          session.id,
                          (current) => discardSession(current, nowIso()) ?? current,
                        )
                      }
                    >
                      放弃方案
                    </button>
                  )}
                  {session.status === "completed" && session.undoSnapshot && (
                    <button
                      type="button"
                      className="secondary-button"
                      onClick={() => setStatus(onUndo(session) ?? "")}
                    >
                      {" 撤销修改"}
                    </button>
                  )}
                </div>
              </article>
            );
          }}
        />
      )}
    </PageFrame>
  );
}
