import { useState } from "react";
import { Plus } from "lucide-react";
import type { Id, Workspace, WritingStyle } from "../../store/workspace/types";
import { newId } from "../../store/workspace/constants";
import { FormField } from "../FormField";
import { PageFrame } from "../PageFrame";
import "./toolPages.css";

export interface StyleLibraryPageProps {
  styles: WritingStyle[];
  activeStyleId: Id | null;
  updateData: (change: (workspace: Workspace) => Workspace) => void;
}

export function newWritingStyle(id: Id): WritingStyle {
  return {
    id,
    name: "新文风",
    description: "",
    tropes: "",
    vocabulary: "",
    bannedWords: "",
    dialogueRequirements: "",
    descriptionPreferences: "",
  };
}

/**
 * Removes a style: the workspace's default and every chapter that used it move
 * to `replacementId`. The workspace itself when the style is the only one.
 */
export function deleteWritingStyle(
  workspace: Workspace,
  styleId: Id,
  replacementId: Id,
): Workspace {
  if (workspace.writingStyles.length < 2) return workspace;
  return {
    ...workspace,
    writingStyles: workspace.writingStyles.filter((style) => style.id !== styleId),
    activeStyleId: workspace.activeStyleId === styleId ? replacementId : workspace.activeStyleId,
    novels: workspace.novels.map((novel) =>
      novel.chapters.some((chapter) => chapter.styleId === styleId)
        ? {
            ...novel,
            chapters: novel.chapters.map((chapter) =>
              chapter.styleId === styleId ? { ...chapter, styleId: replacementId } : chapter,
            ),
          }
        : novel,
    ),
  };
}

/** The writing styles of the workspace: create, edit, delete, choose the default. */
export function StyleLibraryPage({ styles, activeStyleId, updateData }: StyleLibraryPageProps) {
  const [selectedId, setSelectedId] = useState<Id>(activeStyleId ?? styles[0]?.id ?? "");
  const selected = styles.find((style) => style.id === selectedId);

  const edit = (patch: Partial<WritingStyle>) =>
    updateData((workspace) => ({
      ...workspace,
      writingStyles: workspace.writingStyles.map((style) =>
        style.id === selectedId ? { ...style, ...patch } : style,
      ),
    }));
  const create = () => {
    const style = newWritingStyle(newId());
    updateData((workspace) => ({
      ...workspace,
      writingStyles: [...workspace.writingStyles, style],
    }));
    setSelectedId(style.id);
  };
  const remove = () => {
    const replacement = styles.find((style) => style.id !== selectedId);
    if (!selected || !replacement) return;
    const question = `确定删除文风“${selected.name}”吗？使用它的章节将改用“${replacement.name}”。`;
    if (!window.confirm(question)) return;
    updateData((workspace) => deleteWritingStyle(workspace, selected.id, replacement.id));
    setSelectedId(replacement.id);
  };

  return (
    <PageFrame
      eyebrow="写作偏好"
      title="文风库"
      action={
        <button type="button" className="primary-button" onClick={create}>
          <Plus size={16} />
          新建文风
        </button>
      }
    >
      <div className="library-layout">
        <aside className="library-list">
          {styles.map((style) => (
            <button
              key={style.id}
              type="button"
              className={`skill-button${style.id === selectedId ? " selected" : ""}`}
              onClick={() => setSelectedId(style.id)}
            >
              {style.id === activeStyleId && <small>默认</small>}
              <strong>{style.name}</strong>
              <span>{style.description || "尚未填写说明"}</span>
            </button>
          ))}
        </aside>
        {selected && (
          <section className="library-detail">
            <header className="library-detail-head">
              <div className="style-name">
                <FormField
                  label="文风名称"
                  value={selected.name}
                  onChange={(name) => edit({ name })}
                />
                <p>生成章纲和正文时将自动加入这些要求</p>
              </div>
              <div className="page-actions">
                <button
                  type="button"
                  className="secondary-button"
                  disabled={selected.id === activeStyleId}
                  onClick={() =>
                    updateData((workspace) => ({ ...workspace, activeStyleId: selected.id }))
                  }
                >
                  设为默认
                </button>
                <button
                  type="button"
                  className="secondary-button danger-text"
                  disabled={styles.length < 2}
                  onClick={remove}
                >
                  删除
                </button>
              </div>
            </header>
            <FormField
              label="总体风格说明"
              multiline
              value={selected.description}
              onChange={(description) => edit({ description })}
            />
            <div className="form-row">
              <FormField
                label="常用桥段"
                multiline
                value={selected.tropes}
                onChange={(tropes) => edit({ tropes })}
              />
              <FormField
                label="特色词汇"
                multiline
                value={selected.vocabulary}
                onChange={(vocabulary) => edit({ vocabulary })}
              />
            </div>
            <FormField
              label="禁用词语 / 表达"
              multiline
              value={selected.bannedWords}
              onChange={(bannedWords) => edit({ bannedWords })}
            />
            <div className="form-row">
              <FormField
                label="对话要求"
                multiline
                value={selected.dialogueRequirements}
                onChange={(dialogueRequirements) => edit({ dialogueRequirements })}
              />
              <FormField
                label="描写偏好"
                multiline
                value={selected.descriptionPreferences}
                onChange={(descriptionPreferences) => edit({ descriptionPreferences })}
              />
            </div>
          </section>
        )}
      </div>
    </PageFrame>
  );
}
