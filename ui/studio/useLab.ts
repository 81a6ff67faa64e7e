// The writing lab's page memory and its operations, shared by the tabs
// "AI 实验室" and "扩展能力": one busy flag keeps the test, the revision loop
// and the publication copy from overlapping.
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
import { nowIso } from "../../gateway/clock";
import type { Id } from "../../store/workspace/types";
import { downloadText } from "../textHelpers";
import { useStudioMemory } from "./studioMemory";
import type { StudioTabProps } from "./studioProps";

export function useLab({ workspace, novel, updateNovel, updateData, say }: StudioTabProps) {
  const [busy, setBusy] = useStudioMemory("lab.busy", false);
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
  const [loopMessage, setLoopMessage] = useStudioMemory("lab.loopMessage", "");
  const [workflowName, setWorkflowName] = useStudioMemory("lab.workflowName", "");
  const [workflowSteps, setWorkflowSteps] = useStudioMemory("lab.workflowSteps", "");
  const activeProvider = workspace.aiProviders.find(
    (provider) => provider.id === workspace.activeProviderId,
  );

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
    if (busy || providers.length === 0 || task.trim() === "") return;
    setBusy(true);
    setResults([]);
    try {
      setResults(await runPromptAbTest(providers, novel, task));
    } finally {
      setBusy(false);
    }
  };

  const runLoop = async () => {
    const chapter = novel.chapters.find((item) => item.id === loopChapterId);
    if (busy) return;
    if (!canRunRevisionLoop(chapter, activeProvider) || !activeProvider) {
      setLoopMessage(labTexts.loopRefused);
      return;
    }
    setBusy(true);
    try {
      const branch = await runAutoRevisionLoop(
        novel,
        chapter,
        activeProvider,
        setLoopMessage,
        nowIso,
      );
      updateNovel((current) => ({
        ...current,
        storyBranches: [branch, ...(current.storyBranches ?? [])],
      }));
      setLoopMessage(labTexts.loopDone);
    } catch (error) {
      setLoopMessage(labTexts.loopFailed(String(error)));
    } finally {
      setBusy(false);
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
    if (busy || !activeProvider) return;
    setBusy(true);
    try {
      const text = await generatePublicationCopy(novel, activeProvider);
      downloadText(labTexts.copyFile(novel.title), text, "text/markdown;charset=utf-8");
      say(labTexts.copyDone);
    } catch (error) {
      say(labTexts.copyFailed(String(error)));
    } finally {
      setBusy(false);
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
