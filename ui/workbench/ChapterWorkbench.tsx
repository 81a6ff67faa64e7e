// The screen on which the author writes one chapter: the chapter list, the
// editor with its tabs, and the AI panel. It owns no stored data: every change
// goes back to the root through the patch operations it receives. It also
// implements the writing engine's workbench interface, through which the
// action runner reads the editor and writes tasks, chapters and previews.
import { useEffect, useState } from "react";
import type { AgentSession } from "../../store/workspace/types";
import { newestSessionOf } from "../../engine/agentSession";
import { pendingPreviewFor } from "../../engine/taskQueue";
import { actionLabels } from "../../engine/texts/tasks";
import { AssistantColumn } from "./AssistantColumn";
import { ChapterListColumn } from "./ChapterListColumn";
import { EditorColumn } from "./EditorColumn";
import { MemoryTab } from "./MemoryTab";
import { QuickActionsTab } from "./QuickActionsTab";
import { LaterTextCount } from "./TextCount";
import { WorkbenchDialogs } from "./WorkbenchDialogs";
import { AgentTaskPanel } from "./panels/AgentTaskPanel";
import { draftAppliedAt } from "./panels/IntelligencePanel";
import { useAgentTab } from "./useAgentTab";
import { useChapterActions } from "./useChapterActions";
import { useChapterText } from "./useChapterText";
import { useWorkbenchCore } from "./useWorkbenchCore";
import {
  useQueueDispatch,
  useRetryOnOpen,
  useSummaryUpkeep,
  useWorkbenchShortcuts,
} from "./useWorkbenchEffects";
import { useWorkbenchRunner } from "./useWorkbenchRunner";
import { useVersionActions } from "./versions/useVersionActions";
import type { AssistantTab, ChapterWorkbenchProps, EditorTab } from "./workbenchProps";
import "./workbench.css";

export type { ChapterWorkbenchProps } from "./workbenchProps";

export function ChapterWorkbench(props: ChapterWorkbenchProps) {
  const { novel, chapter } = props;
  const [editorTab, setEditorTab] = useState<EditorTab>("outline");
  const [assistantTab, setAssistantTab] = useState<AssistantTab>("quick");
  const [drawerOpen, setDrawerOpen] = useState(false);

  const core = useWorkbenchCore(props);
  const text = useChapterText(core, chapter);
  const running = useWorkbenchRunner(core, text, setEditorTab);
  const versions = useVersionActions(core, text);
  const actions = useChapterActions(core, text, running);
  const agent = useAgentTab(core, text, setAssistantTab);
  const { runner, runAction, generating } = running;

  useWorkbenchShortcuts(running, versions.saveManualVersion);
  useRetryOnOpen(core, running);
  useQueueDispatch(core, running);
  useSummaryUpkeep(core, novel);

  const preview = pendingPreviewFor(props.pendingPreviewState, novel.id, chapter.id);
  // A result that arrives for this chapter is shown on the quick tab, whatever tab is open.
  const previewTaskId = preview ? props.pendingPreviewState?.taskId : null;
  useEffect(() => {
    if (previewTaskId) setAssistantTab("quick");
  }, [previewTaskId]);
  const newestSession = newestSessionOf(props.agentSessions, chapter.id);
  const replaceSession = (edited: AgentSession) =>
    props.updateAgentSessions((sessions) =>
      sessions.map((session) => (session.id === edited.id ? edited : session)),
    );
  const sync = () => void runAction(actionLabels.sync);

  return (
    <div className="chapter-workbench">
      <div className="chapter-layout">
        <ChapterListColumn
          novel={novel}
          chapter={chapter}
          busy={actions.busy}
          selectChapter={props.selectChapter}
          onNewChapter={actions.addChapter}
          onNewVolume={actions.addVolume}
          onDuplicate={actions.copyCurrent}
          onDelete={actions.removeChapter}
          collapsed={actions.collapsed}
          setCollapsed={actions.setCollapsed}
        />

        <EditorColumn
          novel={novel}
          chapter={chapter}
          tab={editorTab}
          setTab={setEditorTab}
          text={text}
          actions={actions}
          updateChapter={core.updateChapter}
          openPlotLines={props.openPlotLines}
          openContext={() => {
            core.handOver();
            setDrawerOpen(true);
          }}
          openVersions={() => {
            core.handOver();
            versions.setShowVersions(true);
          }}
          intelligence={{
            appliedAt: draftAppliedAt(props.tasks, novel.id, chapter.id),
            generating,
            onExtract: sync,
            onItemUpdate: (itemId, fields) => runner.updateIntelligenceItem(itemId, fields),
            onConfirm: () => runner.applyIntelligenceDraft(),
            onDiscard: () => runner.discardIntelligenceDraft(),
            onReviewProposal: agent.reviewToAgentRequest,
          }}
        />

        <AssistantColumn
          tab={assistantTab}
          setTab={setAssistantTab}
          message={core.message}
          generating={generating}
          onStop={() => runner.cancelRunningTask()}
          tabs={{
            quick: () => (
              <QuickActionsTab
                chapter={chapter}
                writingStyles={props.writingStyles}
                activeStyleId={props.activeStyleId}
                updateChapter={core.updateChapter}
                generating={generating}
                onAction={(label) => void runAction(label)}
                preview={preview}
                onPreviewChange={(edited) => {
                  const state = core.latest.current.pendingPreviewState;
                  if (!state) return;
                  const next = { ...state, preview: edited };
                  running.pendingRef.current = next;
                  core.latest.current.setPendingPreviewState(next);
                }}
                onConfirm={() => runner.confirmPreview()}
                onDiscard={() => runner.discardPreview()}
              />
            ),
            agent: () => (
              <AgentTaskPanel
                request={agent.request}
                setRequest={agent.setRequest}
                session={newestSession}
                // A run started before the workbench opened again still runs.
                running={agent.running || newestSession?.status === "planning"}
                streamProgress={agent.streamProgress}
                onRun={agent.runAgent}
                onStop={() => agent.runner.stopAgentTask()}
                onConfirm={(session) => agent.runner.applyAgentChanges(session)}
                onReject={(session) => agent.runner.discardAgentProposal(session)}
                onUndo={(session) => agent.runner.undoAgentSession(session)}
                novel={novel}
                skills={props.agentSkills}
                selectedSkillId={props.activeAgentSkillId ?? props.agentSkills[0]?.id ?? null}
                selectSkill={props.selectAgentSkill}
                replaceSession={replaceSession}
              />
            ),
            memory: () => (
              <MemoryTab
                novel={novel}
                chapter={chapter}
                onSync={sync}
                onSaveSummary={actions.saveSummary}
              />
            ),
          }}
        />
      </div>

      <footer className="workbench-status">
        <span>人物 {novel.characters.length}</span>
        <span>伏笔 {novel.foreshadows.length}</span>
        <span>剧情线 {novel.plotLines.length}</span>
        <span>
          本章 <LaterTextCount status={text.status} /> 字
        </span>
        <span>自动保存：已开启</span>
      </footer>

      <WorkbenchDialogs
        novel={novel}
        chapter={chapter}
        focusVersionId={props.initialVersionId ?? null}
        versions={versions}
        status={text.status}
        drawerOpen={drawerOpen}
        closeDrawer={() => setDrawerOpen(false)}
      />
    </div>
  );
}
