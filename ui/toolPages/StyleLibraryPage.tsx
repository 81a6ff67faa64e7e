import { useState } from "react";
import { Plus } from "lucide-react";
import type { Id, Workspace, WritingStyle } from "../../store/workspace/types";
import { newId } from "../../store/workspace/constants";
import { FormField } from "../FormField";
import { PageFrame } from "../PageFrame";
import { LibraryList, patchEntry } from "./LibraryList";
import "./toolPages.css";
import { styleDeleteQuestion } from "./texts";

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

type StyleText = Exclude<keyof WritingStyle, "id" | "name">;

/** The style's requirement fields, a row each; two share a row side by side. */
const styleFieldRows: ReadonlyArray<ReadonlyArray<readonly [StyleText, string]>> = [
  [["description", "总体风格说明"]],
  [
    ["tropes", "常用桥段"],
    ["vocabulary", "特色词汇"],
  ],
  [["bannedWords", "禁用词语 / 表达"]],
  [
    ["dialogueRequirements", "对话要求"],
    ["descriptionPreferences", "描写偏好"],
  ],
];

/** The writing styles of the workspace: create, edit, delete, choose the default. */
export function StyleLibraryPage({ styles, activeStyleId, updateData }: StyleLibraryPageProps) {
  const [selectedId, setSelectedId] = useState<Id>(activeStyleId ?? styles[0]?.id ?? "");
  const selected = styles.find((style) => style.id === selectedId);

  const edit = (patch: Partial<WritingStyle>) =>
    updateData((workspace) => ({
      ...workspace,
      writingStyles: patchEntry(workspace.writingStyles, selectedId, patch),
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
    if (!window.confirm(styleDeleteQuestion(selected.name, replacement.name))) return;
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
        <LibraryList
          entries={styles.map((style) => ({
            id: style.id,
            badge: style.id === activeStyleId ? "默认" : undefined,
            name: style.name,
            description: style.description || "尚未填写说明",
          }))}
          selectedId={selectedId}
          onSelect={setSelectedId}
        />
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
              <div className="page-actions tool-actions">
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
            {styleFieldRows.map((row) => (
              <div key={row[0][0]} className={row.length > 1 ? "form-row" : undefined}>
                {row.map(([field, label]) => (
                  <FormField
                    key={field}
                    label={label}
                    multiline
                    value={selected[field]}
                    onChange={(value) => edit({ [field]: value })}
                  />
                ))}
              </div>
            ))}
          </section>
        )}
      </div>
    </PageFrame>
  );
}
