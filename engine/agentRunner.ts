// The agent runner: carries one request of the author through the safe agent
// (context, reading plan, proposal) and records every stage on an agent task
// record; confirms, discards, undoes and stops. A run only ever stores a
// proposal: the novel changes when the author confirms it.
import { nowIso } from "../store/clock";
import { callModel } from "../gateway/callModel";
import { invoke } from "../frame/ipc";
import { isDesktopShell } from "../frame/desktop";
import type {
  AgentProposal,
  AgentSession,
  AgentSkill,
  AgentToolCall,
  Chapter,
  Id,
  Novel,
  Workspace,
} from "../store/workspace/types";
import { newId } from "../store/workspace/constants";
import { errorText, rawErrorText } from "../store/errorText";
import { applyAgentProposal, type SkippedAgentItem } from "./agentApply";
import {
  parseAgentProposal,
  parseReadingPlan,
  proposalItemCount,
  readingPlanChaptersText,
  selectedItemCount,
  type ReadingPlan,
} from "./agentProposal";
import {
  advanceSteps,
  completeAllSteps,
  discardSession,
  initialAgentSteps,
  agentSessionTexts,
} from "./agentSession";
import { undoSession } from "./agentSessionUndo";
import { agentTools } from "../store/workspace/builtinSkills";
import { failRunningSteps } from "../store/workspace/agentSessionLoad";
import { agentContextText } from "./contextBuilder";
import { proposalPrompts, readingPlanPrompts, reviewRequestLead } from "./prompts/agentTexts";
import { headText } from "../store/workspace/textCuts";
import { workspaceReplacements } from "./replacedWorkspace";
import { listedChangeCounter } from "./proposalStream";

export const agentRunnerTexts = {
  busy: "当前 Agent 任务仍在执行，请等待完成或点击停止。",
  emptyRequest: "请先输入希望 Agent 完成的创作任务。",
  noProvider: "请先在模型设置中选择可用模型。",
  awaiting: "本章已有一份待确认的 Agent 方案。请先确认或放弃，避免重复生成同一任务。",
  noPermission: (name: string) => `技能“${name}”没有提案权限，请启用章节提案或长期记忆提案权限。`,
  started: "Agent 正在读取结构化记忆并制定执行计划…",
  proposed: "Agent 方案已生成，确认前不会修改章节和数据库。",
  failed: (text: string) => `Agent 任务失败：${text}`,
  noneSelected: "请至少勾选一项 Agent 变化后再确认。",
  applied: (count: number) => `已确认并应用 ${count} 项 Agent 变化，可在任务卡中撤销。`,
  skippedTail: (skipped: readonly SkippedAgentItem[]) =>
    `另有 ${skipped.length} 项未应用：${skipped.map((item) => `${item.label}（${item.reason}）`).join("、")}。`,
  noneApplied: (skipped: readonly SkippedAgentItem[]) =>
    `勾选的 ${skipped.length} 项 Agent 变化都未应用，作品没有变化：${skipped
      .map((item) => `${item.label}（${item.reason}）`)
      .join("、")}。`,
  appliedDetail: (applied: number, skipped: number) =>
    skipped > 0 ? `已应用 ${applied} 项，跳过 ${skipped} 项` : `已应用 ${applied} 项`,
  stopping: "正在停止 Agent 任务…",
  novelGone: (title: string) => `《${title}》已被删除，Agent 任务已停止，方案没有保存。`,
  chapterGone: (number: number, title: string) =>
    `第${number}章《${title}》已被删除，Agent 任务已停止，方案作废。`,
  planSkipped: "当前技能未启用历史章节读取",
  readChapterPlanned: (number: number) => `按需补充读取第${number}章完整内容`,
  proposalRecorded: (count: number) => `提出 ${count} 项结构化变化，尚未写入数据库`,
  receiving: (length: number, changes: number) =>
    `正在接收模型方案…已接收 ${length.toLocaleString("zh-CN")} 字符` +
    (changes > 0 ? `，已列出 ${changes} 项变化` : ""),
} as const;

/** The back-end's text for a generation stopped through `cancel_generation`. */
const gatewayCancelledText = "生成任务已取消";
const planMaxTokens = 800;
const proposalMaxTokens = 6000;
const streamedTextLimit = 16000;

/**
 * Runs the author stopped, from whichever workbench: a stop that falls
 * between two calls (the back-end has nothing to cancel then) keeps the next
 * call from starting. An id leaves the set when its run ends.
 */
const stoppedRuns = new Set<Id>();

/** Thrown inside a run to end it as the back-end ends a cancelled call. */
class RunEnded extends Error {}

/** Thrown inside a run whose chapter was deleted: its proposal could never be confirmed. */
class ChapterGone extends Error {}

/** What the runner needs of the chapter workbench and its agent tab. */
export interface AgentHost {
  /** The novel and chapter the workbench shows. */
  chapterRef(): { novelId: Id; chapterId: Id };
  /** The workspace as the root holds it now. */
  getWorkspace(): Workspace;
  /** Puts this novel in place of the novel with its id. */
  replaceNovel(novel: Novel): void;
  updateAgentSessions(update: (sessions: AgentSession[]) => AgentSession[]): void;
  showMessage(text: string): void;
  /** Told when a run's novel was deleted meanwhile: the workbench that started it is gone too. */
  resultDropped(text: string): void;
  /** The agent tab's request text, and its setter. */
  agentRequest(): string;
  setAgentRequest(text: string): void;
  /** Switches the AI panel to its agent tab. */
  showAgentTab(): void;
  /**
   * Told whenever a run starts or ends, and whenever its streamed text grows,
   * with the number of changes that text lists so far.
   */
  onAgentChange?(running: boolean, streamedText: string, listedChanges: number): void;
}

export interface AgentRunner {
  runAgentTask(request?: string): Promise<void>;
  applyAgentChanges(session: AgentSession): void;
  discardAgentProposal(session: AgentSession): void;
  undoAgentSession(session: AgentSession): void;
  stopAgentTask(): void;
  reviewToAgentRequest(): Promise<void>;
}

export interface AgentRunnerOptions {
  now?: () => string;
  makeId?: () => Id;
}

function activeSkillOf(workspace: Workspace): AgentSkill | null {
  const skills = workspace.agentSkills ?? [];
  return skills.find((skill) => skill.id === workspace.activeAgentSkillId) ?? skills[0] ?? null;
}

function canPropose(skill: AgentSkill | null): boolean {
  if (!skill) return true;
  const tools = skill.allowedTools ?? [];
  return tools.includes("propose_chapter_change") || tools.includes("propose_memory_change");
}

/** The completed read tool calls a run starts with, in the order of the tool list. */
function readToolCalls(
  skill: AgentSkill | null,
  novel: Novel,
  chapter: Chapter,
  time: string,
  makeId: () => Id,
): AgentToolCall[] {
  const summaries: Record<string, string> = {
    read_novel_setting: "读取作品设定与全书大纲",
    read_chapter: `读取第${chapter.number}章与最近章节摘要`,
    read_characters: `读取 ${novel.characters.length} 张人物卡`,
    read_plot_lines: `读取 ${novel.plotLines.length} 条剧情线`,
    read_foreshadows: `读取 ${novel.foreshadows.length} 条伏笔`,
  };
  const allowed = skill ? (skill.allowedTools ?? []) : agentTools;
  return agentTools
    .filter((tool) => tool in summaries && allowed.includes(tool))
    .map((tool) => ({
      id: makeId(),
      name: tool,
      status: "completed" as const,
      summary: summaries[tool],
      createdAt: time,
    }));
}

/** The text of a failure for the record: an Error's message without a leading "Error:". */
function failureText(error: unknown): string {
  return errorText(error).replace(/^Error:\s*/, "");
}

function isCancellation(text: string): boolean {
  return /cancel/i.test(text) || text === gatewayCancelledText;
}

/**
 * The longest request a review report makes, in UTF-16 code units. A review
 * lists a few findings per dimension; one whose model ran on (thousands of
 * findings, or one of millions of characters) put the whole of it in the
 * request field, in the run's record and card and in every prompt of the run.
 */
const reviewRequestLimit = 100_000;

export function reviewRequestText(chapter: Chapter): string | null {
  const report = chapter.reviewReport;
  if (!report) return null;
  const findings = report.dimensions.flatMap((dimension) => [
    ...dimension.issues.map((issue) => `${dimension.name}问题：${issue}`),
    ...dimension.suggestions.map((suggestion) => `${dimension.name}建议：${suggestion}`),
  ]);
  return headText([reviewRequestLead, report.summary, ...findings].join("\n"), reviewRequestLimit);
}

export function createAgentRunner(host: AgentHost, options: AgentRunnerOptions = {}): AgentRunner {
  const now = options.now ?? nowIso;
  const makeId = options.makeId ?? newId;
  let busy = false;
  let runningId: Id | null = null;
  let streamed = "";
  let countListed = listedChangeCounter();
  let listed = 0;

  const notify = () => host.onAgentChange?.(busy, streamed, listed);
  const patchSession = (id: Id, change: (session: AgentSession) => AgentSession) =>
    host.updateAgentSessions((sessions) =>
      sessions.map((session) => (session.id === id ? change(session) : session)),
    );
  /** The record as the workspace holds it now. */
  const storedSession = (id: Id) =>
    host.getWorkspace().agentSessions.find((item) => item.id === id);

  async function runAgentTask(requestText?: string): Promise<void> {
    const request = (requestText ?? host.agentRequest()).trim();
    const workspace = host.getWorkspace();
    const { novelId, chapterId } = host.chapterRef();
    const novel = workspace.novels.find((item) => item.id === novelId);
    const chapter = novel?.chapters.find((item) => item.id === chapterId);
    if (!novel || !chapter) return;
    const sessionsHere = workspace.agentSessions.filter(
      (session) => session.novelId === novelId && session.chapterId === chapterId,
    );
    // A run of this chapter started from an earlier workbench still counts.
    if (
      busy ||
      runningId !== null ||
      sessionsHere.some((session) => session.status === "planning")
    ) {
      host.showMessage(agentRunnerTexts.busy);
      return;
    }
    if (request === "") {
      host.showMessage(agentRunnerTexts.emptyRequest);
      return;
    }
    const provider = workspace.aiProviders.find((item) => item.id === workspace.activeProviderId);
    if (!provider) {
      host.showMessage(agentRunnerTexts.noProvider);
      return;
    }
    if (sessionsHere.some((session) => session.status === "awaiting_confirmation")) {
      host.showMessage(agentRunnerTexts.awaiting);
      return;
    }
    const skill = activeSkillOf(workspace);
    if (!canPropose(skill)) {
      host.showMessage(agentRunnerTexts.noPermission(skill?.name ?? ""));
      return;
    }

    busy = true;
    const replacementsAtStart = workspaceReplacements();
    const replaced = () => workspaceReplacements() !== replacementsAtStart;
    const time = now();
    const session: AgentSession = {
      id: makeId(),
      novelId,
      chapterId,
      providerId: provider.id,
      skillId: skill?.id ?? null,
      request,
      status: "planning",
      createdAt: time,
      updatedAt: time,
      steps: initialAgentSteps(makeId),
      toolCalls: readToolCalls(skill, novel, chapter, time, makeId),
    };
    host.updateAgentSessions((sessions) => [session, ...sessions]);
    runningId = session.id;
    streamed = "";
    countListed = listedChangeCounter();
    listed = 0;
    notify();
    host.showMessage(agentRunnerTexts.started);

    /** Ends the run before a call, and before its answer is stored, once stopped or its novel gone. */
    const goOn = () => {
      if (replaced()) throw new RunEnded();
      // A string, as the back-end rejects a cancelled call.
      if (stoppedRuns.has(session.id)) throw gatewayCancelledText;
      const current = host.getWorkspace().novels.find((item) => item.id === novelId);
      if (!current) throw new RunEnded();
      if (!current.chapters.some((item) => item.id === chapterId)) throw new ChapterGone();
    };

    try {
      const tools = skill ? skill.allowedTools : undefined;
      const context = agentContextText(novel, chapter, tools);
      let plan: ReadingPlan;
      if (!skill || skill.allowedTools.includes("read_chapter")) {
        const prompts = readingPlanPrompts(context, request);
        goOn();
        const answer = await callModel(
          provider,
          session.id,
          prompts.system,
          prompts.user,
          undefined,
          Math.min(provider.maxTokens, planMaxTokens),
        );
        plan = parseReadingPlan(answer.content, novel);
      } else {
        plan = { chapterNumbers: [], reason: agentRunnerTexts.planSkipped };
      }
      const extraChapters = readingPlanChaptersText(novel, plan);
      const planTime = now();
      patchSession(session.id, (current) => ({
        ...current,
        updatedAt: planTime,
        steps: advanceSteps(current.steps, 2).map((step, index) =>
          index === 1 ? { ...step, detail: plan.reason } : step,
        ),
        toolCalls: [
          ...current.toolCalls,
          ...plan.chapterNumbers.map((number) => ({
            id: makeId(),
            name: "read_chapter",
            status: "completed" as const,
            summary: agentRunnerTexts.readChapterPlanned(number),
            createdAt: planTime,
          })),
        ],
      }));

      const prompts = proposalPrompts(skill, context, extraChapters, request);
      goOn();
      const answer = await callModel(
        provider,
        session.id,
        prompts.system,
        prompts.user,
        (delta) => {
          // A piece that arrives after a stop belongs to no run.
          if (runningId !== session.id || stoppedRuns.has(session.id)) return;
          streamed += delta;
          listed = countListed(delta);
          notify();
        },
        Math.min(provider.maxTokens, proposalMaxTokens),
      );
      goOn();
      const text = answer.content || streamed;
      const proposal: AgentProposal = parseAgentProposal(text, novel, makeId);
      const doneTime = now();
      const count = proposalItemCount(proposal);
      patchSession(session.id, (current) => ({
        ...current,
        status: "awaiting_confirmation",
        proposal,
        streamedText: headText(text, streamedTextLimit),
        updatedAt: doneTime,
        steps: advanceSteps(current.steps, 3),
        toolCalls: [
          ...current.toolCalls,
          {
            id: makeId(),
            name: proposal.changes.length > 0 ? "propose_chapter_change" : "propose_memory_change",
            status: "completed",
            summary: agentRunnerTexts.proposalRecorded(count),
            createdAt: doneTime,
          },
        ],
      }));
      host.showMessage(agentRunnerTexts.proposed);
    } catch (error) {
      // A run of a replaced document leaves no trace in the restored one,
      // whose copy of the record the restore itself settled.
      if (replaced()) return;
      if (error instanceof RunEnded) {
        host.resultDropped(agentRunnerTexts.novelGone(novel.title));
        return;
      }
      const gone = error instanceof ChapterGone;
      const text = gone
        ? agentRunnerTexts.chapterGone(chapter.number, chapter.title)
        : failureText(error);
      patchSession(session.id, (current) => ({
        ...current,
        // Told by the failure's own words, which the plain text may have replaced.
        status: !gone && isCancellation(rawErrorText(error)) ? "cancelled" : "failed",
        error: text,
        steps: failRunningSteps(current.steps),
        updatedAt: now(),
      }));
      // The workbench of a deleted chapter is gone with it: the window says so.
      if (gone) host.resultDropped(text);
      else host.showMessage(agentRunnerTexts.failed(text));
    } finally {
      busy = false;
      runningId = null;
      streamed = "";
      listed = 0;
      stoppedRuns.delete(session.id);
      notify();
    }
  }

  function applyAgentChanges(given: AgentSession): void {
    const session = storedSession(given.id);
    if (session?.status !== "awaiting_confirmation" || !session.proposal) return;
    if (selectedItemCount(session.proposal) === 0) {
      host.showMessage(agentRunnerTexts.noneSelected);
      return;
    }
    const novel = host.getWorkspace().novels.find((item) => item.id === session.novelId);
    if (!novel) return;
    const time = now();
    let result: ReturnType<typeof applyAgentProposal>;
    try {
      result = applyAgentProposal(novel, session.proposal, { now: time, makeId });
    } catch (error) {
      // A proposal stored by another program may not hold what an apply reads;
      // the apply changed nothing yet.
      host.showMessage(agentRunnerTexts.failed(failureText(error)));
      return;
    }
    if (result.applied > 0) host.replaceNovel(result.novel);
    const detail = agentRunnerTexts.appliedDetail(result.applied, result.skipped.length);
    patchSession(session.id, (current) => {
      const next: AgentSession = {
        ...current,
        status: "completed",
        updatedAt: time,
        steps: completeAllSteps(current.steps).map((step, index, steps) =>
          index === steps.length - 1 ? { ...step, detail } : step,
        ),
      };
      if (result.applied > 0) next.undoSnapshot = result.snapshot;
      return next;
    });
    if (result.applied === 0) {
      host.showMessage(agentRunnerTexts.noneApplied(result.skipped));
      return;
    }
    const tail = result.skipped.length > 0 ? agentRunnerTexts.skippedTail(result.skipped) : "";
    host.showMessage(agentRunnerTexts.applied(result.applied) + tail);
  }

  function discardAgentProposal(given: AgentSession): void {
    const session = storedSession(given.id);
    const discarded = session ? discardSession(session, now()) : null;
    if (!discarded) return;
    patchSession(discarded.id, () => discarded);
    host.showMessage(agentSessionTexts.discarded);
  }

  function undoAgentSession(given: AgentSession): void {
    const session = storedSession(given.id);
    const novel = host.getWorkspace().novels.find((item) => item.id === session?.novelId);
    const undone = session && novel ? undoSession(novel, session, now()) : null;
    if (!undone) return;
    const { novel: restored, session: rest } = undone;
    if (restored && rest) {
      host.replaceNovel(restored);
      patchSession(rest.id, () => rest);
    }
    host.showMessage(undone.message);
  }

  function stopAgentTask(): void {
    const { novelId, chapterId } = host.chapterRef();
    // A run started from an earlier workbench of this chapter is stopped by its record.
    const id =
      runningId ??
      host
        .getWorkspace()
        .agentSessions.find(
          (session) =>
            session.novelId === novelId &&
            session.chapterId === chapterId &&
            session.status === "planning",
        )?.id ??
      null;
    if (id === null) return;
    stoppedRuns.add(id);
    if (isDesktopShell()) invoke("cancel_generation", { taskId: id }).catch(() => undefined);
    host.showMessage(agentRunnerTexts.stopping);
  }

  async function reviewToAgentRequest(): Promise<void> {
    const { novelId, chapterId } = host.chapterRef();
    const chapter = host
      .getWorkspace()
      .novels.find((item) => item.id === novelId)
      ?.chapters.find((item) => item.id === chapterId);
    const request = chapter ? reviewRequestText(chapter) : null;
    if (request === null || busy || runningId !== null) return;
    host.setAgentRequest(request);
    host.showAgentTab();
    await runAgentTask(request);
  }

  return {
    runAgentTask,
    applyAgentChanges,
    discardAgentProposal,
    undoAgentSession,
    stopAgentTask,
    reviewToAgentRequest,
  };
}
