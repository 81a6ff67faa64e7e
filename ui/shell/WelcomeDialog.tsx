// The first-start welcome; it has no close control and ignores the backdrop
// and Escape.
import { useRef } from "react";
import { useEscapeToClose } from "../common/useEscapeToClose";
import { useInertPage } from "../common/useInertPage";

export type WelcomeChoice = "model" | "create";

const steps: Array<[string, string]> = [
  ["配置模型", "选择推荐模型并安全保存自己的 API Key。"],
  ["描述创意", "用自然语言说题材、主角、冲突和偏好。"],
  ["AI 建立方案", "自动生成大纲、人物、分卷和章节计划。"],
  ["生成小说", "生成章节、审核结果，再按意见修改。"],
];

const ignoreEscape = () => undefined;

export function WelcomeDialog(props: {
  busy: boolean;
  message: string;
  onChoose: (choice: WelcomeChoice) => void;
}) {
  const backdrop = useRef<HTMLDivElement>(null);
  useInertPage(backdrop);
  // Escape closes nothing here, and is kept from the page under the welcome:
  // the workbench's Escape would stop a running generation.
  useEscapeToClose(ignoreEscape);
  return (
    <div className="ai-first-modal-backdrop" ref={backdrop}>
      <div
        className="ai-first-dialog welcome-dialog"
        role="dialog"
        aria-modal="true"
        aria-labelledby="welcome-title"
      >
        <div className="dialog-kicker">AI 小说生产桌面</div>
        <h2 id="welcome-title">先说想法，不必先学会所有功能</h2>
        <p className="dialog-lead">
          人物、关系、时间线、伏笔和版本等能力会继续在后台服务 AI；你只需要确认方向和生成结果。
        </p>
        <div className="welcome-steps">
          {steps.map(([title, text], index) => (
            <div className="welcome-step" key={title}>
              <b>{index + 1}</b>
              <strong>{title}</strong>
              <span>{text}</span>
            </div>
          ))}
        </div>
        {props.message && <p className="dialog-message">{props.message}</p>}
        <div className="dialog-actions">
          <button type="button" disabled={props.busy} onClick={() => props.onChoose("model")}>
            先配置模型
          </button>
          <button
            type="button"
            className="primary"
            disabled={props.busy}
            onClick={() => props.onChoose("create")}
          >
            开始创建小说
          </button>
        </div>
      </div>
    </div>
  );
}
