import type { AgentSession, AgentSkill, Id } from "../../../store/workspace/types";

/** Shown on the tab and in the message line: the agent runner does not exist in this version. */
export const agentNotBuiltMessage =
  "安全 Agent 尚未构建：此版本还不能制定或应用 Agent 方案，本章不会被修改。";

const statusLabels: Record<string, string> = {
  planning: "执行中",
  awaiting_confirmation: "待确认",
  completed: "已应用",
  cancelled: "已放弃",
};

const stepMarks: Record<string, string> = { completed: "✓", failed: "!" };

export interface AgentTaskPanelProps {
  request: string;
  setRequest: (text: string) => void;
  session: AgentSession | null;
  skills: AgentSkill[];
  selectedSkillId: Id | null;
  selectSkill: (id: Id) => void;
  onRun: () => void;
}

/**
 * The safe agent tab. Only its frame exists: the request, the skill choice
 * and the newest stored task record are shown, and a run says plainly that
 * the agent is not built yet.
 */
export function AgentTaskPanel(props: AgentTaskPanelProps) {
  const { session } = props;
  return (
    <div className="agent-panel">
      <header className="agent-panel-head">
        <strong>{" 安全 Agent"}</strong>
        <small>确认后才写入</small>
      </header>
      <p className="agent-unbuilt" role="note">
        {agentNotBuiltMessage}
      </p>
      <textarea
        rows={4}
        value={props.request}
        placeholder="例如：读取本章和人物状态，规划后面三章，推进炎虎符伏笔但暂不回收。"
        onChange={(event) => props.setRequest(event.target.value)}
      />
      <label className="form-field">
        <span>执行技能</span>
        <select
          value={props.selectedSkillId ?? ""}
          onChange={(event) => props.selectSkill(event.target.value)}
        >
          {props.skills.map((skill) => (
            <option key={skill.id} value={skill.id}>
              {skill.name}
            </option>
          ))}
        </select>
      </label>
      <button type="button" className="primary-button" onClick={props.onRun}>
        {" 制定执行方案"}
      </button>
      {session && (
        <div className="agent-task-card">
          <p>{session.request}</p>
          <span className="agent-status">{statusLabels[session.status] ?? "失败"}</span>
          <ul>
            {session.steps.map((step) => (
              <li key={step.id}>
                <span>{stepMarks[step.status] ?? "•"}</span> {step.label}
              </li>
            ))}
          </ul>
          {session.proposal && <p>{session.proposal.summary}</p>}
          {session.error && <p className="agent-error">{session.error}</p>}
        </div>
      )}
    </div>
  );
}
