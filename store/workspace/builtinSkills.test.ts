import { describe, expect, it } from "vitest";
import type { AgentSkill } from "./types";
import {
  activeIdIn,
  agentTools,
  defaultAgentSkills,
  defaultWritingStyles,
  loadAgentSkills,
  loadWritingStyles,
} from "./builtinSkills";

describe("built-in skills and styles", () => {
  it("five skills in order, every one needing confirmation and able to propose", () => {
    const skills = defaultAgentSkills();
    expect(skills.map((skill) => [skill.id, skill.name])).toEqual([
      ["agent-longform-planner", "长篇规划师"],
      ["agent-continuity-reviewer", "人物一致性检查"],
      ["agent-foreshadow-planner", "伏笔规划师"],
      ["agent-book-structure-auditor", "全书结构巡检"],
      ["agent-timeline-auditor", "时间线巡检"],
    ]);
    expect(skills[0].allowedTools).toEqual([...agentTools]);
    expect(skills[4].allowedTools).toEqual([
      "read_chapter",
      "read_characters",
      "read_plot_lines",
      "propose_chapter_change",
      "propose_memory_change",
    ]);
    for (const skill of skills) {
      expect(skill).toMatchObject({ requireConfirmation: true, builtin: true });
      expect(skill.allowedTools).toContain("propose_memory_change");
    }
    expect(defaultWritingStyles().map((style) => [style.id, style.name])).toEqual([
      ["cinematic", "克制电影感"],
      ["web-fiction", "网文强节奏"],
    ]);
  });

  it("a custom skill stays first and unchanged; a reduced built-in keeps its edit plus the memory proposal tool", () => {
    const custom: AgentSkill = {
      ...defaultAgentSkills()[0],
      id: "mine",
      builtin: false,
      allowedTools: ["read_chapter"],
    };
    const planner: AgentSkill = {
      ...defaultAgentSkills()[0],
      instructions: "作者改过",
      allowedTools: ["read_chapter"],
    };
    const skills = loadAgentSkills([custom, planner]);
    expect(skills.map((skill) => skill.id)).toEqual([
      "mine",
      "agent-longform-planner",
      "agent-continuity-reviewer",
      "agent-foreshadow-planner",
      "agent-book-structure-auditor",
      "agent-timeline-auditor",
    ]);
    expect(skills[0]).toBe(custom);
    expect(skills[1]).toMatchObject({
      instructions: "作者改过",
      allowedTools: ["read_chapter", "propose_memory_change"],
    });
    expect(loadAgentSkills([])).toEqual(defaultAgentSkills());
  });

  it("an emptied style list is refilled with the presets", () => {
    expect(loadWritingStyles([]).map((style) => style.id)).toEqual(["cinematic", "web-fiction"]);
    expect(loadWritingStyles(undefined)).toHaveLength(2);
  });

  it.each([
    ["a listed id", "b", "b"],
    ["a deleted id", "z", "a"],
    ["null", null, "a"],
  ])("activeIdIn keeps %s only when listed", (_name, stored, expected) => {
    expect(activeIdIn([{ id: "a" }, { id: "b" }], stored)).toBe(expected);
  });

  it("activeIdIn of an empty list is null", () => {
    expect(activeIdIn([], "a")).toBeNull();
  });
});
