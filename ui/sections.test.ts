import { describe, expect, it } from "vitest";
import {
  aiNavTargets,
  collapseText,
  initialView,
  navGroupOf,
  pageTitleOf,
  pageTitleSections,
  sectionTitles,
  sidebarOrder,
  workspaceSectionIds,
} from "./sections";

describe("initial view from the query string", () => {
  it.each([
    ["?screen=workspace&section=quality", "workspace", "quality"],
    ["?screen=workspace&section=ai-settings", "workspace", "ai-settings"],
    ["?screen=workspace&section=bogus", "workspace", "chapters"],
    ["?screen=workspace", "workspace", "chapters"],
    ["?screen=library&section=quality", "library", "quality"],
    ["?screen=Workspace", "library", "chapters"],
    ["", "library", "chapters"],
  ])("%s opens %s / %s", (search, screen, section) => {
    expect(initialView(search)).toEqual({ screen, section });
  });
});

describe("section tables", () => {
  it("gives every section a sidebar label, in the classic sidebar's order", () => {
    expect(new Set(sidebarOrder)).toEqual(new Set(workspaceSectionIds));
    expect(sidebarOrder.slice(0, 3)).toEqual(["settings", "characters", "relations"]);
    expect(sidebarOrder.at(-1)).toBe("preferences");
    expect(sectionTitles["agent-tasks"]).toBe("Agent 任务");
  });

  it("maps every page title back to its section, and only the workbench has none", () => {
    const untitled = workspaceSectionIds.filter((id) => pageTitleOf(id) === undefined);
    expect(untitled).toEqual(["chapters", "versions"]);
    for (const [title, section] of Object.entries(pageTitleSections))
      expect(pageTitleOf(section)).toBe(title);
    expect(pageTitleOf("characters")).toBe("人物档案");
  });

  it.each([
    ["versions", "creation"],
    ["style", "information"],
    ["search", "search"],
    ["preferences", "settings"],
    ["quality", "tools"],
    ["studio", "tools"],
  ] as const)("puts %s in the %s group", (section, group) => {
    expect(navGroupOf(section)).toBe(group);
  });

  it("sends every navigation text to a real section", () => {
    for (const section of Object.values(aiNavTargets))
      expect(workspaceSectionIds).toContain(section);
    expect(aiNavTargets["模型与 Key"]).toBe("ai-settings");
  });

  it("collapses whitespace runs", () => {
    expect(collapseText("  模型与\n   Key ")).toBe("模型与 Key");
    expect(collapseText(null)).toBe("");
  });
});
