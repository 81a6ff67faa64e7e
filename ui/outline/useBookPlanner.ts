// The state of the AI planner dialog of the outline page: the idea, the run
// under way, its status line and the draft it leaves for the author to apply.
import { useEffect, useRef, useState } from "react";
import { nowIso } from "../../store/clock";
import type { Provider } from "../../gateway/providers";
import { newId } from "../../store/workspace/constants";
import type { Id, Novel } from "../../store/workspace/types";
import { applyBookPlan, chaptersReplacedByPlan } from "../../engine/planner/applyBookPlan";
import type { BookPlan } from "../../engine/planner/bookPlan";
import { BookPlanningRun } from "../../engine/planner/planBook";
import { plannerTexts } from "../../engine/planner/texts";
import { errorText } from "../../store/errorText";

/** The idea the dialog starts with: the premise, else the genre (or 长篇小说) and a colon to go on from. */
export function initialIdea(novel: Pick<Novel, "premise" | "genre">): string {
  if (novel.premise.trim() !== "") return novel.premise;
  return `${novel.genre.trim() || "长篇小说"}：`;
}

export interface BookPlannerOptions {
  novel: Novel;
  providers: readonly Provider[];
  activeProviderId: string | null;
  updateNovel: (updater: (novel: Novel) => Novel, novelId?: Id) => void;
  dropChapterWork: (novelId: Id, chapterIds: readonly Id[]) => void;
}

export function useBookPlanner({
  novel,
  providers,
  activeProviderId,
  updateNovel,
  dropChapterWork,
}: BookPlannerOptions) {
  const [open, setOpen] = useState(false);
  const [idea, setIdea] = useState(() => initialIdea(novel));
  // Until the author writes an idea of their own, the dialog opens on the
  // novel's premise as it is then.
  const [ideaEdited, setIdeaEdited] = useState(false);
  const [draft, setDraft] = useState<BookPlan | null>(null);
  const [running, setRunning] = useState(false);
  const [status, setStatus] = useState<string>(plannerTexts.initialStatus);
  const run = useRef<BookPlanningRun | null>(null);
  // Leaving the page drops the draft; a run under way ends unseen.
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);
  const show = (text: string) => {
    if (mounted.current) setStatus(text);
  };

  const plan = async () => {
    const provider = providers.find((item) => item.id === activeProviderId);
    if (!provider) {
      setStatus(plannerTexts.noProvider);
      return;
    }
    if (idea.trim() === "") {
      setStatus(plannerTexts.noIdea);
      return;
    }
    const current = new BookPlanningRun({ novel, provider, idea, taskId: newId(), onStatus: show });
    run.current = current;
    setRunning(true);
    setDraft(null);
    setStatus(plannerTexts.starting(provider.name, provider.model));
    try {
      const result = await current.run();
      if (!mounted.current) return;
      setDraft(result);
      setStatus(
        plannerTexts.drafted(
          result.volumes.length,
          result.characters.length,
          result.plotLines.length,
          result.chapters.length,
        ),
      );
    } catch (error) {
      show(plannerTexts.failed(errorText(error)));
    } finally {
      run.current = null;
      if (mounted.current) setRunning(false);
    }
  };

  const apply = () => {
    if (!draft) return;
    const accepted = draft;
    // The replaced empty chapter goes with its tasks and preview, as a deleted
    // one does: a task of it left running would hold back every later action.
    dropChapterWork(novel.id, chaptersReplacedByPlan(novel, accepted));
    // The draft was planned for this page's novel, whichever novel is active now.
    updateNovel((current) => applyBookPlan(current, accepted, nowIso(), newId), novel.id);
    setOpen(false);
    setDraft(null);
  };

  return {
    open,
    idea,
    draft,
    running,
    status,
    setIdea: (text: string) => {
      setIdea(text);
      setIdeaEdited(true);
    },
    show: () => {
      if (!ideaEdited && !run.current) setIdea(initialIdea(novel));
      setOpen(true);
    },
    close: () => {
      if (!run.current) setOpen(false);
    },
    plan: () => void plan(),
    stop: () => run.current?.stop(),
    apply,
  };
}

export type BookPlanner = ReturnType<typeof useBookPlanner>;
