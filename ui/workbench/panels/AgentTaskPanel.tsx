import type {
  AgentChapterChange,
  AgentProposal,
  AgentSession,
  AgentSkill,
  Id,
  Novel,
} from "../../../store/workspace/types";
import { selectedItemCount } from "../../../engine/agentProposal";
import { agentStatusLabel } from "../../../engine/agentSession";
import { nowIso } from "../../../store/clock";
import { agentVersionLabel, aimedChapter, skipReasons } from "../../../engine/agentApply";
import { countTextChars } from "../../../store/textCount";
import { plainErrorText } from "../../../store/errorText";
import "./agentPanel.css";

const stepMarks: Record<string, string> = { completed: "✓", failed: "!" };

export interface AgentTaskPanelProps {
  request: string;
  setRequest: (text: string) => void;
  /** The chapter's newest agent task record. */
  session: AgentSession | null;
  running: boolean;
  /** What streams in, in words ("" until some of the proposal has come). */
  streamProgress: string;
  onRun: () => void;
  onStop: () => void;
  onConfirm: (session: AgentSession) => void;
  onReject: (session: AgentSession) => void;
  onUndo: (session: AgentSession) => void;
  novel: Novel;
  skills: AgentSkill[];
  selectedSkillId: Id | null;
  selectSkill: (id: Id) => void;
  /** Puts the edited record in place of the stored one with its id. */
  replaceSession: (session: AgentSession) => void;
}

type MemoryKey = "characterChanges" | "plotLineChanges" | "foreshadowChanges" | "timelineChanges";

interface MemoryItem {
  id: Id;
  selected: boolean;
  operation: "create" | "update";
  name?: string;
  title?: string;
  summary?: string;
  description?: string;
  status?: string;
}

const memoryKinds: ReadonlyArray<readonly [MemoryKey, string]> = [
  ["characterChanges", "人物"],
  ["plotLineChanges", "剧情线"],
  ["foreshadowChanges", "伏笔"],
  ["timelineChanges", "时间线"],
];

const settingFields = [
  ["premise", "创作思路"],
  ["worldview", "世界观"],
  ["outline", "全书大纲"],
] as const;

/** The safe agent tab: the request, the skill, the newest task record and its proposal. */
export function AgentTaskPanel(props: AgentTaskPanelProps) {
  const { session, running } = props;
  const proposal = session?.proposal;
  const editable = session?.status === "awaiting_confirmation";

  const replaceProposal = (next: AgentProposal) => {
    if (session) props.replaceSession({ ...session, proposal: next, updatedAt: nowIso() });
  };
  const editChange = (id: Id, patch: Partial<AgentChapterChange>) =>
    proposal &&
    replaceProposal({
      ...proposal,
      changes: proposal.changes.map((change) =>
        change.id === id ? { ...change, ...patch } : change,
      ),
    });
  const toggleMemory = (key: MemoryKey, id: Id, selected: boolean) =>
    proposal &&
    replaceProposal({
      ...proposal,
      [key]: (proposal[key] as MemoryItem[] | undefined)?.map((item) =>
        item.id === id ? { ...item, selected } : item,
      ),
    });

  return (
    <div className="agent-panel">
      <header className="agent-panel-head">
        <strong>{" 安全 Agent"}</strong>
        <small>确认后才写入</small>
      </header>
      <textarea
        rows={3}
        value={props.request}
        disabled={running}
        aria-label="Agent 任务"
        placeholder="例如：读取本章和人物状态，规划后面三章，推进炎虎符伏笔但暂不回收。"
        onChange={(event) => props.setRequest(event.target.value)}
      />
      <label className="form-field">
        <span>执行技能</span>
        <select
          value={props.selectedSkillId ?? ""}
          disabled={running}
          onChange={(event) => props.selectSkill(event.target.value)}
        >
          {props.skills.map((skill) => (
            <option key={skill.id} value={skill.id}>
              {skill.name}
            </option>
          ))}
        </select>
      </label>
      <div className="agent-run-buttons">
        <button type="button" className="primary-button" disabled={running} onClick={props.onRun}>
          {" 制定执行方案"}
        </button>
        {running && (
          <button type="button" className="secondary-button" onClick={props.onStop}>
            {" 停止"}
          </button>
        )}
      </div>
      {running && props.streamProgress !== "" && (
        <p className="agent-stream">{props.streamProgress}</p>
      )}
      {session && (
        <div className={`agent-task-card status-${session.status}`}>
          <p className="agent-task-request">{session.request}</p>
          <span className="agent-status">{agentStatusLabel(session)}</span>
          <ul className="agent-step-list">
            {session.steps.map((step) => (
              <li key={step.id} className={`step-${step.status}`}>
                <span>{stepMarks[step.status] ?? "•"}</span> {step.label}
                {step.detail && <small>{step.detail}</small>}
              </li>
            ))}
          </ul>
          {proposal && (
            <div className="agent-proposal">
              <p className="agent-proposal-summary">{proposal.summary}</p>
              {proposal.changes.map((change) => {
                const target =
                  change.operation === "update"
                    ? aimedChapter(props.novel.chapters, change)
                    : undefined;
                const before = target?.outline || "暂无章纲";
                return (
                  <div key={change.id} className="agent-change">
                    <label className="agent-change-head">
                      <input
                        type="checkbox"
                        checked={change.selected}
                        disabled={!editable}
                        onChange={(event) =>
                          editChange(change.id, { selected: event.target.checked })
                        }
                      />
                      <strong>
                        {change.operation === "create"
                          ? "新增章节"
                          : `修改第${target?.number ?? change.chapterNumber}章`}
                      </strong>
                    </label>
                    <input
                      value={change.title}
                      // An update left without a title keeps the chapter's own.
                      placeholder={target ? `${target.title}（不改标题）` : "章节标题"}
                      aria-label="章节标题"
                      disabled={!editable || !change.selected}
                      onChange={(event) => editChange(change.id, { title: event.target.value })}
                    />
                    <textarea
                      rows={4}
                      value={change.outline}
                      placeholder="详细章纲"
                      aria-label="详细章纲"
                      disabled={!editable || !change.selected}
                      onChange={(event) => editChange(change.id, { outline: event.target.value })}
                    />
                    <small>{`人物 ${change.characterNames.length} · 剧情线 ${change.plotLineNames.length} · 伏笔 ${change.foreshadowTitles.length}`}</small>
                    {change.content && (
                      <small className="agent-content-note">
                        {change.operation === "update"
                          ? `将写入新正文（${countTextChars(change.content)} 字），原正文保存为版本“${agentVersionLabel}”`
                          : `附带正文（${countTextChars(change.content)} 字）`}
                      </small>
                    )}
                    {change.operation === "update" && (!target || target.locked) && (
                      <small className="agent-error">
                        {`${target ? skipReasons.locked : skipReasons.missingChapter}，确认时将跳过`}
                      </small>
                    )}
                    {change.operation === "update" && (
                      <details className="agent-diff">
                        <summary>查看修改前后差异</summary>
                        <p>
                          <b>修改前：</b>
                          {before}
                        </p>
                        <p>
                          <b>修改后：</b>
                          {/* An update without an outline keeps the chapter's. */}
                          {change.outline || before}
                        </p>
                      </details>
                    )}
                  </div>
                );
              })}
              {memoryKinds.flatMap(([key, kind]) =>
                ((proposal[key] as MemoryItem[] | undefined) ?? []).map((item) => (
                  <label key={item.id} className="agent-change agent-memory-change">
                    <input
                      type="checkbox"
                      checked={item.selected}
                      disabled={!editable}
                      onChange={(event) => toggleMemory(key, item.id, event.target.checked)}
                    />
                    <span>
                      <strong>{`${item.operation === "create" ? "新增" : "更新"}${kind}：${item.name ?? item.title ?? ""}`}</strong>
                      <small>
                        {item.summary || item.description || item.status || "结构化状态更新"}
                      </small>
                    </span>
                  </label>
                )),
              )}
              {proposal.settingChange && (
                <label className="agent-change agent-memory-change">
                  <input
                    type="checkbox"
                    checked={proposal.settingChange.selected}
                    disabled={!editable}
                    onChange={(event) =>
                      replaceProposal({
                        ...proposal,
                        settingChange: proposal.settingChange && {
                          ...proposal.settingChange,
                          selected: event.target.checked,
                        },
                      })
                    }
                  />
                  <span>
                    <strong>更新作品设定</strong>
                    <small>
                      {settingFields
                        .filter(([field]) => proposal.settingChange?.[field])
                        .map(([, label]) => label)
                        .join("、")}
                    </small>
                  </span>
                </label>
              )}
            </div>
          )}
          {session.error && <p className="agent-error">{plainErrorText(session.error)}</p>}
          {session.status === "awaiting_confirmation" && proposal && (
            <div className="agent-actions">
              <button
                type="button"
                className="primary-button"
                disabled={selectedItemCount(proposal) === 0}
                onClick={() => props.onConfirm(session)}
              >
                {" 确认应用"}
              </button>
              <button
                type="button"
                className="secondary-button"
                onClick={() => props.onReject(session)}
              >
                放弃方案
              </button>
            </div>
          )}
          {session.status === "completed" && session.undoSnapshot && (
            <div className="agent-actions">
              <button
                type="button"
                className="secondary-button"
                onClick={() => props.onUndo(session)}
              >
                {" 撤销本次修改"}
              </button>
            </div>
          )}
        </div>
      )}
    </div>
  );
}
