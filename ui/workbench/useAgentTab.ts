// The safe agent tab's state and the agent runner of this workbench instance:
// the request, whether a run is under way and what its proposal has streamed.
import { useMemo, useRef, useState } from "react";
import { agentRunnerTexts, createAgentRunner, type AgentRunner } from "../../engine/agentRunner";
import { dropRemovedChapterWork, removedChapterIds } from "../../engine/taskQueue";
import { announceDroppedResult } from "../common/ResultNotice";
import { flushed } from "./flushed";
import type { ChapterText } from "./useChapterText";
import type { WorkbenchCore } from "./useWorkbenchCore";
import type { AssistantTab } from "./workbenchProps";

export interface AgentTab {
  request: string;
  setRequest: (text: string) => void;
  runner: AgentRunner;
  /** A run of this workbench is under way. */
  running: boolean;
  /**
   * What the tab says while the run's proposal streams in, "" until some of
   * it has come. The answer is JSON for the program, not for the author:
   * until it is parsed, the tab tells how much has come and how many changes
   * it lists so far.
   */
  streamProgress: string;
  runAgent: () => void;
  /** Turns the chapter's review report into an agent request and runs it. */
  reviewToAgentRequest: () => void;
}

export function useAgentTab(
  core: WorkbenchCore,
  text: ChapterText,
  setAssistantTab: (tab: AssistantTab) => void,
): AgentTab {
  const { latest, mounted } = core;
  const [request, setRequestState] = useState("");
  const requestRef = useRef(request);
  requestRef.current = request;
  const [running, setRunning] = useState(false);
  const [streamProgress, setStreamProgress] = useState("");

  const runner = useMemo(
    () =>
      createAgentRunner({
        chapterRef: () => ({ novelId: core.novelId, chapterId: core.chapterId }),
        getWorkspace: core.workspace,
        // The runner reads its record back at once: every write reaches the root before it goes on.
        replaceNovel: (next) => {
          const before = latest.current
            .getGenerationWorkspace()
            .novels.find((novel) => novel.id === next.id);
          flushed(() =>
            latest.current.updateNovel(
              (current) => (current.id === next.id ? next : current),
              next.id,
            ),
          );
          // A chapter an undo removed takes its tasks and its preview with it.
          const removed = before ? removedChapterIds(before, next) : [];
          if (removed.length > 0) {
            flushed(() => {
              const { getGenerationWorkspace, pendingPreviewState, updateWorkspace } =
                latest.current;
              const kept = dropRemovedChapterWork(
                getGenerationWorkspace().generationTasks,
                pendingPreviewState,
                next.id,
                removed,
              );
              updateWorkspace((current) => ({ ...current, generationTasks: kept.tasks }));
              if (kept.pending !== pendingPreviewState) {
                latest.current.setPendingPreviewState(kept.pending);
              }
            });
          }
          // An apply or undo that rewrote the open chapter's text shows it in
          // the editor, which would otherwise store its old text on the next key.
          const shown = next.chapters.find((chapter) => chapter.id === core.chapterId);
          if (next.id === core.novelId && shown && shown.content !== text.currentEditorHtml()) {
            text.adapter.setHtml(shown.content);
          }
        },
        updateAgentSessions: (update) => flushed(() => latest.current.updateAgentSessions(update)),
        showMessage: core.show,
        resultDropped: announceDroppedResult,
        agentRequest: () => requestRef.current,
        setAgentRequest: (text) => {
          requestRef.current = text;
          if (mounted.current) setRequestState(text);
        },
        showAgentTab: () => {
          if (mounted.current) setAssistantTab("agent");
        },
        onAgentChange: (flag, text, listed) => {
          if (!mounted.current) return;
          setRunning(flag);
          setStreamProgress(text === "" ? "" : agentRunnerTexts.receiving(text.length, listed));
        },
      }),
    // One runner per workbench instance; it reads everything else through refs.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [],
  );

  return {
    request,
    setRequest: (text) => {
      requestRef.current = text;
      setRequestState(text);
    },
    runner,
    running,
    streamProgress,
    runAgent: () => void runner.runAgentTask(),
    reviewToAgentRequest: () => void runner.reviewToAgentRequest(),
  };
}
