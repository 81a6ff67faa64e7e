import type { Chapter, GenerationAction, Id, WritingStyle } from "../../store/workspace/types";
import type { Preview } from "../../engine/preview";
import { actionLabels } from "../../engine/texts/tasks";
import { runsOnLockedChapter } from "../../engine/actionGuards";
import { lockTexts } from "./chapterOps";
import { PreviewCard } from "./PreviewCard";

const actionGroups: Array<[string, GenerationAction[]]> = [
  ["生成内容", ["outline", "draft", "continue"]],
  ["修改正文", ["polish", "rewrite", "expand", "shrink"]],
  ["检查同步", ["sync", "review"]],
];

export interface QuickActionsTabProps {
  chapter: Chapter;
  writingStyles: WritingStyle[];
  activeStyleId: Id | null;
  updateChapter: (patch: Partial<Chapter>) => boolean;
  generating: boolean;
  /** Runs the action of the button with this label. */
  onAction: (label: string) => void;
  /** The chapter's pending preview, when one waits. */
  preview: Preview | null;
  onPreviewChange: (preview: Preview) => void;
  onConfirm: () => void;
  onDiscard: () => void;
}

/** The AI panel's quick tab: the chapter's style, the nine actions and the preview card. */
export function QuickActionsTab(props: QuickActionsTabProps) {
  // The style the chapter's runs use: its own while that still exists, else the default.
  const styleValue =
    [props.chapter.styleId, props.activeStyleId].find(
      (id) => id && props.writingStyles.some((style) => style.id === id),
    ) ?? "";
  // On a locked chapter only the actions that read the text are offered;
  // the others say why they are not.
  const refused = (action: GenerationAction) =>
    props.chapter.locked === true && !runsOnLockedChapter(action);
  return (
    <div className="quick-tab">
      <label className="form-field">
        <span>本章文风</span>
        <select
          value={styleValue}
          onChange={(event) => props.updateChapter({ styleId: event.target.value || null })}
        >
          <option value="">不指定</option>
          {props.writingStyles.map((style) => (
            <option key={style.id} value={style.id}>
              {style.name}
            </option>
          ))}
        </select>
      </label>
      {props.chapter.locked && <p className="action-lock-note">{lockTexts.actionsNote}</p>}
      {actionGroups.map(([title, actions]) => (
        <section key={title} className="action-group">
          <h4>{title}</h4>
          <div className="action-buttons">
            {actions.map((action) => (
              <button
                key={action}
                type="button"
                className={`action-button${props.generating ? " queue-available" : ""}`}
                disabled={refused(action)}
                title={refused(action) ? lockTexts.actionRefused : undefined}
                onClick={() => props.onAction(actionLabels[action])}
              >
                {actionLabels[action]}
              </button>
            ))}
          </div>
        </section>
      ))}
      {props.preview && (
        <PreviewCard
          preview={props.preview}
          onChange={props.onPreviewChange}
          onConfirm={props.onConfirm}
          onDiscard={props.onDiscard}
        />
      )}
    </div>
  );
}
