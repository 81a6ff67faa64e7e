// What every part of one workbench instance shares: the latest props, whether
// the instance is still shown, its message line, and the one way it changes
// its chapter. The editor keeps typed text to itself for a while (see
// useChapterText); every read of the root's document here takes it in first.
// The root's save after the author's pause does not wait for the root to
// render the text: it stores the document with the text put in
// (`withHeldText`), and the root takes that same document in a moment later.
import { useEffect, useRef, useState, type MutableRefObject } from "react";
import type { Chapter, Id, Workspace } from "../../store/workspace/types";
import { nowIso } from "../../store/clock";
import { applyChapterPatch } from "../../engine/workbench";
import { runningTaskOf } from "../../engine/taskQueue";
import { actionLabels, startedMessage } from "../../engine/texts/tasks";
import { replaceActiveNovel } from "../root/operations";
import { lockedMessage, lockRefuses } from "./chapterOps";
import { flushed } from "./flushed";
import type { ChapterWorkbenchProps } from "./workbenchProps";

/** The User Timing entry of a hand-over rendered at once, for profiling. */
export const handOverMeasureName = "editor hand-over";

/** The editor's text not yet handed to the root. */
export interface HeldText {
  isHeld(): boolean;
  /** The held text, still held afterwards; null when none is. */
  peek(): string | null;
  /** The held text, no longer held afterwards; null when none is. */
  take(): string | null;
  /** The held text went into a save as `html` (still held): the counts show it now. */
  lent(html: string): void;
}

export interface WorkbenchCore {
  novelId: Id;
  chapterId: Id;
  /** The props of the latest render; closures that outlive a render read them here. */
  latest: MutableRefObject<ChapterWorkbenchProps>;
  /** False once the workbench is closed. */
  mounted: MutableRefObject<boolean>;
  /** The assistant message line. */
  message: string;
  show: (text: string) => void;
  /**
   * Shows the text on the message line of this chapter's workbench: this one,
   * or, once it is closed, the one open on the chapter now (if any).
   */
  showOnChapter: (text: string) => void;
  /** Set by the editor. */
  heldText: MutableRefObject<HeldText | null>;
  /**
   * Hands the editor's held text to the root; at once (rendered, so that the
   * root's document has it on the next read) unless `later`. True when some
   * was held.
   */
  handOver: (later?: boolean) => boolean;
  /**
   * `workspace` with the held text in the chapter, the text still held (the
   * counts show it at once, in a frame before the root's); null when none is
   * held or the lock refuses it. The same object again for the
   * same workspace and text; and when the root still holds `workspace` at the
   * hand-over, it takes that very object, so a save of it is not repeated.
   */
  withHeldText: (workspace: Workspace) => Workspace | null;
  /** The root's workspace, with the editor's text. */
  workspace: () => Workspace;
  /** The chapter as the root holds it now, with the editor's text. */
  storedChapter: () => Chapter;
  /**
   * Patches the chapter, with the editor's held text unless the patch sets
   * the text; false (with the lock message) when the lock refused it.
   */
  updateChapter: (patch: Partial<Chapter>) => boolean;
}

/**
 * The message line of the workbench open on each chapter, by novel and
 * chapter id. A run goes on when the author opens another chapter; what it
 * says reaches its chapter's workbench again once the author is back on it.
 */
const openMessageLines = new Map<string, (text: string) => void>();

/**
 * The message line as the workbench opens: the start of its chapter's run
 * when one an earlier workbench of the chapter left going still runs.
 */
function openingMessage(props: ChapterWorkbenchProps): string {
  const running = runningTaskOf(props.tasks, props.novel.id, props.chapter.id);
  const provider = running && props.providers.find((item) => item.id === running.providerId);
  return running && provider
    ? startedMessage(actionLabels[running.action], provider)
    : "选择一项操作开始 AI 创作";
}

export function useWorkbenchCore(props: ChapterWorkbenchProps): WorkbenchCore {
  const novelId = props.novel.id;
  const chapterId = props.chapter.id;
  const latest = useRef(props);
  latest.current = props;
  const mounted = useRef(true);
  const heldText = useRef<HeldText | null>(null);
  const [message, setMessage] = useState(() => openingMessage(props));

  const lineKey = `${novelId}\n${chapterId}`;
  useEffect(() => {
    mounted.current = true;
    const line = (text: string) => setMessage(text);
    openMessageLines.set(lineKey, line);
    return () => {
      mounted.current = false;
      if (openMessageLines.get(lineKey) === line) openMessageLines.delete(lineKey);
    };
    // One line per workbench instance, which keeps its chapter.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const show = (text: string) => {
    if (mounted.current) setMessage(text);
  };

  const showOnChapter = (text: string) => {
    if (mounted.current) setMessage(text);
    else openMessageLines.get(lineKey)?.(text);
  };

  const chapterIn = (workspace: Workspace): Chapter | undefined =>
    workspace.novels
      .find((item) => item.id === novelId)
      ?.chapters.find((item) => item.id === chapterId);

  /** The chapter as the root's document holds it, without the held text. */
  const rootChapter = (): Chapter =>
    chapterIn(latest.current.getGenerationWorkspace()) ?? latest.current.chapter;

  /** The document last made by `withHeldText`: from `base`, with `html`. */
  const lent = useRef<{ base: Workspace; html: string; result: Workspace } | null>(null);

  /** `workspace` with `html` as the chapter's text (the lent document for the same two). */
  const withText = (workspace: Workspace, html: string): Workspace => {
    const made = lent.current;
    if (made && made.base === workspace && made.html === html) return made.result;
    const chapter = chapterIn(workspace);
    if (!chapter || chapter.content === html) return workspace;
    return replaceActiveNovel(
      workspace,
      (novel) => applyChapterPatch(novel, chapterId, { content: html }, nowIso()),
      novelId,
    );
  };

  const withHeldText = (workspace: Workspace): Workspace | null => {
    const html = heldText.current?.peek() ?? null;
    if (html === null) return null;
    const chapter = chapterIn(workspace);
    if (!chapter || lockRefuses(chapter, ["content"])) return null;
    const result = withText(workspace, html);
    lent.current = { base: workspace, html, result };
    heldText.current?.lent(html);
    return result;
  };

  const updateChapter = (patch: Partial<Chapter>): boolean => {
    const stored = rootChapter();
    const holding = !("content" in patch) && heldText.current?.isHeld() === true;
    // A refused patch leaves the held text held: nothing typed is dropped.
    if (lockRefuses(stored, holding ? ["content", ...Object.keys(patch)] : Object.keys(patch))) {
      show(lockedMessage);
      return false;
    }
    const held = holding ? (heldText.current?.take() ?? null) : null;
    if (held !== null && Object.keys(patch).length === 0) {
      latest.current.updateWorkspace((current) => withText(current, held));
      return true;
    }
    const full = held !== null && held !== stored.content ? { content: held, ...patch } : patch;
    if (Object.keys(full).length === 0) return true;
    // By id: the held text still reaches this novel after the author opened another one.
    latest.current.updateNovel(
      (current) =>
        current.id === novelId ? applyChapterPatch(current, chapterId, full, nowIso()) : current,
      novelId,
    );
    return true;
  };

  const handOver = (later = false): boolean => {
    if (!heldText.current?.isHeld()) return false;
    if (later) {
      updateChapter({});
      return true;
    }
    const started = performance.now();
    flushed(() => updateChapter({}));
    performance.measure(handOverMeasureName, { start: started });
    return true;
  };

  const workspace = (): Workspace => {
    handOver();
    return latest.current.getGenerationWorkspace();
  };

  const storedChapter = (): Chapter => {
    handOver();
    return rootChapter();
  };

  return {
    novelId,
    chapterId,
    latest,
    mounted,
    message,
    show,
    showOnChapter,
    heldText,
    handOver,
    withHeldText,
    workspace,
    storedChapter,
    updateChapter,
  };
}
