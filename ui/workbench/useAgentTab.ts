// The safe agent tab's state and commands. The agent runner is not built yet:
// a run says so, and a review proposal fills the request and opens the tab.
import { useState } from "react";
import { agentNotBuiltMessage } from "./panels/AgentTaskPanel";
import type { WorkbenchCore } from "./useWorkbenchCore";
import type { AssistantTab } from "./workbenchProps";

export interface AgentTab {
  request: string;
  setRequest: (text: string) => void;
  runAgent: () => void;
  /** Turns the chapter's review report into an agent request and runs it. */
  reviewToAgentRequest: () => void;
}

export function useAgentTab(
  core: WorkbenchCore,
  setAssistantTab: (tab: AssistantTab) => void,
): AgentTab {
  const [request, setRequest] = useState("");
  const runAgent = () => core.show(agentNotBuiltMessage);
  const reviewToAgentRequest = () => {
    const report = core.storedChapter().reviewReport;
    if (report) {
      const lines = report.dimensions.flatMap((dimension) => [
        ...dimension.issues.map((issue) => `${dimension.name}问题：${issue}`),
        ...dimension.suggestions.map((suggestion) => `${dimension.name}建议：${suggestion}`),
      ]);
      setRequest(lines.join("\n"));
    }
    setAssistantTab("agent");
    runAgent();
  };
  return { request, setRequest, runAgent, reviewToAgentRequest };
}
