// The built-in agent skills and writing-style presets, and the rules that keep
// them in every loaded workspace.

import type { AgentSkill, AgentTool, WritingStyle } from "./types";

/** Every agent tool, in the order the agent reads and reports them. */
export const agentTools: readonly AgentTool[] = [
  "read_novel_setting",
  "read_chapter",
  "read_characters",
  "read_plot_lines",
  "read_foreshadows",
  "propose_chapter_change",
  "propose_memory_change",
];

const proposalTools: AgentTool[] = ["propose_chapter_change", "propose_memory_change"];

function builtinSkill(
  id: string,
  name: string,
  description: string,
  instructions: string,
  allowedTools: readonly AgentTool[],
): AgentSkill {
  return {
    id,
    name,
    description,
    instructions,
    allowedTools: [...allowedTools],
    requireConfirmation: true,
    builtin: true,
  };
}

/** The five built-in skills, as new records on every call. */
export function defaultAgentSkills(): AgentSkill[] {
  return [
    builtinSkill(
      "agent-longform-planner",
      "长篇规划师",
      "规划分卷与多章走向，协调人物、剧情线和伏笔。",
      "优先保证长篇连续性。每章必须有独立目标、冲突、转折与章末钩子；伏笔只在合理时机推进或回收。",
      agentTools,
    ),
    builtinSkill(
      "agent-continuity-reviewer",
      "人物一致性检查",
      "检查人物行为、状态和关系是否与历史记录冲突。",
      "重点核对人物身份、能力、立场、最新状态、已知信息和关系变化。没有正文证据时不得推测。",
      ["read_chapter", "read_characters", "read_plot_lines", "read_foreshadows", ...proposalTools],
    ),
    builtinSkill(
      "agent-foreshadow-planner",
      "伏笔规划师",
      "安排伏笔新增、推进和回收，避免长期遗忘。",
      "只使用已有伏笔名称建立关联。回收必须有足够铺垫，并说明回收带来的剧情反馈。",
      ["read_chapter", "read_plot_lines", "read_foreshadows", ...proposalTools],
    ),
    builtinSkill(
      "agent-book-structure-auditor",
      "全书结构巡检",
      "批量检查分卷节奏、章节功能重复、高潮分布和主线推进。",
      "按分卷和章节顺序巡检全书结构。明确指出重复章节、缺少转折、高潮拥挤或主线停滞，并以可逐项确认的章节与剧情线提案输出。",
      agentTools,
    ),
    builtinSkill(
      "agent-timeline-auditor",
      "时间线巡检",
      "批量核对事件先后、人物行程、日期和章节顺序。",
      "只依据已有章节和时间线证据判断矛盾。输出对应章节、证据和建议修正的时间线提案，不得臆造日期。",
      ["read_chapter", "read_characters", "read_plot_lines", ...proposalTools],
    ),
  ];
}

/** The two style presets, as new records on every call; "cinematic" comes first. */
export function defaultWritingStyles(): WritingStyle[] {
  return [
    {
      id: "cinematic",
      name: "克制电影感",
      description: "画面清晰、节奏克制，以动作和细节承载情绪。",
      tropes: "悬念递进、场景转场、结尾钩子",
      vocabulary: "准确、简洁、有质感",
      bannedWords: "不禁、仿佛、似乎、嘴角勾起",
      dialogueRequirements: "对话简短，保留潜台词，避免解释性对白。",
      descriptionPreferences: "优先描写可见动作、声音、光影和空间关系。",
    },
    {
      id: "web-fiction",
      name: "网文强节奏",
      description: "信息密度高、冲突明确、阅读推进感强。",
      tropes: "快速入场、连续冲突、章末悬念",
      vocabulary: "通俗、直接、有力度",
      bannedWords: "大量空泛感叹和重复心理独白",
      dialogueRequirements: "人物立场清楚，对话推动事件。",
      descriptionPreferences: "减少无效景物描写，突出关键动作与反馈。",
    },
  ];
}

/**
 * The skills of a loaded workspace: the stored list (the built-ins when it is
 * empty or absent), then every built-in it lacks; a built-in skill always
 * keeps the memory-proposal tool. Skills the rule does not touch are shared.
 */
export function loadAgentSkills(stored: AgentSkill[] | null | undefined): AgentSkill[] {
  const builtins = defaultAgentSkills();
  const skills = Array.isArray(stored) && stored.length > 0 ? [...stored] : builtins;
  const present = new Set(skills.map((skill) => skill.id));
  for (const builtin of builtins) if (!present.has(builtin.id)) skills.push(builtin);
  return skills.map((skill) =>
    skill.builtin === true && !(skill.allowedTools ?? []).includes("propose_memory_change")
      ? { ...skill, allowedTools: [...(skill.allowedTools ?? []), "propose_memory_change"] }
      : skill,
  );
}

/** The stored styles, or the presets when there are none. */
export function loadWritingStyles(stored: WritingStyle[] | null | undefined): WritingStyle[] {
  return Array.isArray(stored) && stored.length > 0 ? stored : defaultWritingStyles();
}

/** The stored active id when it names an entry of the list, else the first entry's id, else null. */
export function activeIdIn(list: ReadonlyArray<{ id: string }>, stored: unknown): string | null {
  if (typeof stored === "string" && list.some((entry) => entry.id === stored)) return stored;
  return list[0]?.id ?? null;
}
