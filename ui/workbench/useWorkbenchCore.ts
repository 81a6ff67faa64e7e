// What every part of one workbench instance shares: the latest props, whether
// the instance is still shown, its message line, and the one way it changes
// its chapter.
import { useEffect, useRef, useState, type MutableRefObject } from "react";
import type { Chapter, Id } from "../../store/workspace/types";
import { nowIso } from "../../gateway/clock";
import { applyChapterPatch } from "../../engine/workbench";
import { lockedMessage, lockRefuses } from "./chapterOps";
import type { ChapterWorkbenchProps } from "./workbenchProps";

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
  /** The chapter as the root holds it now. */
  storedChapter: () => Chapter;
  /** Patches the chapter; false (with the lock message) when the lock refused it. */
  updateChapter: (patch: Partial<Chapter>) => boolean;
}

export function useWorkbenchCore(props: ChapterWorkbenchProps): WorkbenchCore {
  const novelId = props.novel.id;
  const chapterId = props.chapter.id;
  const latest = useRef(props);
  latest.current = props;
  const mounted = useRef(true);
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

  const storedChapter = (): Chapter => {
    const workspace = latest.current.getGenerationWorkspace();
    const found = workspace.novels
      .find((item) => item.id === novelId)
      ?.chapters.find((item) => item.id === chapterId);
    return found ?? latest.current.chapter;
  };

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

  return {
    novelId,
    chapterId,
    latest,
    mounted,
    message,
    show,
    storedChapter,
    updateChapter,
  };
}
