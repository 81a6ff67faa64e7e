import { describe, expect, it } from "vitest";
import { deepFreeze } from "../../gateway/testing/deepFreeze";
import type { AgentSession, AgentStep, GenerationTask } from "./types";
import { recoverAgentSessionAfterRestart } from "./agentSessionLoad";
import { recoverTaskAfterRestart } from "./taskRecovery";

const now = "2026-03-03T03:03:03.333Z";
const task = (changes: Partial<GenerationTask>): GenerationTask => ({
  id: "t",
  novelId: "n",
  chapterId: "c",
  action: "draft",
  status: "running",
  providerId: "p",
  createdAt: "t0",
  updatedAt: "t0",
  ...changes,
});

describe("generation task restart rule", () => {
  it.each<[string, Partial<GenerationTask>, Partial<GenerationTask> & { partialOutput?: string }]>([
    [
      "a draft with saved output resumes from it",
      { recoveryAttempts: 1, partialOutput: "<p>半</p>" },
      {
        status: "queued",
        recoveryAttempts: 2,
        partialOutput: "<p>半</p>",
        error: "应用重启，已从上次保存的输出继续排队",
      },
    ],
    [
      "a draft without output is requeued",
      { partialOutput: "" },
      {
        status: "queued",
        recoveryAttempts: 1,
        partialOutput: "",
        error: "应用重启，任务已自动重新排队",
      },
    ],
    [
      "a draft that was recovered twice fails",
      { recoveryAttempts: 2, partialOutput: "x" },
      {
        status: "failed",
        recoveryAttempts: 2,
        error: "任务已自动恢复两次仍未完成，请检查模型连接后手工重试",
      },
    ],
    [
      "a rewrite fails",
      { action: "rewrite", recoveryAttempts: 0 },
      { status: "failed", error: "选中文字类任务无法在重启后恢复，请重新选择文字" },
    ],
    [
      "a shrink fails even with attempts left",
      { action: "shrink" },
      { status: "failed", error: "选中文字类任务无法在重启后恢复，请重新选择文字" },
    ],
  ])("%s", (_name, changes, expected) => {
    const result = recoverTaskAfterRestart(deepFreeze(task(changes)), now);
    expect(result).toMatchObject({ ...expected, updatedAt: now });
  });

  it.each(["sync", "review"] as const)(
    "a running %s starts over without its partial output",
    (action) => {
      const result = recoverTaskAfterRestart(
        deepFreeze(task({ action, partialOutput: "流式文本" })),
        now,
      );
      expect(result).toMatchObject({
        status: "queued",
        recoveryAttempts: 1,
        error: "应用重启，任务已自动重新排队",
      });
      expect(result).not.toHaveProperty("partialOutput");
    },
  );

  it.each(["queued", "completed", "failed", "cancelled"] as const)(
    "a %s task is returned itself",
    (status) => {
      const input = deepFreeze(task({ status }));
      expect(recoverTaskAfterRestart(input, now)).toBe(input);
    },
  );
});

describe("agent session restart rule", () => {
  const session = (status: AgentSession["status"]): AgentSession =>
    deepFreeze({
      id: "s",
      novelId: "n",
      chapterId: "c",
      providerId: "p",
      request: "r",
      status,
      createdAt: "t0",
      updatedAt: "t0",
      steps: [],
      toolCalls: [],
    });

  // The step the run was on is failed with it, as a failed run's are: it
  // showed as still running on a record that had failed.
  it("a planning run fails, and the step it was on with it", () => {
    const steps: AgentStep[] = [
      { id: "1", label: "读取受控上下文", status: "completed" },
      { id: "2", label: "分析任务并制定计划", status: "completed" },
      { id: "3", label: "生成章节变更提案", status: "running" },
      { id: "4", label: "等待作者确认", status: "pending" },
    ];
    const running = deepFreeze({ ...session("planning"), steps });
    expect(recoverAgentSessionAfterRestart(running, now)).toEqual({
      ...running,
      status: "failed",
      error: "应用重启时 Agent 任务尚未完成，请重新执行",
      updatedAt: now,
      steps: [steps[0], steps[1], { ...steps[2], status: "failed" }, steps[3]],
    });
  });

  it.each(["awaiting_confirmation", "completed", "cancelled", "failed"] as const)(
    "a %s run is returned itself",
    (status) => {
      const input = session(status);
      expect(recoverAgentSessionAfterRestart(input, now)).toBe(input);
    },
  );
});
