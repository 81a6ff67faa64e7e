import { useEffect, useRef } from "react";
import type { Preview } from "../../engine/preview";
import { previewLabels } from "../../engine/texts/results";
import { countTextChars } from "../../store/textCount";
import { isLongText, TextPieces } from "../common/TextPieces";
import { grouped } from "./numbers";

export interface PreviewCardProps {
  preview: Preview;
  onChange: (preview: Preview) => void;
  onConfirm: () => void;
  onDiscard: () => void;
}

/**
 * An answer too long to edit (a model that ignored its limit), to be confirmed
 * or discarded as it is: in a field to edit it held the window for seconds,
 * and again on every key typed into it.
 */
function ReadOnlyText({ text, label }: { text: string; label: string }) {
  return (
    <>
      <p className="preview-note">结果超出可编辑的长度，预览只读：可直接确认写入或放弃。</p>
      <TextPieces text={text} label={label} />
    </>
  );
}

/**
 * Scrolls the card's top into view, then as far as its buttons need: the
 * author sees the result arrive and can confirm or discard it at once.
 */
function bringIntoView(card: HTMLElement | null, actions: HTMLElement | null): void {
  card?.scrollIntoView?.({ block: "start" });
  actions?.scrollIntoView?.({ block: "nearest" });
}

/** The confirmation card of the chapter's pending AI result. */
export function PreviewCard({ preview, onChange, onConfirm, onDiscard }: PreviewCardProps) {
  const card = useRef<HTMLElement>(null);
  const actions = useRef<HTMLDivElement>(null);
  useEffect(() => bringIntoView(card.current, actions.current), []);
  const label = previewLabels[preview.action];
  let body;
  let blank: boolean;
  if (preview.action === "outline") {
    const line = (title: string, key: "title" | "goal" | "conflict" | "turningPoint") =>
      isLongText(preview[key]) ? (
        <div className="form-field">
          <span>{title}</span>
          <TextPieces text={preview[key]} label={title} />
        </div>
      ) : (
        <label className="form-field">
          <span>{title}</span>
          <input
            value={preview[key]}
            onChange={(event) => onChange({ ...preview, [key]: event.target.value })}
          />
        </label>
      );
    blank = preview.outline.trim() === "";
    body = (
      <>
        {line("章节标题", "title")}
        {line("本章目标", "goal")}
        {line("核心冲突", "conflict")}
        {line("关键转折", "turningPoint")}
        {isLongText(preview.outline) ? (
          <ReadOnlyText text={preview.outline} label="章纲预览" />
        ) : (
          <textarea
            rows={9}
            aria-label="章纲预览"
            value={preview.outline}
            onChange={(event) => onChange({ ...preview, outline: event.target.value })}
          />
        )}
      </>
    );
  } else {
    blank = preview.content.trim() === "";
    body = isLongText(preview.content) ? (
      <ReadOnlyText text={preview.content} label="结果预览" />
    ) : (
      <textarea
        rows={16}
        aria-label="结果预览"
        value={preview.content}
        onChange={(event) =>
          onChange({
            ...preview,
            content: event.target.value,
            wordCount: countTextChars(event.target.value),
          })
        }
      />
    );
  }
  return (
    <section className="preview-card" ref={card}>
      <h3>
        {preview.action === "outline" ? label : `${label} · ${grouped(preview.wordCount)} 字`}
      </h3>
      {body}
      <div className="preview-actions" ref={actions}>
        <button type="button" className="primary-button" disabled={blank} onClick={onConfirm}>
          确认写入
        </button>
        <button type="button" className="secondary-button" onClick={onDiscard}>
          放弃
        </button>
      </div>
      <small>确认前不会修改作品；放弃后不保留本次输出。</small>
    </section>
  );
}
