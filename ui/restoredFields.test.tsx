// Every page shows a restored document whose novel or workspace fields, or the
// parts of a chapter, hold a value of another type: the document is read as a
// backup is, and no page throws or shows "NaN", "undefined" or
// "[object Object]".

import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { novelCard } from "../store/persistence/shelf";
import { mistypedCases, restoredWith } from "../store/persistence/testing/mistypedFields";
import { richWorkspace } from "../store/persistence/testing/richWorkspace";
import type { AgentSession, Workspace } from "../store/workspace/types";
import { LibraryPage } from "./library/LibraryPage";
import { AgentTaskPanel } from "./workbench/panels/AgentTaskPanel";
import { libraryPageProps } from "./library/testing/libraryProps";
import { SectionPage, type SectionContext } from "./root/sectionPages";
import { workspaceSectionIds } from "./sections";
import { LabRuns } from "./studio/labRun";
import { field, mount as mountStudio, showTab } from "./studio/testing/studioHarness";
import { studioTabs } from "./studio/texts";

afterEach(cleanup);

const noop = () => {};

function context(workspace: Workspace, section: SectionContext["section"]): SectionContext {
  const novel = workspace.novels.find((item) => item.id === workspace.activeNovelId)!;
  return {
    section,
    workspace,
    novel,
    chapter: novel.chapters.find((item) => item.id === workspace.activeChapterId),
    searchFocus: null,
    versionsVisit: 0,
    leaveVersions: noop,
    retryRequest: null,
    pendingPreviewState: null,
    updateNovel: () => true,
    updateData: noop,
    createTask: noop,
    updateTask: noop,
    getGenerationWorkspace: () => workspace,
    currentDocument: () => workspace,
    setPendingPreviewState: noop,
    replaceWorkspace: noop,
    deleteChapterFromWorkspace: noop,
    dropChapterWork: noop,
    updateAgentSessions: noop,
    selectChapter: noop,
    selectAgentSkill: noop,
    enqueueChapterBatch: () => null,
    openChapter: noop,
    openTask: noop,
    openSearchHit: noop,
    setSection: noop,
    clearRetryRequest: noop,
    saveNow: async () => {},
    labRuns: new LabRuns(),
  };
}

/** What the page shows: its text and the values of its fields. */
function shown(): string {
  const fields = Array.from(
    document.body.querySelectorAll<HTMLInputElement>("input, textarea, select"),
  ).map((field) => field.value);
  return [document.body.textContent ?? "", ...fields].join("\n");
}

function expectSound(where: string) {
  const text = shown();
  for (const bad of ["NaN", "undefined", "[object Object]"]) {
    expect(text.includes(bad), `${where} shows ${bad}`).toBe(false);
  }
}

/** Each page that shows the document, and its tabs. */
/** The agent tab showing the first run of `workspace`, as the studio shows it. */
function showAgentTab(
  workspace: Workspace,
  replaceSession: (session: AgentSession) => void = noop,
) {
  render(
    <AgentTaskPanel
      request=""
      setRequest={noop}
      session={workspace.agentSessions[0]}
      running={false}
      streamProgress=""
      onRun={noop}
      onStop={noop}
      onConfirm={noop}
      onReject={noop}
      onUndo={noop}
      novel={workspace.novels[0]}
      skills={workspace.agentSkills}
      selectedSkillId={null}
      selectSkill={noop}
      replaceSession={replaceSession}
    />,
  );
}

function showEveryPage(workspace: Workspace) {
  render(<LibraryPage {...libraryPageProps({ novels: workspace.novels.map(novelCard) })} />);
  expectSound("library");
  cleanup();
  for (const section of workspaceSectionIds) {
    render(<SectionPage context={context(workspace, section)} />);
    expectSound(section);
    if (section === "studio") {
      for (const [, label] of studioTabs) {
        act(() => fireEvent.click(screen.getByRole("tab", { name: label })));
        expectSound(`studio ${label}`);
      }
    }
    cleanup();
  }
}

describe("the pages on a restored document whose fields are of another type", () => {
  it.each(mistypedCases)("%s given %s", (_name, _value, path, value) => {
    vi.spyOn(console, "error").mockImplementation(noop);
    showEveryPage(restoredWith(path, value));
  });
});

describe("a restored failed task whose failure text is of another type", () => {
  // The settings page lists it in its error centre; it is also the page that
  // restores another backup.
  it.each([
    ["a record", {}],
    ["a list", ["模型超时"]],
  ])("is listed in the settings page's error centre, given %s", (_kind, error) => {
    const task = { ...richWorkspace().generationTasks[0], status: "failed", error };
    render(
      <SectionPage context={context(restoredWith(["generationTasks", 0], task), "preferences")} />,
    );
    const messages = Array.from(
      document.querySelectorAll(".error-centre .error-message"),
      (item) => item.textContent,
    );
    expect(messages).toEqual(["未知错误"]);
  });
});

describe("a restored agent proposal whose items hold values of another type", () => {
  // The chapter workbench's agent tab shows the chapter's newest record; its
  // page failed to render on such a proposal.
  it.each([
    [
      "chapter changes",
      {
        changes: [
          { id: "u", operation: "update", chapterNumber: 1, title: 5, outline: {}, content: {} },
          { id: "c", operation: "create", title: "灯塔", outline: ["纲"], content: 7, goal: {} },
        ],
      },
    ],
    [
      "memory and setting changes",
      {
        changes: [],
        characterChanges: [{ id: "m", operation: "create", name: {}, role: 3, selected: true }],
        foreshadowChanges: [{ id: "f", operation: "update", title: ["符"], description: {} }],
        settingChange: { id: "s", premise: 5, worldview: {}, selected: true },
      },
    ],
  ])("is shown in the agent tab, given %s", (_kind, proposal) => {
    const session = { ...richWorkspace().agentSessions[0], status: "awaiting_confirmation" };
    const workspace = restoredWith(["agentSessions", 0], { ...session, proposal });
    showAgentTab(workspace);
    expect(screen.getByRole("button", { name: "确认应用" })).toBeTruthy();
    expectSound("agent tab");
  });
});

describe("a restored novel whose archive flag is of another type", () => {
  // As the table mirror keeps it, and as every other flag is read: not archived.
  it.each(["否", "true", 1, {}])("is shown on the shelf, not archived, given %j", (value) => {
    const { novels } = restoredWith(["novels", 0, "archived"], value);
    render(<LibraryPage {...libraryPageProps({ novels: novels.map(novelCard) })} />);
    expect(document.querySelector(".book-card-wrap")?.className).toBe("book-card-wrap");
    expect(screen.getByRole("button", { name: "归档" })).toBeTruthy();
  });
});

describe("restored export templates without ids of their own", () => {
  it.each([
    ["none", [{ name: "甲" }, { name: "乙" }]],
    [
      "a number",
      [
        { id: 1, name: "甲" },
        { id: 1, name: "乙" },
      ],
    ],
    [
      "one repeated",
      [
        { id: "t", name: "甲" },
        { id: "t", name: "乙" },
      ],
    ],
  ])("are edited one at a time, given %s", (_ids, templates) => {
    const [novel] = restoredWith(["novels", 0, "exportTemplates"], templates).novels;
    const { novel: latest } = mountStudio({
      ...novel,
      activeExportTemplateId: novel.exportTemplates![1].id,
    });
    showTab("交付与备份");
    expect(field("名称").value).toBe("乙");
    fireEvent.change(field("名称"), { target: { value: "丙" } });
    expect(latest().exportTemplates!.map((template) => template.name)).toEqual(["甲", "丙"]);
  });
});

describe("a restored agent proposal whose items share an id or have none", () => {
  // The tab edits and ticks an item by its id: one edit changed every item of that id.
  const change = (id: unknown, title: string) => ({
    id,
    operation: "create",
    title,
    outline: "纲",
    selected: true,
  });
  const person = (id: unknown, name: string) => ({ id, operation: "create", name, selected: true });

  it.each([
    ["a repeated id", "dup", "dup"],
    ["no id", null, null],
  ])("edits only the item the author edits, given %s", (_kind, firstId, secondId) => {
    const session = { ...richWorkspace().agentSessions[0], status: "awaiting_confirmation" };
    const proposal = {
      summary: "",
      changes: [change(firstId, "甲"), change(secondId, "乙")],
      characterChanges: [person(firstId, "林"), person(secondId, "沈")],
    };
    const workspace = restoredWith(["agentSessions", 0], { ...session, proposal });
    const replaced = vi.fn();
    showAgentTab(workspace, replaced);
    fireEvent.change(screen.getAllByLabelText("章节标题")[1], { target: { value: "丙" } });
    fireEvent.click(screen.getByText("新增人物：沈"));
    const [[edited], [ticked]] = replaced.mock.calls;
    expect(edited.proposal.changes.map((item: { title: string }) => item.title)).toEqual([
      "甲",
      "丙",
    ]);
    expect(
      ticked.proposal.characterChanges.map((item: { selected: boolean }) => item.selected),
    ).toEqual([true, false]);
    const ids = [...edited.proposal.changes, ...edited.proposal.characterChanges].map(
      (item: { id: unknown }) => item.id,
    );
    expect(ids.every((id) => typeof id === "string" && id !== "")).toBe(true);
  });
});
