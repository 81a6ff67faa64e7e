// What every part of one workbench instance shares: the latest props, whether
// the instance is still shown, its message line, and the one way it changes
// its chapter. The editor keeps typed text to itself for a while (see
// useChapterText); every read of the root's document here takes it in first.
import { useEffect, useRef, useState, type MutableRefObject } from "react";
import type { Chapter, Id, Workspace } from "../../store/workspace/types";
import { nowIso } from "../../gateway/clock";
import { applyChapterPatch } from "../../engine/workbench";
import { lockedMessage, lockRefuses } from "./chapterOps";
import { flushed } from "./flushed";
import type { ChapterWorkbenchProps } from "./workbenchProps";

/** The User Timing entry of a hand-over rendered at once, for profiling. */
export const handOverMeasureName = "editor hand-over";

/** The editor's text not yet handed to the root. */
export interface HeldText {
  isHeld(): boolean;
  /** The held text, no longer held afterwards; null when none is. */
  take(): string | null;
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
  /** Set by the editor. */
  heldText: MutableRefObject<HeldText | null>;
  /**
   * Hands the editor's held text to the root; at once (rendered, so that the
   * root's document has it on the next read) unless `later`. True when some
   * was held.
   */
  handOver: (later?: boolean) => boolean;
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

export function useWorkbenchCore(props: ChapterWorkbenchProps): WorkbenchCore {
  const novelId = props.novel.id;
  const chapterId = props.chapter.id;
  const latest = useRef(props);
  latest.current = props;
  const mounted = useRef(true);
  const heldText = useRef<HeldText | null>(null);
  const [message, setMessage] = useState("选择一项操作开始 AI 创作");

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const show = (text: string) => {
    if (mounted.current) setMessage(text);
  };

  /** The chapter as the root's document holds it, without the held text. */
  const rootChapter = (): Chapter => {
    const workspace = latest.current.getGenerationWorkspace();
    const found = workspace.novels
      .find((item) => item.id === novelId)
      ?.chapters.find((item) => item.id === chapterId);
    return found ?? latest.current.chapter;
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
    heldText,
    handOver,
    workspace,
    storedChapter,
    updateChapter,
  };
}
