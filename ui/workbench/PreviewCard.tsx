import { useEffect, useMemo, useRef } from "react";
import type { Preview } from "../../engine/preview";
import { previewLabels } from "../../engine/texts/results";
import { countTextChars } from "../../store/textCount";
import { answerPieces } from "../studio/answerPieces";
import { ProgressiveList } from "../toolPages/ProgressiveList";
import { grouped } from "./numbers";

/**
 * The longest text the card puts in a field to edit, in characters: more than
 * any output limit lets a model write. A longer answer (a model that ignored
 * its limit) laid out in a field held the window for seconds, and again on
 * every key typed into it: it is shown a piece at a time instead, to be
 * confirmed or discarded as it is.
 */
export const previewEditLimit = 100_000;

/** Pieces of a long answer shown at first; more as the author reads on. */
const piecesShown = 10;

/** A text too long to edit, a piece at a time, in a box as tall as the field would be. */
function ReadOnlyText({ text, label }: { text: string; label: string }) {
  const pieces = useMemo(() => answerPieces(text), [text]);
  return (
    <>
      <p className="preview-note">结果超出可编辑的长度，预览只读：可直接确认写入或放弃。</p>
      <div className="preview-pieces" role="region" aria-label={label}>
        <ProgressiveList
          className="preview-pieces-text"
          items={pieces}
          pageSize={piecesShown}
          renderItem={(piece, index) => <span key={index}>{piece}</span>}
        />
      </div>
    </>
  );
}

export interface PreviewCardProps {
  preview: Preview;
  onChange: (preview: Preview) => void;
  onConfirm: () => void;
  onDiscard: () => void;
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
    const line = (title: string, key: "title" | "goal" | "conflict" | "turningPoint") => (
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
        {preview.outline.length > previewEditLimit ? (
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
    body =
      preview.content.length > previewEditLimit ? (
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
