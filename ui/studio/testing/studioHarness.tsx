// The studio console as the application root shows it, for the console's
// page tests: its workspace, the tabs and the message line.
import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { useState } from "react";
import { vi } from "vitest";
import type { Novel, Workspace } from "../../../store/workspace/types";
import { onboardedWorkspace } from "../../../store/workspace/testing/fixtures";
import { testProvider } from "../../workbench/testing/workspaceFixture";
import type { SearchFocus } from "../../search/searchFocus";
import { activeNovelOf, hasNovel, replaceActiveNovel } from "../../root/operations";
import { ResultNotice } from "../../common/ResultNotice";
import { LabRuns } from "../labRun";
import { StudioConsole } from "../StudioConsole";

/**
 * The console as the root shows it: for the active novel, kept when another
 * novel is shown (its page memory starting afresh), its changes applied to
 * the latest workspace, a change aimed at a novel by id landing only there.
 * The lab's run outlives the console.
 */
export function mount(
  novels: Novel | Novel[],
  options: { focus?: SearchFocus; workspace?: Partial<Workspace> } = {},
) {
  const latest = {
    current: onboardedWorkspace(Array.isArray(novels) ? novels : [novels], {
      aiProviders: [testProvider],
      activeProviderId: testProvider.id,
      ...options.workspace,
    }),
  };
  const labRuns = new LabRuns();
  const openChapter = vi.fn();
  const harness = {
    update: (_: (current: Workspace) => Workspace) => {},
    show: (_: boolean) => {},
  };
  function Harness() {
    const [workspace, setWorkspace] = useState(latest.current);
    const [shown, show] = useState(true);
    const update = (change: (current: Workspace) => Workspace) =>
      setWorkspace((current) => (latest.current = change(current)));
    harness.update = update;
    harness.show = show;
    const novel = activeNovelOf(workspace);
    if (!shown || !novel) return <ResultNotice />;
    return (
      <>
        <ResultNotice />
        <StudioConsole
          workspace={workspace}
          novel={novel}
          updateData={update}
          updateNovel={(change, novelId) => {
            update((current) => replaceActiveNovel(current, change, novelId));
            return hasNovel(latest.current, novelId);
          }}
          openChapter={openChapter}
          focusTarget={options.focus ?? null}
          currentWorkspace={() => latest.current}
          replaceWorkspace={(next) => update(() => next)}
          labRuns={labRuns}
        />
      </>
    );
  }
  render(<Harness />);
  return {
    novel: () => latest.current.novels[0],
    workspace: () => latest.current,
    openChapter,
    /** Replaces the active novel's record, as an edit or a sync pull does. */
    changeNovel: (change: (novel: Novel) => Novel) =>
      act(() =>
        harness.update((current) => ({
          ...current,
          novels: current.novels.map((item) =>
            item.id === current.activeNovelId ? change(item) : item,
          ),
        })),
      ),
    /** Opens another novel, as the library does. */
    openNovel: (id: string) =>
      act(() => harness.update((current) => ({ ...current, activeNovelId: id }))),
    deleteNovel: (id: string) =>
      act(() =>
        harness.update((current) => ({
          ...current,
          novels: current.novels.filter((item) => item.id !== id),
        })),
      ),
    /** Leaves the studio (true) and comes back (false). */
    leave: (away: boolean) => act(() => harness.show(!away)),
  };
}

export const showTab = (label: string) => fireEvent.click(screen.getByRole("tab", { name: label }));
export const message = () => document.querySelector(".studio-message")?.textContent ?? "";
export const field = (label: string) =>
  screen
    .getByText(label, { selector: ".form-field > span" })
    .parentElement!.querySelector("input, textarea, select") as HTMLInputElement;

/** Picks chapter `number` in the chapter choice labelled `label`. */
export function pickChapter(label: string, number: number) {
  fireEvent.click(screen.getByRole("combobox", { name: label }));
  fireEvent.click(
    within(screen.getByRole("listbox", { name: label }))
      .getAllByRole("option")
      .find((option) => option.textContent?.startsWith(`第${number}章`))!,
  );
}
