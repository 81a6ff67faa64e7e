// The middle column: the 章纲, 正文 and 情报 views of the chapter, with the
// heading over the first two.
import { EditorContent } from "@tiptap/react";
import type { Chapter, Novel } from "../../store/workspace/types";
import { countTextChars, formatClockTime } from "../textHelpers";
import { ChapterHeading } from "./ChapterHeading";
import { OutlineView } from "./OutlineView";
import { IntelligencePanel, type IntelligencePanelProps } from "./panels/IntelligencePanel";
import { TabBar } from "./TabBar";
import { grouped } from "./numbers";
import type { ChapterActions } from "./useChapterActions";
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
  openContext: () => void;
  openVersions: () => void;
  /** The 情报 view's commands. */
  intelligence: Omit<IntelligencePanelProps, "chapter">;
}

export function EditorColumn(props: EditorColumnProps) {
  const { novel, chapter, tab, text, actions } = props;
  const { editor, textLocked } = text;
  const editorCount = countTextChars(text.editorHtml);
  return (
    <main className="editor-panel">
      <TabBar className="editor-tabs" tabs={editorTabs} active={tab} onSelect={props.setTab} />

      {tab !== "intel" && (
        <ChapterHeading
          chapter={chapter}
          count={editorCount}
          onTitle={(title) => props.updateChapter({ title })}
          onMove={actions.move}
          onUndo={() => textLocked() || editor?.commands.undo()}
          onRedo={() => textLocked() || editor?.commands.redo()}
          onContext={props.openContext}
          onVersions={props.openVersions}
          onExport={actions.exportChapter}
        />
      )}

      {tab === "outline" && (
        <OutlineView
          novel={novel}
          chapter={chapter}
          updateChapter={props.updateChapter}
          openPlotLines={props.openPlotLines}
        />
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
          <small className="format-outline">{chapter.outline || "尚未填写章纲"}</small>
        </div>
        <div className="editor-column">
          <EditorContent editor={editor} className="chapter-editor" />
        </div>
        <footer className="word-footer">
          <span>最后编辑 {formatClockTime(chapter.updatedAt)}</span>
          <span className="save-label">{text.saveLabel}</span>
          <span className="word-count">
            {grouped(editorCount)} / {grouped(chapter.targetWords)} 字
          </span>
        </footer>
      </div>

      {tab === "intel" && <IntelligencePanel chapter={chapter} {...props.intelligence} />}
    </main>
  );
}
