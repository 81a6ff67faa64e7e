// The middle column: the 章纲, 正文 and 情报 views of the chapter under the
// tabs with the version and export tools, and the chapter heading over the
// first two. The tabs, the heading, the format bar and the word footer stay
// in place; only the view's own body scrolls.
import { EditorContent } from "@tiptap/react";
import type { Chapter, Novel } from "../../store/workspace/types";
import { formatClockTime } from "../textHelpers";
import { ChapterHeading, ToolButton } from "./ChapterHeading";
import { lockTexts } from "./chapterOps";
import { OutlineView } from "./OutlineView";
import { IntelligencePanel, type IntelligencePanelProps } from "./panels/IntelligencePanel";
import { TabBar } from "./TabBar";
import { grouped } from "./numbers";
import type { ChapterActions } from "./useChapterActions";
import { useSaveLabel, type TextStatus } from "./textStatus";
import { TextCount } from "./TextCount";
import type { ChapterText } from "./useChapterText";
import type { EditorTab } from "./workbenchProps";

const editorTabs: ReadonlyArray<readonly [EditorTab, string]> = [
  ["outline", "章纲"],
  ["content", "正文"],
  ["intel", "情报"],
];

export interface EditorColumnProps {
  novel: Novel;
  chapter: Chapter;
  tab: EditorTab;
  setTab: (tab: EditorTab) => void;
  text: ChapterText;
  actions: ChapterActions;
  updateChapter: (patch: Partial<Chapter>) => boolean;
  openPlotLines: () => void;
  /** Both show the text: they take the editor's held text in first. */
  openContext: () => void;
  openVersions: () => void;
  /** The 情报 view's commands. */
  intelligence: Omit<IntelligencePanelProps, "chapter">;
}

function SaveLabel({ status }: { status: TextStatus }) {
  return <span className="save-label">{useSaveLabel(status)}</span>;
}

export function EditorColumn(props: EditorColumnProps) {
  const { novel, chapter, tab, text, actions } = props;
  const { editor, textLocked } = text;
  return (
    <main className={`editor-panel${chapter.locked ? " chapter-locked" : ""}`}>
      <div className="editor-header">
        <TabBar className="editor-tabs" tabs={editorTabs} active={tab} onSelect={props.setTab} />
        <div className="editor-header-tools">
          <ToolButton title="版本历史" symbol="⟲" onClick={props.openVersions} />
          <ToolButton title="导出" symbol="⇩" onClick={actions.exportChapter} />
        </div>
      </div>

      {tab !== "intel" && (
        <ChapterHeading
          chapter={chapter}
          count={<TextCount status={text.status} />}
          onTitle={(title) => props.updateChapter({ title })}
          onMove={actions.move}
          onUndo={() => textLocked() || editor?.commands.undo()}
          onRedo={() => textLocked() || editor?.commands.redo()}
          onContext={props.openContext}
        />
      )}

      {tab === "outline" && (
        <div className="editor-scroll">
          <OutlineView
            novel={novel}
            chapter={chapter}
            updateChapter={props.updateChapter}
            openPlotLines={props.openPlotLines}
          />
        </div>
      )}

      <div className="content-view" hidden={tab !== "content"}>
        <div className="format-bar">
          <button
            type="button"
            className="icon-button"
            title="加粗"
            onClick={() => textLocked() || editor?.chain().focus().toggleBold().run()}
          >
            B
          </button>
          <button
            type="button"
            className="icon-button"
            title="斜体"
            onClick={() => textLocked() || editor?.chain().focus().toggleItalic().run()}
          >
            I
          </button>
          <button
            type="button"
            className="secondary-button"
            title="按小说规范分段、首行缩进并统一段距"
            onClick={actions.oneClickLayout}
          >
            一键排版
          </button>
          <span className="format-separator" />
          {chapter.locked && <small className="format-lock">{lockTexts.textNote}</small>}
          <small className="format-outline">{chapter.outline || "尚未填写章纲"}</small>
        </div>
        <div className="editor-scroll">
          <div className="editor-column">
            <EditorContent editor={editor} className="chapter-editor" />
          </div>
        </div>
        <footer className="word-footer">
          <span>最后编辑 {formatClockTime(chapter.updatedAt)}</span>
          <SaveLabel status={text.status} />
          <span className="word-count">
            <TextCount status={text.status} /> / {grouped(chapter.targetWords)} 字
          </span>
        </footer>
      </div>

      {tab === "intel" && (
        <div className="editor-scroll">
          <IntelligencePanel chapter={chapter} {...props.intelligence} />
        </div>
      )}
    </main>
  );
}
