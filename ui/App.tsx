// The application root: owns the workspace document while the page runs,
// saves it, and decides which screen and section are showing.
import {
  useCallback,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  useSyncExternalStore,
} from "react";
import { desktopIpc } from "../frame/desktop";
import { DesktopTitleBar } from "../frame/DesktopTitleBar";
import type {
  AgentSession,
  GenerationAction,
  GenerationTask,
  Id,
  Novel,
  Workspace,
} from "../store/workspace/types";
import { afterNextPaint } from "./common/afterNextPaint";
import { dropRestOfDoubleClick } from "./common/firstClick";
import { DownloadNotice } from "./DownloadNotice";
import { ResultNotice } from "./common/ResultNotice";
import { errorText } from "../store/errorText";
import { exportOnce } from "../io/exportOnce";
import { LibraryPage } from "./library/LibraryPage";
import { restoreWithProtection } from "./library/restore";
import {
  applyAppearance,
  applyScale,
  rememberAppearance,
  rememberedAppearance,
  shownTheme,
  systemPrefersDark,
  tellWindowTheme,
} from "./root/appearance";
import { rootShortcutOf } from "./root/keyboard";
import { useAddressOfView } from "./root/address";
import { asksForPlanner } from "./navigation";
import { StartupLoading } from "./StartupLoading";
import { nowIso } from "../store/clock";
import { novelCard, type NovelCard, type Shelf } from "../store/persistence/shelf";
import { copyNovelWithNewIds, duplicateNovelRecord } from "../store/workspace/novelCopy";
import {
  endRunsDroppedFrom,
  endRunsOfReplacedWorkspace,
  takeBackEndedRuns,
} from "../engine/replacedWorkspace";
import {
  activeChapterOf,
  activeNovelOf,
  deleteNovelQuestion,
  filterLibraryNovels,
  focusSettingsNovel,
  hasNovel,
  isShowingTask,
  openNovelIn,
  replaceActiveNovel,
  replaceAgentSessions,
} from "./root/operations";
import { flushLiveEdits, lendLiveEdits, watchLiveEdits } from "./root/liveEdits";
import { RootSaver } from "./root/saver";
import type { RetryRequest, SectionContext } from "./root/sectionPages";
import type { SearchFocus } from "./search/searchFocus";
import { loadSectionPagesAhead, useSectionPages } from "./root/sectionPagesLoader";
import * as services from "./root/services";
import type { PendingPreviewState } from "./root/services";
import {
  announceRootModels,
  connectRoot,
  loadAtStart,
  loadedAtStart,
  shelfReadAtStart,
} from "./root/session";
import { beginShelfRead } from "./root/startupLoad";
import { initialView, type Screen, type WorkspaceSection } from "./sections";
import { LabRuns } from "./studio/labRun";
import { WorkspaceShell } from "./WorkspaceShell";
import { setSavesFailing } from "./workbench/textStatus";
import { PageErrorBoundary } from "./common/PageErrorBoundary";
import { modalDialogOpen, watchModalDialogs } from "./common/useInertPage";

type WorkspaceChange = Workspace | ((workspace: Workspace) => Workspace);

/** User Timing mark of the first frame painted after the stored library loaded. */
export const workspaceShownMark = "workspace shown";

/**
 * User Timing mark of the first frame painted with the author's library on the
 * shelf: from its shelf while the document is still read, or from the document.
 */
export const libraryShownMark = "library shown";

/** Each novel's card, made once per novel record (its chapters are counted). */
const cards = new WeakMap<Novel, NovelCard>();
const cardOf = (novel: Novel): NovelCard => {
  let card = cards.get(novel);
  if (!card) cards.set(novel, (card = novelCard(novel)));
  return card;
};

export function App() {
  // The stored library when it arrived before the first render, else the
  // initial document until it does; until then nothing of it is shown
  // (StartupLoading), and the initial document's sample novel only on a first
  // start, when the store hands it back.
  const [workspace, setWorkspace] = useState<Workspace>(
    () => loadedAtStart() ?? services.createInitialWorkspace(),
  );
  const [view, setView] = useState(() => initialView(window.location.search));
  const { screen, section } = view;
  const [librarySearch, setLibrarySearch] = useState("");
  const [loaded, setLoaded] = useState(() => loadedAtStart() !== null);
  // The shelf read at start, shown while the document is still read.
  const [shelf, setShelf] = useState<Shelf | null>(shelfReadAtStart);
  // A novel clicked on the shelf before the document was read: opened once it is.
  const [opening, setOpening] = useState<Id | null>(null);
  const [loadError, setLoadError] = useState<string | null>(null);
  const [saveError, setSaveError] = useState<string | null>(null);
  const [closeKeptOpen, setCloseKeptOpen] = useState(false);
  const [retryRequest, setRetryRequest] = useState<RetryRequest | null>(null);
  const [pendingPreviewState, setPendingPreviewState] = useState<PendingPreviewState | null>(null);
  // The task caps keep the pending preview's task: they read it here.
  const pendingRef = useRef(pendingPreviewState);
  pendingRef.current = pendingPreviewState;
  const [searchFocus, setSearchFocus] = useState<SearchFocus | null>(null);

  const latest = useRef(workspace);
  latest.current = workspace;
  // The runs a hold for a reload ended: taken back should the page stay.
  const endedForReload = useRef<Set<string>>(new Set());
  const initialWorkspace = useRef(workspace);
  // Whether the library is on the screen as of the latest render.
  const libraryOnScreen = useRef(true);
  // The section pages' context as of the latest render.
  const latestContext = useRef<SectionContext | null>(null);
  // The outcome shown. A save like the one before it changes nothing on
  // screen, and setting the same state again still renders the root once
  // after its own updates (the end of nearly every save while the author
  // types): it is left alone.
  const shownFailure = useRef<string | null>(null);
  const saver = useMemo(
    () =>
      new RootSaver(
        (document) => services.saveWorkspace(document),
        undefined,
        (failure) => {
          setSavesFailing(failure !== null);
          if (failure === shownFailure.current) return;
          shownFailure.current = failure;
          setSaveError(failure);
          if (failure === null) setCloseKeptOpen(false);
        },
        // The editor hands its text over at once, rendered: `latest` has it then.
        () => (flushLiveEdits() ? latest.current : null),
        // After the pause the save does not wait for that render.
        () => lendLiveEdits(latest.current),
      ),
    [],
  );
  const shownTasks = useRef(new Set<string>());
  const [labRuns] = useState(() => new LabRuns());

  const setScreen = useCallback(
    (next: Screen) => setView((current) => ({ ...current, screen: next })),
    [],
  );
  // Each showing of the versions section opens its window anew, also after
  // the author closed it and asks again (版本历史, or the same version found).
  const [versionsVisit, setVersionsVisit] = useState(0);
  const showSection = useCallback((next: WorkspaceSection) => {
    if (next === "versions") setVersionsVisit((visit) => visit + 1);
    setView({ screen: "workspace", section: next });
  }, []);

  // 1. Start: one load, shared with the shell. Only a successful load enables
  // saving, so a failed read can never replace the stored library.
  useEffect(() => {
    let active = true;
    loadAtStart(() => services.loadWorkspace(initialWorkspace.current)).then(
      (stored) => {
        if (!active) return;
        setWorkspace(stored);
        saver.enable(stored);
        setLoaded(true);
      },
      (error: unknown) => {
        if (!active) return;
        // The shelf stays empty: the sample novel is not the author's library.
        // Its look stays the one the author last had, not a new document's.
        setWorkspace((current) => ({
          ...current,
          novels: [],
          activeNovelId: null,
          activeChapterId: null,
          preferences: { ...current.preferences, ...rememberedAppearance() },
        }));
        setLoadError(errorText(error));
        setLoaded(true);
      },
    );
    return () => {
      active = false;
    };
  }, [saver]);

  useEffect(() => {
    let active = true;
    beginShelfRead().then((read) => {
      if (active) setShelf(read);
    });
    return () => {
      active = false;
    };
  }, []);

  // Once the document is read, the novel clicked meanwhile opens (when it is
  // still there).
  useEffect(() => {
    if (!loaded || opening === null) return;
    setOpening(null);
    const novel = latest.current.novels.find((item) => item.id === opening);
    if (novel) openNovel(novel);
  });

  const reading = !loaded && shelf !== null && screen === "library";
  // The author's library is on the screen: from its shelf, or read whole.
  const libraryShown = loaded || reading;
  useLayoutEffect(() => {
    if (!libraryShown) return;
    return afterNextPaint(() => {
      if (performance.getEntriesByName(libraryShownMark).length === 0) {
        performance.mark(libraryShownMark);
      }
    });
  }, [libraryShown]);

  // Once the first frame with the stored library is painted, the page marks it
  // (the start-up benchmark reads the mark) and loads the section pages, so
  // that opening a novel does not wait for them, and the workbench prepares
  // its first opening while the library stays on the screen, on the screen the
  // active novel's card would open (its first chapter, see openNovelIn). A layout effect:
  // it asks for the frame before that frame is painted, where a passive effect
  // may run after it and wait for the next one.
  useLayoutEffect(() => {
    if (!loaded) return;
    return afterNextPaint(() => {
      performance.mark(workspaceShownMark);
      // A failure is shown where the pages would be.
      loadSectionPagesAhead(
        () => libraryOnScreen.current,
        (SectionPage) => {
          const context = latestContext.current;
          const chapter = context?.novel.chapters[0];
          if (!context || !chapter) return null;
          const opened: SectionContext = {
            ...context,
            section: "chapters",
            chapter,
            searchFocus: null,
            retryRequest: null,
          };
          return (
            <WorkspaceShell section="chapters" setSection={() => {}}>
              <SectionPage context={opened} />
            </WorkspaceShell>
          );
        },
      ).catch(() => {});
    });
  }, [loaded]);

  // 2. Debounced save of every change after loading.
  useEffect(() => {
    if (loaded) saver.schedule(workspace);
  }, [loaded, workspace, saver]);

  useEffect(() => () => saver.dispose(), [saver]);

  // Text the chapter editor holds is taken in by the save after its pause.
  useEffect(() => watchLiveEdits(() => saver.noteHeldEdit()), [saver]);

  useEffect(
    () =>
      connectRoot({
        flush: () => saver.storeAll(),
        // A hold comes before a reload, whose page runs the stored running
        // tasks again from their saved output: the calls of this page would
        // only go on beside them, charged and unread, and none of their
        // retries may start.
        hold: () => {
          saver.hold();
          endedForReload.current = endRunsOfReplacedWorkspace(latest.current);
        },
        release: () => {
          saver.release();
          const ended = endedForReload.current;
          endedForReload.current = new Set();
          setWorkspace((current) => takeBackEndedRuns(current, ended, nowIso()));
        },
        update: (change) => setWorkspace(change),
      }),
    [saver],
  );

  // The shell's navigation shows the model in use as soon as it changes here.
  const { aiProviders, activeProviderId } = workspace;
  useEffect(() => {
    if (loaded) announceRootModels({ aiProviders, activeProviderId });
  }, [loaded, aiProviders, activeProviderId]);

  // Closing the window stores the pending change first (the shell waits).
  useEffect(() => {
    const ipc = desktopIpc();
    ipc?.setClosePreparation?.(async () => {
      // A field that passes on what it holds only when it is left (the number
      // of backups kept) is left first, so that the save below holds it.
      if (document.activeElement instanceof HTMLElement) document.activeElement.blur();
      // The shell waits for the last save only so long: it must not queue
      // behind a mirror run that holds the database for tens of seconds.
      await services.stopMirrorRun();
      const close = await saver.prepareClose();
      if (!close) setCloseKeptOpen(true);
      return close;
    });
    return () => ipc?.setClosePreparation?.(null);
  }, [saver]);

  // 3. Keyboard. One listener for the page's life: it reads the document
  // through `latest`. Registered anew on every change, it would be removed
  // while a Ctrl+S is dispatched whenever an earlier listener (the workbench's
  // manual version) changes the workspace, and Ctrl+S would not save.
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      const shortcut = rootShortcutOf(event);
      if (!shortcut) return;
      event.preventDefault();
      // A key held down acts once: its repeats would flip focus mode to and fro,
      // or write the whole library some 30 times a second.
      if (event.repeat) return;
      if (shortcut === "save") void saver.saveNow(latest.current);
      else
        setWorkspace((current) => ({
          ...current,
          preferences: { ...current.preferences, focusMode: !current.preferences.focusMode },
        }));
    };
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, [saver]);

  // 4. Theme, zoom and focus mode, in place before the frame is painted (the
  // first frame may already show the stored library), and kept for the next
  // start's first frame. Until the library is read the page keeps the look the
  // entry script gave it from the last start: the initial document's is not
  // the author's.
  const { theme, uiScale, focusMode } = workspace.preferences;
  useLayoutEffect(() => {
    if (loaded)
      applyAppearance(document.documentElement, { theme, uiScale, focusMode }, systemPrefersDark);
  }, [loaded, theme, uiScale, focusMode]);
  // The zoom follows the window's room as it is resized.
  useEffect(() => {
    if (!loaded) return;
    const rescale = () => applyScale(document.documentElement, uiScale);
    window.addEventListener("resize", rescale);
    return () => window.removeEventListener("resize", rescale);
  }, [loaded, uiScale]);
  // Once the frame is out: the storage may take a moment.
  useEffect(() => {
    if (!loaded) return;
    rememberAppearance({ theme, uiScale, focusMode });
    tellWindowTheme(shownTheme(theme, systemPrefersDark));
  }, [loaded, theme, uiScale, focusMode]);

  // 5. AI-call gate while a preview waits for the author.
  useEffect(
    () =>
      services.registerAiCallBlocker(() =>
        pendingPreviewState ? services.pendingPreviewBlockMessage : null,
      ),
    [pendingPreviewState],
  );

  // 6. Bring the author to the chapter of the next queued task, once each
  // time the task enters the queue (a requeue after a failure counts as a new
  // entry), so that leaving that chapter is not undone on the next section
  // change, and a task that failed while the author was elsewhere runs again.
  // Not while a dialog is open: the page under it would go, and with it what
  // the author typed there (the planner's idea) or waits for (its plan).
  const tasks = workspace.generationTasks;
  const dialogOpen = useSyncExternalStore(watchModalDialogs, modalDialogOpen);
  useEffect(() => {
    if (!loaded || pendingPreviewState || dialogOpen) return;
    // Nor while the outline page of a novel created for the AI planner is
    // about to open it (the shell's hand-off): the planner comes first.
    if (!libraryOnScreen.current && section === "outline" && asksForPlanner(window.location.search))
      return;
    if (tasks.some((task) => task.status === "running")) return;
    const current = latest.current;
    const next = services.nextDispatchableTask(current, pendingPreviewState);
    if (!next) return;
    const entry = `${next.id}#${next.recoveryAttempts ?? 0}`;
    if (shownTasks.current.has(entry)) return;
    shownTasks.current.add(entry);
    if (isShowingTask({ workspace: current, screen, section }, next)) return;
    setWorkspace((ws) => ({ ...ws, activeNovelId: next.novelId, activeChapterId: next.chapterId }));
    setView({ screen: "workspace", section: "chapters" });
  }, [
    tasks,
    workspace.activeNovelId,
    workspace.activeChapterId,
    pendingPreviewState,
    loaded,
    screen,
    section,
    dialogOpen,
  ]);

  // 7. A run whose record went out of the library (its novel or chapter
  // deleted meanwhile) has its call stopped.
  const recordsBefore = useRef(workspace);
  useEffect(() => {
    endRunsDroppedFrom(recordsBefore.current, workspace);
    recordsBefore.current = workspace;
  }, [workspace]);

  // Patch operations.
  const updateData = useCallback((next: WorkspaceChange) => setWorkspace(next), []);
  // A restored document in place of the running one. A waiting preview
  // belongs to the replaced text; kept, it would hold back every model call
  // with nothing to confirm. The runs under way end with the replaced
  // document, and the restored queue is brought forward afresh.
  const replaceWholeWorkspace = useCallback((next: Workspace) => {
    endRunsOfReplacedWorkspace(latest.current);
    setPendingPreviewState(null);
    shownTasks.current.clear();
    setWorkspace(next);
  }, []);
  const updateNovel = useCallback((updater: (novel: Novel) => Novel, novelId?: Id) => {
    setWorkspace((current) => replaceActiveNovel(current, updater, novelId));
    return hasNovel(latest.current, novelId);
  }, []);
  const createTask = useCallback(
    (task: GenerationTask) =>
      setWorkspace((current) => ({
        ...current,
        generationTasks: services.addTaskToList(
          current.generationTasks,
          task,
          services.tasksAwaitingAuthor(current, pendingRef.current),
        ),
      })),
    [],
  );
  const updateTask = useCallback(
    (id: Id, patch: Partial<GenerationTask>) =>
      setWorkspace((current) => ({
        ...current,
        generationTasks: services.patchTaskList(
          current.generationTasks,
          id,
          patch,
          services.nowIso(),
        ),
      })),
    [],
  );
  const getGenerationWorkspace = useCallback(() => latest.current, []);
  // What a restore keeps before it replaces the workspace: the text an open
  // editor still holds is in it.
  const currentDocument = useCallback(() => {
    flushLiveEdits();
    return latest.current;
  }, []);
  const updateAgentSessions = useCallback(
    (update: (sessions: AgentSession[]) => AgentSession[]) =>
      setWorkspace((current) => replaceAgentSessions(current, update)),
    [],
  );
  // The versions section opens the versions window over the chapter shown;
  // once the window closes the chapters section is shown (and the address
  // names it), and another chapter (picked, or next after a delete) opens
  // without the window.
  const leaveVersions = useCallback(
    () =>
      setView((current) =>
        current.section === "versions" ? { ...current, section: "chapters" } : current,
      ),
    [],
  );
  const selectChapter = useCallback(
    (id: Id) => {
      setWorkspace((current) => ({ ...current, activeChapterId: id }));
      leaveVersions();
    },
    [leaveVersions],
  );
  // A page opens a chapter in the workbench on a click: the second click of a
  // double click would land on what the workbench shows under the pointer
  // (a search hit's right part lies under 续写, which calls the model at once).
  const openChapter = useCallback(
    (chapterId: Id) => {
      dropRestOfDoubleClick();
      selectChapter(chapterId);
      setSearchFocus(null);
      showSection("chapters");
    },
    [selectChapter, showSection],
  );
  const setSection = useCallback(
    (next: WorkspaceSection) => {
      setSearchFocus(null);
      showSection(next);
    },
    [showSection],
  );

  const openNovel = (novel: Novel) => {
    setWorkspace((current) => openNovelIn(current, novel));
    showSection("chapters");
  };

  const createBlankNovel = () => {
    const novel = services.createNovel("未命名作品");
    setWorkspace((current) =>
      openNovelIn({ ...current, novels: [...current.novels, novel] }, novel),
    );
    showSection("settings");
  };

  const confirmDeleteNovel = (id: Id) => {
    const novel = workspace.novels.find((candidate) => candidate.id === id);
    if (!novel) return;
    const dropsPreview =
      pendingPreviewState !== null &&
      services.dropPendingPreviewFor(pendingPreviewState, id) !== pendingPreviewState;
    if (!window.confirm(deleteNovelQuestion(novel.title, dropsPreview))) return;
    if (dropsPreview) setPendingPreviewState(null);
    setWorkspace((current) => services.deleteNovel(current, id));
  };

  const novel = activeNovelOf(workspace);
  const chapter = activeChapterOf(workspace, novel);

  const sectionContext: SectionContext | null = novel
    ? {
        section,
        workspace,
        novel,
        chapter,
        searchFocus,
        versionsVisit,
        leaveVersions,
        retryRequest,
        pendingPreviewState,
        updateNovel,
        updateData,
        createTask,
        updateTask,
        getGenerationWorkspace,
        currentDocument,
        setPendingPreviewState,
        replaceWorkspace: replaceWholeWorkspace,
        deleteChapterFromWorkspace: (chapterId, nextActiveChapterId) => {
          leaveVersions();
          setWorkspace((current) => {
            const active = activeNovelOf(current);
            if (!active) return current;
            const next = replaceActiveNovel(current, (item) =>
              services.deleteChapter(item, chapterId),
            );
            return {
              ...next,
              generationTasks: services.dropChapterTasks(
                next.generationTasks,
                active.id,
                chapterId,
              ),
              activeChapterId: nextActiveChapterId,
            };
          });
        },
        dropChapterWork: (novelId, chapterIds) => {
          if (chapterIds.length === 0) return;
          setWorkspace((current) => ({
            ...current,
            generationTasks: chapterIds.reduce(
              (tasks, chapterId) => services.dropChapterTasks(tasks, novelId, chapterId),
              current.generationTasks,
            ),
          }));
          setPendingPreviewState((state) =>
            chapterIds.reduce(
              (kept, chapterId) => services.dropPendingPreviewFor(kept, novelId, chapterId),
              state,
            ),
          );
        },
        updateAgentSessions,
        selectChapter,
        selectAgentSkill: (id) =>
          setWorkspace((current) => ({ ...current, activeAgentSkillId: id })),
        enqueueChapterBatch: (action: GenerationAction) => {
          const targets = services.chapterBatchTargets(latest.current, action);
          if (targets?.length)
            setWorkspace((current) =>
              services.enqueueChapterBatch(
                current,
                action,
                Date.now(),
                services.newId,
                pendingRef.current,
              ),
            );
          return targets ? targets.length : null;
        },
        openChapter,
        openTask: (task, retry) => {
          dropRestOfDoubleClick();
          setWorkspace((current) => ({
            ...current,
            activeNovelId: task.novelId,
            activeChapterId: task.chapterId,
          }));
          if (retry) setRetryRequest({ chapterId: task.chapterId, action: task.action });
          showSection("chapters");
        },
        openSearchHit: (hit) => {
          dropRestOfDoubleClick();
          selectChapter(hit.id);
          setSearchFocus(hit);
          showSection(hit.targetSection ?? "chapters");
        },
        setSection,
        clearRetryRequest: () => setRetryRequest(null),
        saveNow: () => saver.saveAndConfirm(latest.current),
        labRuns,
      }
    : null;

  latestContext.current = sectionContext;

  const libraryNovels = filterLibraryNovels(
    reading && shelf ? shelf.novels : workspace.novels.map(cardOf),
    librarySearch,
  );
  const byId = (id: Id) => latest.current.novels.find((item) => item.id === id);
  // A workspace address with no novel left to show (all were deleted or a
  // restored backup holds none) shows the library, where a novel can be made.
  const showLibrary = screen === "library" || !novel;
  libraryOnScreen.current = showLibrary;
  const LoadedSectionPage = useSectionPages(!showLibrary);
  // A library that could not be read leaves the address for the next start.
  useAddressOfView(loaded && loadError === null, showLibrary, section);

  const loadErrorBanner = loadError && (
    <div className="load-error-banner" role="alert">
      <strong>读取本地作品库失败：</strong>
      <span>{loadError}</span>
      <span>
        为保护已保存的作品，本次运行不会自动保存任何更改。可以关闭应用后重新打开，或在作品库中用「恢复备份」恢复一份备份。
      </span>
    </div>
  );

  // The stored library no longer follows the screen: the author must know
  // before closing or walking away.
  const saveErrorBanner = saveError && (
    <div className="load-error-banner" role="alert">
      <strong>保存失败：</strong>
      <span>{saveError}</span>
      <span>
        最近的更改还没有写入本地作品库。问题解决后，再次编辑或按 Ctrl+S
        会重新保存；在此之前请不要关闭应用。
      </span>
      {closeKeptOpen && <strong>窗口没有关闭：再次关闭将放弃这些更改。</strong>}
    </div>
  );

  // Nothing is stored after a failed read or save: the bar must not say so.
  const saved = loadError === null && saveError === null;

  return (
    // Busy until the stored library has replaced the initial document.
    <div className="desktop-frame" aria-busy={!loaded}>
      {showLibrary || !loaded ? (
        <DesktopTitleBar title="墨甸" ready={loaded} saved={saved} notice={<DownloadNotice />} />
      ) : (
        <DesktopTitleBar
          title={novel.title}
          saved={saved}
          notice={<DownloadNotice />}
          onHome={() => setScreen("library")}
          onSettings={() => setSection("preferences")}
          onExport={() => {
            flushLiveEdits();
            const shown = activeNovelOf(latest.current) ?? novel;
            services.exportPdfDirect(shown).catch((error: unknown) => {
              window.alert(services.pdfFailedMessage(error));
            });
          }}
        />
      )}
      <ResultNotice />
      {showLibrary && loadErrorBanner}
      {showLibrary && saveErrorBanner}
      {!loaded && !reading ? (
        <StartupLoading screen={screen} />
      ) : showLibrary || !loaded ? (
        <LibraryPage
          novels={libraryNovels}
          reading={!loaded}
          unread={loadError !== null}
          opening={opening}
          search={librarySearch}
          onSearch={setLibrarySearch}
          onOpen={(id) => {
            if (!loaded) {
              setOpening(id);
              return;
            }
            const novel = byId(id);
            if (novel) openNovel(novel);
          }}
          onSettings={() => {
            const next = focusSettingsNovel(latest.current);
            if (!next) {
              createBlankNovel();
              return;
            }
            setWorkspace(next);
            setSection("preferences");
          }}
          onAdd={createBlankNovel}
          onBackup={() =>
            exportOnce("workspace backup", [workspace], () =>
              services.downloadText(
                `墨甸工作区备份-${services.nowIso().slice(0, 10)}.json`,
                JSON.stringify(workspace, null, 2),
                "application/json;charset=utf-8",
              ),
            ).catch((error: unknown) => window.alert(errorText(error)))
          }
          onRestore={(next, fileName) =>
            restoreWithProtection({
              current: currentDocument,
              next,
              fileName,
              confirm: (question) => window.confirm(question),
              alert: (message) => window.alert(message),
              writeProtection: services.isDesktopShell() ? services.writeProtectionBackup : null,
              apply: (document) => {
                // After a failed load, restoring a backup is the author's own
                // decision to replace what is stored.
                if (!saver.isEnabled) {
                  services.allowReplacingStoredWorkspace();
                  saver.enable();
                  setLoadError(null);
                }
                replaceWholeWorkspace(document);
              },
            })
          }
          onImport={(imported) =>
            setWorkspace((current) => ({
              ...current,
              novels: [...current.novels, copyNovelWithNewIds(imported, services.newId)],
            }))
          }
          onDuplicate={(id) =>
            setWorkspace((current) => {
              const source = current.novels.find((item) => item.id === id);
              if (!source) return current;
              return {
                ...current,
                novels: [
                  ...current.novels,
                  services.normalizeNovel(
                    duplicateNovelRecord(source, services.newId, services.nowIso()),
                  ),
                ],
              };
            })
          }
          onArchive={(id) =>
            setWorkspace((current) => ({
              ...current,
              novels: current.novels.map((item) =>
                item.id === id ? { ...item, archived: !item.archived } : item,
              ),
            }))
          }
          onDelete={confirmDeleteNovel}
          parseBackup={services.parseRestoredBackup}
          importFile={services.importFileToLibrary}
        />
      ) : sectionContext ? (
        <WorkspaceShell section={section} setSection={setSection}>
          {loadErrorBanner}
          {saveErrorBanner}
          {typeof LoadedSectionPage === "function" ? (
            <PageErrorBoundary
              key={[
                // Closing the versions window shows the chapters section on the same page.
                section === "versions" ? "chapters" : section,
                versionsVisit,
                // The application's settings belong to no novel, and the studio
                // console starts another novel's drafts afresh itself: a restore
                // there that opens another novel keeps the page and the outcome
                // it shows.
                ...(section === "preferences" || section === "studio"
                  ? []
                  : [sectionContext.novel.id, sectionContext.chapter?.id ?? ""]),
              ].join("-")}
            >
              <LoadedSectionPage context={sectionContext} />
            </PageErrorBoundary>
          ) : (
            LoadedSectionPage && (
              <div className="load-error-banner" role="alert">
                {LoadedSectionPage}
              </div>
            )
          )}
        </WorkspaceShell>
      ) : null}
    </div>
  );
}
