// The chapter text in the rich-text editor: the editor itself, the save label
// under it, and the ways the workbench reads and replaces the text. Every
// change of the editor's text is stored through the chapter patch; a locked
// chapter's editor shows only what is stored.
import { useEffect, useMemo, useRef, useState, type MutableRefObject } from "react";
import { useEditor } from "@tiptap/react";
import type { Editor } from "@tiptap/core";
import type { Chapter } from "../../store/workspace/types";
import type { WorkbenchEditor } from "../../engine/workbench";
import { chapterEditorExtensions } from "./editorKit";
import { serializeEditorHtml } from "./editorHtml";
import { editorAdapter } from "./editorAdapter";
import { lockedMessage, lockRefuses } from "./chapterOps";
import type { WorkbenchCore } from "./useWorkbenchCore";

const savedLabelDelayMs = 450;

export interface ChapterText {
  editor: Editor | null;
  editorRef: MutableRefObject<Editor | null>;
  /** The editor as the writing engine uses it. */
  adapter: WorkbenchEditor;
  /** The editor's HTML as last rendered; the counts and the compare window read it. */
  editorHtml: string;
  saveLabel: string;
  setSaveLabel: (label: string) => void;
  /** The editor's HTML now; the stored text when no editor is open. */
  currentEditorHtml: () => string;
  /**
   * True (with the lock message) when the chapter is locked. Editor commands
   * change the document even while the editor is read-only, so the format,
   * undo and redo buttons ask first and leave the editor untouched.
   */
  textLocked: () => boolean;
  /**
   * Replaces the editor's text and stores it with the extra fields. Refused
   * before the editor is touched when the lock would refuse the write, so the
   * editor never shows a text that was not stored.
   */
  writeEditorText: (html: string, extra?: Partial<Chapter>) => boolean;
}

export function useChapterText(core: WorkbenchCore, chapter: Chapter): ChapterText {
  const { mounted, show, storedChapter, updateChapter } = core;
  const editorRef = useRef<Editor | null>(null);
  const [saveLabel, setLabel] = useState("已保存");
  const [editorHtml, setEditorHtml] = useState(chapter.content);
  // An outcome shown in the label (a restored version, a new version) stays
  // until the next change: a "已保存" due from before it is not shown.
  const outcomes = useRef(0);

  const setSaveLabel = (label: string) => {
    outcomes.current += 1;
    setLabel(label);
  };

  const markSaving = () => {
    setLabel("保存中…");
    const seen = outcomes.current;
    setTimeout(() => {
      if (mounted.current && outcomes.current === seen) setLabel("已保存");
    }, savedLabelDelayMs);
  };

  const currentEditorHtml = (): string => {
    const editor = editorRef.current;
    if (editor && !editor.isDestroyed) {
      try {
        return serializeEditorHtml(editor);
      } catch {
        // Falls through to the stored text.
      }
    }
    return storedChapter().content;
  };

  // Every text the engine puts into the editor is a change the author sees
  // being saved, like a typed one.
  const adapter = useMemo(
    () =>
      editorAdapter(
        () => editorRef.current,
        (html) => {
          if (!mounted.current) return;
          setEditorHtml(html);
          markSaving();
        },
      ),
    // markSaving reads only state setters and refs.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [],
  );

  const textLocked = (): boolean => {
    if (!lockRefuses(storedChapter(), ["content"])) return false;
    show(lockedMessage);
    return true;
  };

  const onEditorChange = (html: string) => {
    if (textLocked()) {
      // A change that reached the editor anyway is taken back: the editor
      // shows only what is stored, and nothing is being saved.
      const shown = editorRef.current;
      if (shown && !shown.isDestroyed) {
        shown.commands.setContent(storedChapter().content, { emitUpdate: false });
        setEditorHtml(serializeEditorHtml(shown));
      }
      return;
    }
    setEditorHtml(html);
    markSaving();
    updateChapter({ content: html });
  };
  const onEditorChangeRef = useRef(onEditorChange);
  onEditorChangeRef.current = onEditorChange;

  // Options that stay the same object from render to render, so the editor
  // is not reconfigured on every key.
  const [extensions] = useState(chapterEditorExtensions);
  const [initialContent] = useState(chapter.content);
  const editor = useEditor({
    extensions,
    content: initialContent,
    editable: !chapter.locked,
    onUpdate: ({ editor: changed }) => onEditorChangeRef.current(serializeEditorHtml(changed)),
  });
  editorRef.current = editor;

  useEffect(() => {
    if (editor && !editor.isDestroyed) editor.setEditable(!chapter.locked, false);
  }, [editor, chapter.locked]);

  const writeEditorText = (html: string, extra: Partial<Chapter> = {}): boolean => {
    if (lockRefuses(storedChapter(), ["content", ...Object.keys(extra)])) {
      show(lockedMessage);
      return false;
    }
    adapter.setHtml(html);
    // The editor may normalise the markup; what it shows is what gets stored.
    const shown = adapter.isAvailable() ? adapter.getHtml() : html;
    setEditorHtml(shown);
    if (!adapter.isAvailable()) markSaving();
    return updateChapter({ ...extra, content: shown });
  };

  return {
    editor,
    editorRef,
    adapter,
    editorHtml,
    saveLabel,
    setSaveLabel,
    currentEditorHtml,
    textLocked,
    writeEditorText,
  };
}
