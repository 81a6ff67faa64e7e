// The writing lab's page memory and its operations, shared by the tabs
// "AI 实验室" and "扩展能力". The run under way (the test, the revision loop
// or the publication copy, one at a time) lives with the page (./labRun), so
// that coming back to the studio mid-run finds the buttons still disabled;
// a result that arrives after its wait goes to the novel the run started for.
import {
  generatePublicationCopy,
  labTexts,
  runAutoRevisionLoop,
  runPromptAbTest,
  styleFromSample,
  canRunRevisionLoop,
  workflowSkill,
  type AbTestResult,
} from "../../engine/writingLab";
import { randomUuid } from "../../engine/ids";
import { nowIso } from "../../store/clock";
import type { Id } from "../../store/workspace/types";
import { downloadText } from "../textHelpers";
import { announceDroppedResult } from "../common/ResultNotice";
import { useLabRun } from "./labRun";
import { useStudioMemory } from "./studioMemory";
import type { StudioTabProps } from "./studioProps";
import { labTabTexts } from "./texts";
import { errorText } from "../../store/errorText";

export function useLab({
  workspace,
  novel,
  updateNovel,
  updateData,
  say,
  labRuns,
  recovery,
}: StudioTabProps) {
  const run = useLabRun(labRuns);
  const busy = run.running !== null;
  const [sample, setSample] = useStudioMemory("lab.sample", "");
  const [chosen, setChosen] = useStudioMemory<Id[]>(
    "lab.providers",
    workspace.activeProviderId ? [workspace.activeProviderId] : [],
  );
  const [task, setTask] = useStudioMemory<string>("lab.task", labTexts.defaultTestTask);
  const [results, setResults] = useStudioMemory<AbTestResult[]>("lab.results", []);
  const [loopChapterId, setLoopChapterId] = useStudioMemory(
    "lab.loopChapter",
    novel.chapters[0]?.id ?? "",
  );
  const [workflowName, setWorkflowName] = useStudioMemory("lab.workflowName", "");
  const [workflowSteps, setWorkflowSteps] = useStudioMemory("lab.workflowSteps", "");
  const activeProvider = workspace.aiProviders.find(
    (provider) => provider.id === workspace.activeProviderId,
  );
  const loopMessage = run.loopMessage?.novelId === novel.id ? run.loopMessage.text : "";
  const elsewhere =
    run.running && run.running.novelId !== novel.id
      ? labTabTexts.busyElsewhere(run.running.novelTitle)
      : "";

  const learnStyle = () => {
    const style = styleFromSample(sample, randomUuid(), new Date().toLocaleDateString("zh-CN"));
    if (!style) {
      say(labTexts.sampleTooShort);
      return;
    }
    updateData((current) => ({
      ...current,
      writingStyles: [style, ...current.writingStyles],
      activeStyleId: style.id,
    }));
    say(labTexts.styleCreated(style.name));
  };

  const runTest = async () => {
    const providers = workspace.aiProviders.filter((provider) => chosen.includes(provider.id));
    if (providers.length === 0 || task.trim() === "") return;
    if (!labRuns.begin(novel)) return;
    setResults([]);
    try {
      setResults(await runPromptAbTest(providers, novel, task));
    } finally {
      labRuns.end();
    }
  };

  const runLoop = async () => {
    if (busy) return;
    const chapter = novel.chapters.find((item) => item.id === loopChapterId);
    const { id: novelId, title } = novel;
    if (!canRunRevisionLoop(chapter, activeProvider) || !activeProvider) {
      labRuns.setLoopMessage(novelId, labTexts.loopRefused);
      return;
    }
    if (!labRuns.begin(novel)) return;
    const progress = (text: string) => labRuns.setLoopMessage(novelId, text);
    const latestNovel = () => recovery.current().novels.find((item) => item.id === novelId);
    const currentChapter = () => latestNovel()?.chapters.find((item) => item.id === chapter.id);
    try {
      // The calls take a while: once the chapter is deleted, the calls still
      // to come are not made, and a branch of it could never be merged, so
      // none is kept as if it could.
      const branch = await runAutoRevisionLoop(
        novel,
        chapter,
        activeProvider,
        progress,
        nowIso,
        currentChapter,
      );
      const latest = latestNovel();
      const current = currentChapter();
      if (latest && (!branch || !current || current.locked)) {
        progress(
          current
            ? labTexts.loopChapterLocked(current.number)
            : labTexts.loopChapterGone(chapter.number),
        );
        return;
      }
      const stored =
        branch &&
        updateNovel(
          (current) => ({ ...current, storyBranches: [branch, ...(current.storyBranches ?? [])] }),
          novelId,
        );
      // A novel deleted meanwhile took its console with it: the window says so.
      if (stored) progress(labTexts.loopDone);
      else announceDroppedResult(labTexts.loopNovelGone(title));
    } catch (error) {
      progress(labTexts.loopFailed(errorText(error)));
    } finally {
      labRuns.end();
    }
  };

  const saveWorkflow = () => {
    const skill = workflowSkill(workflowName, workflowSteps, randomUuid());
    if (!skill) return;
    updateData((current) => ({
      ...current,
      agentSkills: [...current.agentSkills, skill],
      activeAgentSkillId: skill.id,
    }));
    setWorkflowName("");
    setWorkflowSteps("");
    say(labTexts.skillSaved);
  };

  const publicationCopy = async () => {
    if (!activeProvider || !labRuns.begin(novel)) return;
    try {
      const text = await generatePublicationCopy(novel, activeProvider);
      await downloadText(labTexts.copyFile(novel.title), text, "text/markdown;charset=utf-8");
      say(labTexts.copyDone);
    } catch (error) {
      say(labTexts.copyFailed(errorText(error)));
    } finally {
      labRuns.end();
    }
  };

  return {
    busy,
    sample,
    setSample,
    chosen,
    setChosen,
    task,
    setTask,
    results,
    loopChapterId,
    setLoopChapterId,
    loopMessage,
    elsewhere,
    workflowName,
    setWorkflowName,
    workflowSteps,
    setWorkflowSteps,
    learnStyle,
    runTest,
    runLoop,
    saveWorkflow,
    publicationCopy,
  };
}
