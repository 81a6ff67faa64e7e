// The application settings' stored values and derived lists: the backup
// fields as the author types them, the error centre, and how backup files are
// shown.
import type { Workspace } from "../../store/workspace/types";
import { plainErrorText } from "../../store/errorText";

export interface ErrorCentreEntry {
  id: string;
  type: "生成任务" | "Agent";
  message: string;
  time: string;
}

export const errorCentreLimit = 12;

/** Failed generation tasks and agent runs, newest first, at most twelve. */
export function errorCentreEntries(workspace: Workspace): ErrorCentreEntry[] {
  const entries: ErrorCentreEntry[] = [
    ...workspace.generationTasks
      .filter((task) => task.status === "failed")
      .map((task) => ({
        id: `task-${task.id}`,
        type: "生成任务" as const,
        message: task.error ? plainErrorText(task.error) : "未知错误",
        time: task.updatedAt,
      })),
    ...workspace.agentSessions
      .filter((session) => session.status === "failed")
      .map((session) => ({
        id: `agent-${session.id}`,
        type: "Agent" as const,
        message: session.error ? plainErrorText(session.error) : "未知错误",
        time: session.updatedAt,
      })),
  ];
  entries.sort((a, b) => (a.time < b.time ? 1 : a.time > b.time ? -1 : 0));
  return entries.slice(0, errorCentreLimit);
}

/** A local date and time in the zh-CN form. */
export function formatDateTime(milliseconds: number): string {
  return new Date(milliseconds).toLocaleString("zh-CN", { hourCycle: "h23" });
}

export function kilobytes(bytes: number): string {
  return `${(bytes / 1024).toFixed(1)} KB`;
}

export function megabytes(bytes: number): string {
  return `${(bytes / 1024 / 1024).toFixed(2)} MB`;
}
