// The sections of one novel's workspace screen, their labels in the classic
// sidebar, the titles their pages show, and the AI-first navigation's map of
// button texts to sections.

export const workspaceSectionIds = [
  "chapters",
  "versions",
  "characters",
  "relations",
  "plots",
  "timeline",
  "foreshadow",
  "outline",
  "volumes",
  "settings",
  "ai-settings",
  "tasks",
  "agent-tasks",
  "skills",
  "style",
  "search",
  "quality",
  "preferences",
  "studio",
] as const;

export type WorkspaceSection = (typeof workspaceSectionIds)[number];
export type Screen = "library" | "workspace";

export function isWorkspaceSection(value: unknown): value is WorkspaceSection {
  return typeof value === "string" && (workspaceSectionIds as readonly string[]).includes(value);
}

/** Label of each section's classic sidebar button. */
export const sectionTitles: Record<WorkspaceSection, string> = {
  settings: "作品设定",
  characters: "人物角色",
  relations: "人物关系",
  outline: "全书大纲",
  volumes: "分卷管理",
  chapters: "章节列表",
  plots: "剧情线",
  timeline: "时间线",
  foreshadow: "伏笔管理",
  style: "文风库",
  studio: "创作控制台",
  versions: "版本历史",
  "ai-settings": "模型设置",
  tasks: "生成任务",
  "agent-tasks": "Agent 任务",
  skills: "Agent 技能",
  search: "全文搜索",
  quality: "质量检查",
  preferences: "应用设置",
};

/** The classic sidebar's order (the key order of `sectionTitles`). */
export const sidebarOrder = Object.keys(sectionTitles) as WorkspaceSection[];

/** The title each page shows in its frame, mapped back to its section. */
export const pageTitleSections: Record<string, WorkspaceSection> = {
  人物档案: "characters",
  人物关系: "relations",
  剧情线: "plots",
  时间线: "timeline",
  伏笔管理: "foreshadow",
  全书大纲: "outline",
  分卷管理: "volumes",
  作品设定: "settings",
  模型设置: "ai-settings",
  生成任务: "tasks",
  "Agent 任务中心": "agent-tasks",
  "Agent 技能库": "skills",
  文风库: "style",
  全文搜索: "search",
  质量检查: "quality",
  应用设置: "preferences",
  创作控制台: "studio",
};

/** The frame title of a section's page (none for the chapter workbench). */
export function pageTitleOf(section: WorkspaceSection): string | undefined {
  return Object.keys(pageTitleSections).find((title) => pageTitleSections[title] === section);
}

export type NavGroup = "creation" | "information" | "search" | "settings" | "tools";

export function navGroupOf(section: WorkspaceSection): NavGroup {
  switch (section) {
    case "chapters":
    case "versions":
      return "creation";
    case "outline":
    case "settings":
    case "characters":
    case "style":
      return "information";
    case "search":
      return "search";
    case "ai-settings":
    case "preferences":
      return "settings";
    default:
      return "tools";
  }
}

/** Button texts of the AI-first navigation (whitespace collapsed) and their sections. */
export const aiNavTargets: Record<string, WorkspaceSection> = {
  "AI 创作": "chapters",
  作品资料: "outline",
  全书方案: "outline",
  基础资料: "settings",
  主要人物: "characters",
  文风: "style",
  全文搜索: "search",
  版本历史: "versions",
  人物关系: "relations",
  剧情线: "plots",
  时间线: "timeline",
  伏笔管理: "foreshadow",
  分卷管理: "volumes",
  创作控制台: "studio",
  质量检查: "quality",
  生成任务: "tasks",
  "Agent 任务": "agent-tasks",
  "Agent 技能": "skills",
  设置: "ai-settings",
  "模型与 Key": "ai-settings",
  应用与备份: "preferences",
};

export const moreToolsSections: WorkspaceSection[] = [
  "versions",
  "relations",
  "plots",
  "timeline",
  "foreshadow",
  "volumes",
  "studio",
  "quality",
  "tasks",
  "agent-tasks",
  "skills",
];

/** Whitespace runs become one space, then the text is trimmed. */
export function collapseText(text: string | null | undefined): string {
  return (text ?? "").replace(/\s+/g, " ").trim();
}

/** The screen and section a page load starts on, from its query string. */
export function initialView(search: string): { screen: Screen; section: WorkspaceSection } {
  const query = new URLSearchParams(search);
  const section = query.get("section");
  return {
    screen: query.get("screen") === "workspace" ? "workspace" : "library",
    section: isWorkspaceSection(section) ? section : "chapters",
  };
}
