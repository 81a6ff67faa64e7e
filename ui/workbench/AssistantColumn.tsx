// The right column, "AI 创作助手": the message line with the stop button, and
// the quick, agent and memory tabs.
import { useEffect, useRef, type ReactNode } from "react";
import { TabBar } from "./TabBar";
import type { AssistantTab } from "./workbenchProps";

const assistantTabs: ReadonlyArray<readonly [AssistantTab, string]> = [
  ["quick", "快捷创作"],
  ["agent", "安全 Agent"],
  ["memory", "记忆"],
];

export interface AssistantColumnProps {
  tab: AssistantTab;
  setTab: (tab: AssistantTab) => void;
  message: string;
  generating: boolean;
  onStop: () => void;
  /** The content of each tab; only the open one is rendered. */
  tabs: Record<AssistantTab, () => ReactNode>;
}

export function AssistantColumn(props: AssistantColumnProps) {
  const { message, generating, tab } = props;
  const messageLine = useRef<HTMLParagraphElement>(null);
  useEffect(() => {
    const line = messageLine.current;
    if (!line || message === "") return;
    // Streamed text grows at the bottom; keep its newest part in view.
    if (generating) line.scrollTop = line.scrollHeight;
    // On the agent tab a message answers a click far down the panel (confirm,
    // discard, undo under the proposal): the panel brings it into view. A
    // result of the quick tab brings its own card into view instead.
    else if (tab === "agent") line.parentElement?.scrollIntoView?.({ block: "nearest" });
    // Only a new message moves the panel, not a change of tab.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [message, generating]);
  return (
    <aside className="ai-panel">
      <header className="ai-panel-head">
        <h2>AI 创作助手</h2>
        <TabBar
          className="assistant-tabs"
          tabs={assistantTabs}
          active={props.tab}
          onSelect={props.setTab}
        />
      </header>

      <div className={`assistant-message${generating ? " streaming" : ""}`} role="status">
        <p ref={messageLine}>{message}</p>
        {generating && (
          <button type="button" className="secondary-button" onClick={props.onStop}>
            停止生成（Esc）
          </button>
        )}
      </div>

      {props.tabs[props.tab]()}
    </aside>
  );
}
