// Texts of the store that the author reads in the pages.

/** Notes of the tasks and agent runs that a restart interrupted. */
export const restartTexts = {
  selectionTask: "选中文字类任务无法在重启后恢复，请重新选择文字",
  recoveryExhausted: "任务已自动恢复两次仍未完成，请检查模型连接后手工重试",
  resumedFromPartialOutput: "应用重启，已从上次保存的输出继续排队",
  requeued: "应用重启，任务已自动重新排队",
  agentInterrupted: "应用重启时 Agent 任务尚未完成，请重新执行",
} as const;
