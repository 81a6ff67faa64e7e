// "创建 AI 小说": creates a novel from a short description.
import { useEffect, useRef } from "react";
import { useEscapeToClose } from "../common/useEscapeToClose";
import { useInertPage } from "../common/useInertPage";
import type { CreateFields } from "./createNovel";

export interface CreateNovelDialogProps {
  fields: CreateFields;
  onFields: (fields: CreateFields) => void;
  message: string;
  busy: boolean;
  onClose: () => void;
  onCreate: (kind: "blank" | "ai") => void;
}

export function CreateNovelDialog(props: CreateNovelDialogProps) {
  const { fields, busy } = props;
  const ideaRef = useRef<HTMLTextAreaElement>(null);
  useEffect(() => ideaRef.current?.focus(), []);
  const set = (key: keyof CreateFields, value: string) =>
    props.onFields({ ...fields, [key]: value });
  const close = () => {
    if (!busy) props.onClose();
  };
  useEscapeToClose(close);
  const backdrop = useRef<HTMLDivElement>(null);
  useInertPage(backdrop);

  return (
    <div
      ref={backdrop}
      className="ai-first-modal-backdrop"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) close();
      }}
    >
      <div
        className="ai-first-dialog create-dialog"
        role="dialog"
        aria-modal="true"
        aria-labelledby="create-title"
      >
        <button
          type="button"
          className="dialog-close"
          aria-label="关闭"
          title="关闭"
          disabled={busy}
          onClick={close}
        >
          ×
        </button>
        <div className="dialog-kicker">创建 AI 小说</div>
        <h2 id="create-title">把你想到的直接说出来</h2>
        <p className="dialog-lead">
          AI 会复用现有全书策划能力，生成世界观、人物、剧情线、分卷和章节目录；确认前不会改动作品。
        </p>
        <div className="dialog-fields">
          <label>
            小说名称（可以稍后修改）
            <input
              value={fields.title}
              placeholder="未命名作品"
              disabled={busy}
              onChange={(event) => set("title", event.target.value)}
            />
          </label>
          <label>
            题材
            <input
              value={fields.genre}
              placeholder="例如：都市悬疑、玄幻、科幻"
              disabled={busy}
              onChange={(event) => set("genre", event.target.value)}
            />
          </label>
          <label>
            预计总字数
            <input
              type="number"
              min={30000}
              max={5000000}
              step={10000}
              value={fields.targetWords}
              disabled={busy}
              onChange={(event) => set("targetWords", event.target.value)}
            />
          </label>
          <label className="wide">
            你的小说想法
            <textarea
              ref={ideaRef}
              value={fields.idea}
              placeholder="例如：我想写一本现代都市悬疑小说。男主是失忆法医，醒来后发现自己可能是连环案件嫌疑人。节奏要快，不要系统流和后宫……"
              disabled={busy}
              onChange={(event) => set("idea", event.target.value)}
            />
            <span className="dialog-note">
              不需要逐项填写人物、关系、时间线和伏笔；AI 生成方案后再确认关键内容。
            </span>
          </label>
        </div>
        <p className="dialog-message" role="status">
          {props.message}
        </p>
        <div className="dialog-actions">
          <button type="button" disabled={busy} onClick={() => props.onCreate("blank")}>
            创建空白作品
          </button>
          <button
            type="button"
            className="primary"
            disabled={busy}
            onClick={() => props.onCreate("ai")}
          >
            {busy ? "正在创建…" : "创建并进入 AI 策划"}
          </button>
        </div>
      </div>
    </div>
  );
}
