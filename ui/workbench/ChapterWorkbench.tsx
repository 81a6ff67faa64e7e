// The screen on which the author writes one chapter: the chapter list, the
// editor with its tabs, and the AI panel. It owns no stored data: every change
// goes back to the root through the patch operations it receives. It also
// implements the writing engine's workbench interface, through which the
// action runner reads the editor and writes tasks, chapters and previews.
import { useEffect, useMemo, useRef, useState } from "react";
import { flushSync } from "react-dom";
import { EditorContent, useEditor } from "@tiptap/react";
import type { Editor } from "@tiptap/core";
import type {
  AgentSession,
  AgentSkill,
  Chapter,
  GenerationAction,
  GenerationTask,
  Id,
  Novel,
  Provider,
  Workspace,
  WritingStyle,
} from "../../store/workspace/types";
import { newId } from "../../store/workspace/constants";
import { deleteChapterVersion } from "../../store/workspace/chapterVersions";
import { nowIso } from "../../gateway/clock";
import { createActionRunner, type ActionRunner } from "../../engine/actionRunner";
import {
  applyChapterPatch,
  type ChapterWorkbench as EngineWorkbench,
} from "../../engine/workbench";
import {
  actionLabels,
  dropPendingPreviewFor,
  pendingPreviewFor,
  workbenchDispatch,
  type PendingPreviewState,
} from "../../engine/taskQueue";
import { textToChapterHtml } from "../../engine/outputParsers";
import { autoStageSummary, buildVolumeSummaries, saveStageSummary } from "../../engine/storyMemory";
import { stageSummarySavedMessage } from "../../engine/messages";
import { chapterMemoryDigest } from "../../engine/foreshadows";
import { countTextChars, downloadText, formatClockTime } from "../textHelpers";
import { chapterEditorExtensions } from "./editorKit";
import { serializeEditorHtml } from "./editorHtml";
import { editorAdapter, editorPlainText, editorSelection } from "./editorAdapter";
import {
  chapterMarkdown,
  deleteChapterQuestion,
  duplicateChapter,
  lockedMessage,
  lockRefuses,
  moveChapter,
  newChapter,
  newVolume,
  newVolumeMessage,
  nextChapterAfterDelete,
} from "./chapterOps";
import {
  manualVersionPatch,
  restoreParagraphPatch,
  restoreVersionPatch,
  versionTexts,
} from "./versions/versionOps";
import { ChapterListColumn } from "./ChapterListColumn";
import { PreviewCard } from "./PreviewCard";
import { TabBar } from "./TabBar";
import { VersionModal } from "./versions/VersionModal";
import { VersionCompareModal } from "./versions/VersionCompareModal";
import { ChapterPlanEditor } from "./panels/ChapterPlanEditor";
import { ContextDrawer } from "./panels/ContextDrawer";
import { IntelligencePanel } from "./panels/IntelligencePanel";
import { MemoryCard } from "./panels/MemoryCard";
import { AgentTaskPanel, agentNotBuiltMessage } from "./panels/AgentTaskPanel";
import "./workbench.css";
import { grouped } from "./numbers";

export interface ChapterWorkbenchProps {
  novel: Novel;
  chapter: Chapter;
  initialShowVersions?: boolean;
  initialVersionId?: Id | null;
  selectChapter: (id: Id) => void;
  /** Changes the active novel, or the novel `novelId` (a run's own) when given. */
  updateNovel: (update: (novel: Novel) => Novel, novelId?: Id) => void;
  providers: Provider[];
  activeProviderId: Id | null;
  createTask: (task: GenerationTask) => void;
  updateTask: (id: Id, patch: Partial<GenerationTask>) => void;
  getGenerationWorkspace: () => Workspace;
  deleteChapterFromWorkspace: (chapterId: Id, nextChapterId: Id | null) => void;
  retryAction?: GenerationAction | null;
  onRetryConsumed?: () => void;
  writingStyles: WritingStyle[];
  activeStyleId: Id | null;
  tasks: GenerationTask[];
  pendingPreviewState: PendingPreviewState | null;
  setPendingPreviewState: (state: PendingPreviewState | null) => void;
  openPlotLines: () => void;
  agentSessions: AgentSession[];
  updateAgentSessions: (update: (sessions: AgentSession[]) => AgentSession[]) => void;
  agentSkills: AgentSkill[];
  activeAgentSkillId: Id | null;
  selectAgentSkill: (id: Id) => void;
}

type EditorTab = "outline" | "content" | "intel";
type AssistantTab = "quick" | "agent" | "memory";

const editorTabs: ReadonlyArray<readonly [EditorTab, string]> = [
  ["outline", "章纲"],
  ["content", "正文"],
  ["intel", "情报"],
];
const assistantTabs: ReadonlyArray<readonly [AssistantTab, string]> = [
  ["quick", "快捷创作"],
  ["agent", "安全 Agent"],
  ["memory", "记忆"],
];

const actionGroups: Array<[string, GenerationAction[]]> = [
  ["生成内容", ["outline", "draft", "continue"]],
  ["修改正文", ["polish", "rewrite", "expand", "shrink"]],
  ["检查同步", ["sync", "review"]],
];

const memoryKinds = [
  ["characters", "人物状态更新", "#c76d51", "◉"],
  ["relationships", "关系变化", "#e77b20", "⇄"],
  ["foreshadows", "伏笔更新", "#4ba247", "✦"],
  ["plots", "剧情推进", "#7355d9", "➜"],
  ["timeline", "时间线事件", "#2b7ee7", "◷"],
] as const;

const savedLabelDelayMs = 450;
/** Summaries are derived after the author pauses, not on every key. */
const summaryUpkeepDelayMs = 500;

/**
 * Runs a change of the root's state at once, so that the root's workspace
 * answers it on the next read. Outside React's render and commit phases (every
 * place the runner calls from) this is synchronous.
 */
function flushed(change: () => void): void {
  flushSync(change);
}

export function ChapterWorkbench(props: ChapterWorkbenchProps) {
  const { novel, chapter } = props;
  const novelId = novel.id;
  const chapterId = chapter.id;

  const latest = useRef(props);
  latest.current = props;
  const pendingRef = useRef(props.pendingPreviewState);
  pendingRef.current = props.pendingPreviewState;
  const mounted = useRef(true);
  const editorRef = useRef<Editor | null>(null);

  const [editorTab, setEditorTab] = useState<EditorTab>("outline");
  const [saveLabel, setSaveLabel] = useState("已保存");
  const [message, setMessage] = useState("选择一项操作开始 AI 创作");
  const [showVersions, setShowVersions] = useState(
    props.initialShowVersions === true || !!props.initialVersionId,
  );
  const [comparedId, setComparedId] = useState<Id | null>(props.initialVersionId ?? null);
  const [drawerOpen, setDrawerOpen] = useState(false);
  const [generating, setGenerating] = useState(false);
  const [runningTaskId, setRunningTaskId] = useState<Id | null>(null);
  const [assistantTab, setAssistantTab] = useState<AssistantTab>("quick");
  const [collapsed, setCollapsed] = useState<Set<Id>>(() => new Set());
  const [agentRequest, setAgentRequest] = useState("");
  const [editorHtml, setEditorHtml] = useState(chapter.content);
  const [dispatchTick, setDispatchTick] = useState(0);
  const dispatchGuard = useRef(false);

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const show = (text: string) => {
    if (mounted.current) setMessage(text);
  };

  /** The chapter as the root holds it now. */
  const storedChapter = (): Chapter => {
    const workspace = latest.current.getGenerationWorkspace();
    const found = workspace.novels
      .find((item) => item.id === novelId)
      ?.chapters.find((item) => item.id === chapterId);
    return found ?? latest.current.chapter;
  };

  const currentEditorHtml = (): string => {
    const editor = editorRef.current;
    if (editor && !editor.isDestroyed) {
      try {
        return serializeEditorHtml(editor);
      } catch {
        // Falls through to the stored text.
      }
    }
    return storedChapter().content;
  };

  /** The one way this screen changes its chapter; false when the lock refused it. */
  const updateChapter = (patch: Partial<Chapter>): boolean => {
    if (lockRefuses(storedChapter(), Object.keys(patch))) {
      show(lockedMessage);
      return false;
    }
    latest.current.updateNovel((current) =>
      current.id === novelId ? applyChapterPatch(current, chapterId, patch, nowIso()) : current,
    );
    return true;
  };

  // Every text the engine puts into the editor is a change the author sees
  // being saved, like a typed one.
  const adapter = useMemo(
    () =>
      editorAdapter(
        () => editorRef.current,
        (html) => {
          if (!mounted.current) return;
          setEditorHtml(html);
          markSaving();
        },
      ),
    // markSaving reads only state setters and refs.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [],
  );

  // The workbench as the action runner sees it.
  const runner: ActionRunner = useMemo(() => {
    const host: EngineWorkbench = {
      chapterRef: () => ({ novelId, chapterId }),
      getWorkspace: () => latest.current.getGenerationWorkspace(),
      createTask: (task) => flushed(() => latest.current.createTask(task)),
      updateTask: (id, patch) => flushed(() => latest.current.updateTask(id, patch)),
      // A run goes on when the author opens another novel: its writes name their novel.
      updateChapter: (targetNovelId, targetChapterId, patch) =>
        flushed(() =>
          latest.current.updateNovel(
            (current) =>
              current.id === targetNovelId
                ? applyChapterPatch(current, targetChapterId, patch, nowIso())
                : current,
            targetNovelId,
          ),
        ),
      replaceNovel: (next) =>
        flushed(() =>
          latest.current.updateNovel(
            (current) => (current.id === next.id ? next : current),
            next.id,
          ),
        ),
      currentEditorHtml,
      currentSelection: () => editorSelection(editorRef.current),
      editor: () => (editorRef.current && !editorRef.current.isDestroyed ? adapter : null),
      getPendingPreview: () => pendingRef.current,
      setPendingPreview: (state) => {
        pendingRef.current = state;
        flushed(() => latest.current.setPendingPreviewState(state));
      },
      showMessage: show,
      showView: (view) => {
        if (mounted.current) setEditorTab(view);
      },
      onGeneratingChange: (flag, taskId) => {
        if (!mounted.current) return;
        setGenerating(flag);
        setRunningTaskId(taskId);
      },
    };
    return createActionRunner(host);
    // One runner per workbench instance; it reads everything else through refs.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  /** Starts an action outside React's commit phase, so the runner's writes apply at once. */
  const runAction = (label: string, task: GenerationTask | null = null): Promise<void> =>
    Promise.resolve().then(() => runner.runAiAction(label, task));

  const markSaving = () => {
    setSaveLabel("保存中…");
    setTimeout(() => {
      if (mounted.current) setSaveLabel("已保存");
    }, savedLabelDelayMs);
  };

  /**
   * True (with the lock message) when the chapter is locked. Editor commands
   * change the document even while the editor is read-only, so the format,
   * undo and redo buttons ask first and leave the editor untouched.
   */
  const textLocked = (): boolean => {
    if (!lockRefuses(storedChapter(), ["content"])) return false;
    show(lockedMessage);
    return true;
  };

  const onEditorChange = (html: string) => {
    if (textLocked()) {
      // A change that reached the editor anyway is taken back: the editor
      // shows only what is stored, and nothing is being saved.
      const shown = editorRef.current;
      if (shown && !shown.isDestroyed) {
        shown.commands.setContent(storedChapter().content, { emitUpdate: false });
        setEditorHtml(serializeEditorHtml(shown));
      }
      return;
    }
    setEditorHtml(html);
    markSaving();
    updateChapter({ content: html });
  };
  const onEditorChangeRef = useRef(onEditorChange);
  onEditorChangeRef.current = onEditorChange;

  // Options that stay the same object from render to render, so the editor
  // is not reconfigured on every key.
  const [extensions] = useState(chapterEditorExtensions);
  const [initialContent] = useState(chapter.content);
  const editor = useEditor({
    extensions,
    content: initialContent,
    editable: !chapter.locked,
    onUpdate: ({ editor: changed }) => onEditorChangeRef.current(serializeEditorHtml(changed)),
  });
  editorRef.current = editor;

  useEffect(() => {
    if (editor && !editor.isDestroyed) editor.setEditable(!chapter.locked, false);
  }, [editor, chapter.locked]);

  /**
   * Replaces the editor's text and stores it with the extra fields. Refused
   * before the editor is touched when the lock would refuse the write, so the
   * editor never shows a text that was not stored.
   */
  const writeEditorText = (html: string, extra: Partial<Chapter> = {}): boolean => {
    if (lockRefuses(storedChapter(), ["content", ...Object.keys(extra)])) {
      show(lockedMessage);
      return false;
    }
    adapter.setHtml(html);
    // The editor may normalise the markup; what it shows is what gets stored.
    const shown = adapter.isAvailable() ? adapter.getHtml() : html;
    setEditorHtml(shown);
    if (!adapter.isAvailable()) markSaving();
    return updateChapter({ ...extra, content: shown });
  };

  // ---------------------------------------------------------------------------
  // Versions

  const saveManualVersion = () => {
    const patch = manualVersionPatch(storedChapter(), currentEditorHtml(), {
      id: newId(),
      time: nowIso(),
    });
    if (updateChapter(patch)) setSaveLabel(versionTexts.created);
  };

  const restoreVersion = (versionId: Id) => {
    const current = storedChapter();
    if (lockRefuses(current, ["content", "versions"])) {
      show(lockedMessage);
      return;
    }
    const patch = restoreVersionPatch(current, currentEditorHtml(), versionId, {
      id: newId(),
      time: nowIso(),
    });
    if (patch && !writeEditorText(patch.content, { versions: patch.versions })) return;
    setShowVersions(false);
    setSaveLabel(versionTexts.restored);
  };

  const deleteVersion = (versionId: Id) => {
    if (!window.confirm(versionTexts.confirmDelete)) return;
    const current = storedChapter();
    const remaining = deleteChapterVersion(current, versionId);
    if (remaining === current) return;
    if (updateChapter({ versions: remaining.versions }) && comparedId === versionId) {
      setComparedId(null);
    }
  };

  const restoreParagraph = (index: number, text: string) => {
    const current = storedChapter();
    if (lockRefuses(current, ["content", "versions"])) {
      show(lockedMessage);
      return;
    }
    const patch = restoreParagraphPatch(current, currentEditorHtml(), index, text, {
      id: newId(),
      time: nowIso(),
    });
    if (writeEditorText(patch.content, { versions: patch.versions })) setComparedId(null);
  };

  // ---------------------------------------------------------------------------
  // Chapter handlers

  const oneClickLayout = () => {
    if (lockRefuses(storedChapter(), ["content"])) {
      show(lockedMessage);
      return;
    }
    writeEditorText(textToChapterHtml(editorPlainText(editorRef.current, storedChapter().content)));
  };

  const addChapter = () => {
    const id = newId();
    props.updateNovel((current) => ({
      ...current,
      chapters: [...current.chapters, newChapter(current, storedChapter(), id, nowIso())],
    }));
    props.selectChapter(id);
  };

  const addVolume = () => {
    const volume = newVolume(novel, newId());
    props.updateNovel((current) => ({
      ...current,
      updatedAt: nowIso(),
      volumes: [...current.volumes, { ...volume, order: newVolume(current, volume.id).order }],
    }));
    const next = new Set(collapsed);
    next.delete(volume.id);
    setCollapsed(next);
    show(newVolumeMessage(volume.title));
  };

  const copyCurrent = () => {
    const id = newId();
    const time = nowIso();
    props.updateNovel((current) => duplicateChapter(current, storedChapter(), id, time).novel);
    props.selectChapter(id);
  };

  const busy = generating || runningTaskId !== null;

  const removeChapter = () => {
    if (novel.chapters.length <= 1) return;
    if (busy || runner.isGenerating() || runner.runningTaskId()) {
      show("当前章节仍在生成。请先停止生成并等待任务结束，再删除章节。");
      return;
    }
    const dropsPreview = pendingPreviewFor(props.pendingPreviewState, novelId, chapterId) !== null;
    if (!window.confirm(deleteChapterQuestion(chapter, dropsPreview))) return;
    if (dropsPreview) {
      props.setPendingPreviewState(
        dropPendingPreviewFor(props.pendingPreviewState, novelId, chapterId),
      );
    }
    props.deleteChapterFromWorkspace(chapterId, nextChapterAfterDelete(novel, chapterId));
  };

  const move = (step: -1 | 1) =>
    props.updateNovel((current) => moveChapter(current, chapterId, step));

  const saveSummary = () => {
    const { summary } = saveStageSummary(novel, chapter);
    props.updateNovel((current) => {
      const target = current.chapters.find((item) => item.id === chapterId);
      return target ? { ...saveStageSummary(current, target).novel, updatedAt: nowIso() } : current;
    });
    show(stageSummarySavedMessage(summary.fromChapter, summary.toChapter));
  };

  const exportChapter = () => {
    const file = chapterMarkdown(novel, chapter, currentEditorHtml());
    downloadText(file.filename, file.text, "text/markdown;charset=utf-8");
  };

  const runAgent = () => show(agentNotBuiltMessage);
  const reviewToAgentRequest = () => {
    const report = storedChapter().reviewReport;
    if (report) {
      const lines = report.dimensions.flatMap((dimension) => [
        ...dimension.issues.map((issue) => `${dimension.name}问题：${issue}`),
        ...dimension.suggestions.map((suggestion) => `${dimension.name}建议：${suggestion}`),
      ]);
      setAgentRequest(lines.join("\n"));
    }
    setAssistantTab("agent");
    runAgent();
  };

  // ---------------------------------------------------------------------------
  // Shortcuts: one listener on the window while the workbench is open.

  const shortcutActions = useRef({ saveManualVersion, runAction });
  shortcutActions.current = { saveManualVersion, runAction };
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.ctrlKey && event.shiftKey && event.key === "Enter") {
        event.preventDefault();
        void shortcutActions.current.runAction(actionLabels.continue);
      } else if (event.ctrlKey && (event.key === "s" || event.key === "S")) {
        event.preventDefault();
        shortcutActions.current.saveManualVersion();
      } else if (event.key === "Escape" && runner.runningTaskId()) {
        event.preventDefault();
        runner.cancelRunningTask();
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [runner]);

  // ---------------------------------------------------------------------------
  // Retry request and queue dispatch

  useEffect(() => {
    const action = latest.current.retryAction;
    if (!action) return;
    latest.current.onRetryConsumed?.();
    void runAction(actionLabels[action]);
    // Only when the workbench opens.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  useEffect(() => {
    if (props.pendingPreviewState || generating || runningTaskId || dispatchGuard.current) return;
    const decision = workbenchDispatch(props.tasks, props.pendingPreviewState, chapterId);
    if (decision.kind === "none") return;
    if (decision.kind === "fail") {
      props.updateTask(decision.task.id, decision.patch);
      return;
    }
    dispatchGuard.current = true;
    runAction(actionLabels[decision.task.action], decision.task).finally(() => {
      dispatchGuard.current = false;
      if (mounted.current) setDispatchTick((tick) => tick + 1);
    });
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [props.tasks, props.pendingPreviewState, generating, runningTaskId, chapterId, dispatchTick]);

  // ---------------------------------------------------------------------------
  // Derived summaries, kept up to date after the author pauses.

  useEffect(() => {
    const timer = setTimeout(() => {
      const staged = autoStageSummary(novel);
      if (staged) {
        props.updateNovel((current) => {
          const next = autoStageSummary(current);
          return next ? { ...current, contextSummaries: next.contextSummaries } : current;
        });
      }
      const derived = buildVolumeSummaries(novel);
      const differs = (source: Novel, built: ReturnType<typeof buildVolumeSummaries>) =>
        built.bookSummary !== (source.summary ?? "") ||
        built.volumes.some((volume, index) => volume.summary !== source.volumes[index]?.summary);
      if (differs(novel, derived)) {
        props.updateNovel((current) => {
          const built = buildVolumeSummaries(current);
          return differs(current, built)
            ? { ...current, summary: built.bookSummary, volumes: built.volumes }
            : current;
        });
      }
    }, summaryUpkeepDelayMs);
    return () => clearTimeout(timer);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [novel.chapters, novel.contextSummaries, novel.summary, novel.volumes]);

  // ---------------------------------------------------------------------------
  // Render

  const messageLine = useRef<HTMLParagraphElement>(null);
  useEffect(() => {
    // Streamed text grows at the bottom; keep its newest part in view.
    const line = messageLine.current;
    if (line && generating) line.scrollTop = line.scrollHeight;
  }, [message, generating]);

  const preview = pendingPreviewFor(props.pendingPreviewState, novelId, chapterId);
  const digest = useMemo(() => chapterMemoryDigest(novel, chapter), [novel, chapter]);
  const newestSession =
    props.agentSessions
      .filter((session) => session.chapterId === chapterId)
      .sort((a, b) => (a.createdAt < b.createdAt ? 1 : -1))[0] ?? null;
  const selectedSkillId = props.activeAgentSkillId ?? props.agentSkills[0]?.id ?? null;
  const newestSummary = [...(novel.contextSummaries ?? [])].sort(
    (a, b) => b.toChapter - a.toChapter,
  )[0];
  const editorCount = countTextChars(editorHtml);
  const styleValue = chapter.styleId ?? props.activeStyleId ?? "";
  const linkedCharacters = novel.characters.filter((item) =>
    chapter.characterIds?.includes(item.id),
  );
  const linkedPlots = novel.plotLines.filter((item) => chapter.plotLineIds?.includes(item.id));
  const linkedForeshadows = novel.foreshadows.filter((item) =>
    chapter.foreshadowIds?.includes(item.id),
  );
  const versionShown = comparedId
    ? (chapter.versions ?? []).find((version) => version.id === comparedId)
    : undefined;

  const heading = (
    <div className="chapter-heading">
      <span className="chapter-number">第{chapter.number}章</span>
      <input
        className="chapter-title-input"
        aria-label="章节标题"
        value={chapter.title}
        onChange={(event) => updateChapter({ title: event.target.value })}
      />
      <span className="chapter-count">{grouped(editorCount)} 字</span>
      <button type="button" className="icon-button" title="章节上移" onClick={() => move(-1)}>
        ↑
      </button>
      <button type="button" className="icon-button" title="章节下移" onClick={() => move(1)}>
        ↓
      </button>
      <button
        type="button"
        className="icon-button"
        title="撤销"
        aria-label="撤销"
        onClick={() => textLocked() || editor?.commands.undo()}
      >
        ↶
      </button>
      <button
        type="button"
        className="icon-button"
        title="重做"
        aria-label="重做"
        onClick={() => textLocked() || editor?.commands.redo()}
      >
        ↷
      </button>
      <button
        type="button"
        className="icon-button"
        title="上下文预览"
        aria-label="上下文预览"
        onClick={() => setDrawerOpen(true)}
      >
        ◎
      </button>
      <button
        type="button"
        className="icon-button"
        title="版本历史"
        aria-label="版本历史"
        onClick={() => setShowVersions(true)}
      >
        ⟲
      </button>
      <button
        type="button"
        className="icon-button"
        title="导出"
        aria-label="导出"
        onClick={exportChapter}
      >
        ⇩
      </button>
    </div>
  );

  return (
    <div className="chapter-workbench">
      <div className="chapter-layout">
        <ChapterListColumn
          novel={novel}
          chapter={chapter}
          busy={busy}
          selectChapter={props.selectChapter}
          onNewChapter={addChapter}
          onNewVolume={addVolume}
          onDuplicate={copyCurrent}
          onDelete={removeChapter}
          collapsed={collapsed}
          setCollapsed={setCollapsed}
        />

        <main className="editor-panel">
          <TabBar
            className="editor-tabs"
            tabs={editorTabs}
            active={editorTab}
            onSelect={setEditorTab}
          />

          {editorTab !== "intel" && heading}

          {editorTab === "outline" && (
            <div className="outline-view">
              <div className="brief-grid">
                <div>
                  <small>本章目标</small>
                  <p>{chapter.goal || "尚未设置本章目标"}</p>
                </div>
                <div>
                  <small>出场人物</small>
                  <p>
                    {linkedCharacters.slice(0, 4).map((item) => (
                      <span
                        key={item.id}
                        className="character-badge"
                        style={{ background: item.color }}
                      >
                        {item.name.slice(-1)}
                      </span>
                    ))}
                    {linkedCharacters.length > 0
                      ? linkedCharacters.map((item) => item.name).join("、")
                      : "尚未选择"}
                  </p>
                </div>
                <div>
                  <small>推进线路</small>
                  <p>
                    {linkedPlots.map((item) => (
                      <mark key={item.id}>{item.name}</mark>
                    ))}
                  </p>
                </div>
                <div>
                  <small>推进伏笔</small>
                  {linkedForeshadows.length > 0 ? (
                    linkedForeshadows.map((item) => <p key={item.id}>• {item.title}</p>)
                  ) : (
                    <p>尚未选择</p>
                  )}
                </div>
              </div>
              <ChapterPlanEditor
                novel={novel}
                chapter={chapter}
                updateChapter={updateChapter}
                openPlotLines={props.openPlotLines}
              />
            </div>
          )}

          <div className="content-view" hidden={editorTab !== "content"}>
            <div className="format-bar">
              <button
                type="button"
                className="icon-button"
                title="加粗"
                onClick={() => textLocked() || editor?.chain().focus().toggleBold().run()}
              >
                B
              </button>
              <button
                type="button"
                className="icon-button"
                title="斜体"
                onClick={() => textLocked() || editor?.chain().focus().toggleItalic().run()}
              >
                I
              </button>
              <button
                type="button"
                className="secondary-button"
                title="按小说规范分段、首行缩进并统一段距"
                onClick={oneClickLayout}
              >
                一键排版
              </button>
              <span className="format-separator" />
              <small className="format-outline">{chapter.outline || "尚未填写章纲"}</small>
            </div>
            <div className="editor-column">
              <EditorContent editor={editor} className="chapter-editor" />
            </div>
            <footer className="word-footer">
              <span>最后编辑 {formatClockTime(chapter.updatedAt)}</span>
              <span className="save-label">{saveLabel}</span>
              <span className="word-count">
                {grouped(editorCount)} / {grouped(chapter.targetWords)} 字
              </span>
            </footer>
          </div>

          {editorTab === "intel" && (
            <IntelligencePanel
              chapter={chapter}
              generating={generating}
              onExtract={() => void runAction(actionLabels.sync)}
              onItemUpdate={(itemId, fields) => runner.updateIntelligenceItem(itemId, fields)}
              onConfirm={() => runner.applyIntelligenceDraft()}
              onDiscard={() => runner.discardIntelligenceDraft()}
              onReviewProposal={reviewToAgentRequest}
            />
          )}
        </main>

        <aside className="ai-panel">
          <header className="ai-panel-head">
            <h2>AI 创作助手</h2>
            <TabBar
              className="assistant-tabs"
              tabs={assistantTabs}
              active={assistantTab}
              onSelect={setAssistantTab}
            />
          </header>

          <div className={`assistant-message${generating ? " streaming" : ""}`} role="status">
            <p ref={messageLine}>{message}</p>
            {generating && (
              <button
                type="button"
                className="secondary-button"
                onClick={() => runner.cancelRunningTask()}
              >
                停止生成（Esc）
              </button>
            )}
          </div>

          {assistantTab === "quick" && (
            <div className="quick-tab">
              <label className="form-field">
                <span>本章文风</span>
                <select
                  value={styleValue}
                  onChange={(event) => updateChapter({ styleId: event.target.value || null })}
                >
                  <option value="">不指定</option>
                  {props.writingStyles.map((style) => (
                    <option key={style.id} value={style.id}>
                      {style.name}
                    </option>
                  ))}
                </select>
              </label>
              {actionGroups.map(([title, actions]) => (
                <section key={title} className="action-group">
                  <h4>{title}</h4>
                  <div className="action-buttons">
                    {actions.map((action) => (
                      <button
                        key={action}
                        type="button"
                        className={`action-button${generating ? " queue-available" : ""}`}
                        onClick={() => void runAction(actionLabels[action])}
                      >
                        {actionLabels[action]}
                      </button>
                    ))}
                  </div>
                </section>
              ))}
              {preview && props.pendingPreviewState && (
                <PreviewCard
                  preview={preview}
                  onChange={(edited) => {
                    const state = latest.current.pendingPreviewState;
                    if (!state) return;
                    const next = { ...state, preview: edited };
                    pendingRef.current = next;
                    latest.current.setPendingPreviewState(next);
                  }}
                  onConfirm={() => runner.confirmPreview()}
                  onDiscard={() => runner.discardPreview()}
                />
              )}
            </div>
          )}

          {assistantTab === "agent" && (
            <AgentTaskPanel
              request={agentRequest}
              setRequest={setAgentRequest}
              session={newestSession}
              skills={props.agentSkills}
              selectedSkillId={selectedSkillId}
              selectSkill={props.selectAgentSkill}
              onRun={runAgent}
            />
          )}

          {assistantTab === "memory" && (
            <div className="memory-tab">
              <header className="memory-head">
                <h4>本章记忆</h4>
                <button
                  type="button"
                  className="secondary-button"
                  title="从当前章节正文重新提取人物、关系、伏笔、剧情线与时间线变化"
                  onClick={() => void runAction(actionLabels.sync)}
                >
                  {" 手动同步"}
                </button>
              </header>
              {memoryKinds.every(([key]) => digest[key].length === 0) ? (
                <div className="memory-empty">
                  <strong>本章还没有记忆更新</strong>
                  <p>写完正文后点击“手动同步”，提取结果确认后才会写入长期记忆。</p>
                </div>
              ) : (
                memoryKinds
                  .filter(([key]) => digest[key].length > 0)
                  .map(([key, title, color, icon]) => (
                    <MemoryCard
                      key={key}
                      icon={icon}
                      color={color}
                      title={`${title} (${digest[key].length})`}
                      lines={digest[key]}
                    />
                  ))
              )}
              <div className="memory-card stage-summary">
                <strong>阶段性长篇摘要</strong>
                <span>
                  {newestSummary
                    ? `${newestSummary.stale ? "需重算" : "最近"}${newestSummary.stale ? " · " : "："}第${newestSummary.fromChapter}—${newestSummary.toChapter}章`
                    : "尚未建立阶段摘要"}
                </span>
                <button type="button" className="secondary-button" onClick={saveSummary}>
                  生成至本章
                </button>
                {newestSummary && <p>{newestSummary.summary}</p>}
              </div>
            </div>
          )}
        </aside>
      </div>

      <footer className="workbench-status">
        <span>人物 {novel.characters.length}</span>
        <span>伏笔 {novel.foreshadows.length}</span>
        <span>剧情线 {novel.plotLines.length}</span>
        <span>本章 {grouped(countTextChars(chapter.content))} 字</span>
        <span>自动保存：已开启</span>
      </footer>

      {showVersions && (
        <VersionModal
          chapter={chapter}
          focusVersionId={props.initialVersionId ?? null}
          onClose={() => setShowVersions(false)}
          onSave={saveManualVersion}
          onRestore={restoreVersion}
          onCompare={(id) => {
            setComparedId(id);
            setShowVersions(false);
          }}
          onDelete={deleteVersion}
        />
      )}
      {versionShown && (
        <VersionCompareModal
          currentHtml={editorHtml}
          version={versionShown}
          onRestoreParagraph={restoreParagraph}
          onClose={() => setComparedId(null)}
        />
      )}
      {drawerOpen && (
        <ContextDrawer novel={novel} chapter={chapter} onClose={() => setDrawerOpen(false)} />
      )}
    </div>
  );
}
