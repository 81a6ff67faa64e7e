import { useState } from "react";
import { Copy, Plus } from "lucide-react";
import type { AgentSkill, AgentTool, Id, Workspace } from "../../store/workspace/types";
import { agentToolLabels } from "../../engine/agentSession";
import { agentTools } from "../../store/workspace/builtinSkills";
import { newId } from "../../store/workspace/constants";
import { FormField } from "../FormField";
import { PageFrame } from "../PageFrame";
import { LibraryList, patchEntry } from "./LibraryList";
import "./toolPages.css";

export interface AgentSkillsPageProps {
  skills: AgentSkill[];
  activeSkillId: Id | null;
  updateData: (change: (workspace: Workspace) => Workspace) => void;
}

/** The tools a skill can be given here (the normaliser gives every built-in skill the memory proposals). */
export const offeredTools: readonly AgentTool[] = agentTools.filter(
  (tool) => tool !== "propose_memory_change",
);

export function newAgentSkill(id: Id): AgentSkill {
  return {
    id,
    name: "新 Agent 技能",
    description: "说明这个技能适合处理什么创作任务。",
    instructions: "写下模型执行任务时必须遵守的规则。",
    allowedTools: ["read_chapter", "propose_chapter_change"],
    requireConfirmation: true,
    builtin: false,
  };
}

/** The agent skills of the workspace: copy, create, edit, choose the default. */
export function AgentSkillsPage({ skills, activeSkillId, updateData }: AgentSkillsPageProps) {
  const [selectedId, setSelectedId] = useState<Id>(activeSkillId ?? skills[0]?.id ?? "");
  const selected = skills.find((skill) => skill.id === selectedId);

  /** Appends the skill, makes it the workspace's default and selects it. */
  const addSkill = (skill: AgentSkill) => {
    updateData((workspace) => ({
      ...workspace,
      agentSkills: [...workspace.agentSkills, skill],
      activeAgentSkillId: skill.id,
    }));
    setSelectedId(skill.id);
  };
  const edit = (patch: Partial<AgentSkill>) =>
    updateData((workspace) => ({
      ...workspace,
      agentSkills: patchEntry(workspace.agentSkills, selectedId, patch),
    }));
  const toggleTool = (tool: string, on: boolean) => {
    if (!selected) return;
    const tools = selected.allowedTools ?? [];
    edit({
      allowedTools: on
        ? [...tools.filter((item) => item !== tool), tool]
        : tools.filter((item) => item !== tool),
    });
  };

  return (
    <PageFrame
      eyebrow="可配置创作能力"
      title="Agent 技能库"
      action={
        <div className="page-actions tool-actions">
          <button
            type="button"
            className="secondary-button"
            disabled={!selected}
            onClick={() =>
              selected &&
              addSkill({ ...selected, id: newId(), name: `${selected.name} 副本`, builtin: false })
            }
          >
            <Copy size={16} />
            复制技能
          </button>
          <button
            type="button"
            className="primary-button"
            onClick={() => addSkill(newAgentSkill(newId()))}
          >
            <Plus size={16} />
            {" 新建技能"}
          </button>
        </div>
      }
    >
      <div className="library-layout">
        <LibraryList
          entries={skills.map((skill) => ({
            id: skill.id,
            badge: skill.builtin ? "内置" : "自定义",
            name: skill.name,
            description: skill.description,
          }))}
          selectedId={selectedId}
          onSelect={setSelectedId}
        />
        {selected && (
          <section className="library-detail">
            <header className="library-detail-head">
              <div>
                <h2>{selected.name}</h2>
                <p>所有 Agent 修改仍然必须经过人工确认</p>
              </div>
              {selected.id === activeSkillId ? (
                <button type="button" className="secondary-button" disabled>
                  当前默认
                </button>
              ) : (
                <button
                  type="button"
                  className="secondary-button"
                  onClick={() =>
                    updateData((workspace) => ({ ...workspace, activeAgentSkillId: selected.id }))
                  }
                >
                  设为默认
                </button>
              )}
            </header>
            <FormField label="技能名称" value={selected.name} onChange={(name) => edit({ name })} />
            <FormField
              label="适用场景"
              multiline
              value={selected.description}
              onChange={(description) => edit({ description })}
            />
            <FormField
              label="技能执行规则"
              multiline
              value={selected.instructions}
              onChange={(instructions) => edit({ instructions })}
            />
            <fieldset className="tool-choices">
              <legend>允许调用的工具</legend>
              {offeredTools.map((tool) => (
                <label key={tool}>
                  <input
                    type="checkbox"
                    checked={(selected.allowedTools ?? []).includes(tool)}
                    onChange={(event) => toggleTool(tool, event.target.checked)}
                  />
                  <span>{agentToolLabels[tool]}</span>
                </label>
              ))}
            </fieldset>
          </section>
        )}
      </div>
    </PageFrame>
  );
}
