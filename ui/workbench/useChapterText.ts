// The chapter text in the rich-text editor: the editor itself, the save label
// and the count under it, and the ways the workbench reads and replaces the
// text. While the author types, the text stays in the editor (a key press
// re-renders nothing but the editor) and is held: the root's save takes it in
// once the author pauses, and anything that reads the chapter or the
// workspace, or stores it, takes it in first (see useWorkbenchCore and
// ui/root/liveEdits). A locked chapter's editor shows only what is stored.
import { useEffect, useMemo, useRef, useState, type MutableRefObject } from "react";
import { useEditor } from "@tiptap/react";
import type { Editor } from "@tiptap/core";
import type { Node as ProseMirrorNode } from "@tiptap/pm/model";
import type { Chapter } from "../../store/workspace/types";
import type { WorkbenchEditor } from "../../engine/workbench";
import { holdLiveEdits, noteLiveEdit } from "../root/liveEdits";
import { saveDelayMs } from "../root/saver";
import { chapterEditorExtensions } from "./editorKit";
import { serializeDocumentHtml, serializeEditorHtml } from "./editorHtml";
import { editorAdapter } from "./editorAdapter";
import { lockedMessage, lockRefuses } from "./chapterOps";
import { savedLabel, savingLabel, TextStatus } from "./textStatus";
import type { WorkbenchCore } from "./useWorkbenchCore";

const savedLabelDelayMs = 450;

export interface ChapterText {
  editor: Editor | null;
  editorRef: MutableRefObject<Editor | null>;
  /** The editor as the writing engine uses it. */
  adapter: WorkbenchEditor;
  /** The text as last handed over or put in, and the save label. */
  status: TextStatus;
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
  const [status] = useState(() => new TextStatus(chapter.content));
  // An outcome shown in the label (a restored version, a new version) stays
  // until the next change: a "已保存" due from before it is not shown.
  const outcomes = useRef(0);
  // The editor's document as of its last change, readable after the editor
  // is destroyed; and whether the root has yet to get it.
  const shownDoc = useRef<ProseMirrorNode | null>(null);
  const held = useRef(false);
  const ownPause = useRef<ReturnType<typeof setTimeout> | null>(null);

  const setSaveLabel = (label: string) => {
    outcomes.current += 1;
    status.setLabel(label);
  };

  const markSaving = () => {
    status.setLabel(savingLabel);
    const seen = outcomes.current;
    setTimeout(() => {
      if (mounted.current && outcomes.current === seen) status.setLabel(savedLabel);
    }, savedLabelDelayMs);
  };

  const stopOwnPause = () => {
    if (ownPause.current !== null) clearTimeout(ownPause.current);
    ownPause.current = null;
  };

  // The last document written out as HTML: the save after a pause reads the
  // held text, and the hand-over a frame later reads the same document again.
  const serialised = useRef<{ doc: ProseMirrorNode; html: string } | null>(null);
  const htmlOf = (doc: ProseMirrorNode): string => {
    if (serialised.current?.doc !== doc) {
      serialised.current = { doc, html: serializeDocumentHtml(doc) };
    }
    return serialised.current.html;
  };

  core.heldText.current = {
    isHeld: () => held.current,
    peek: () => (held.current && shownDoc.current ? htmlOf(shownDoc.current) : null),
    take: () => {
      const doc = shownDoc.current;
      if (!held.current || !doc) return null;
      held.current = false;
      stopOwnPause();
      const html = htmlOf(doc);
      status.setHtml(html);
      markSaving();
      return html;
    },
    lent: (html) => status.setHtml(html),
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
          status.setHtml(html);
          markSaving();
        },
      ),
    // markSaving reads only refs and the status.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [],
  );

  /** The lock as the root holds it, read on every key without taking the text in. */
  const lockedNow = () => lockRefuses(core.latest.current.chapter, ["content"]);

  const textLocked = (): boolean => {
    if (!lockedNow()) return false;
    show(lockedMessage);
    return true;
  };

  const onEditorChange = () => {
    if (textLocked()) {
      // A change that reached the editor anyway is taken back: the editor
      // shows only what is stored, and nothing is being saved.
      const shown = editorRef.current;
      if (shown && !shown.isDestroyed) {
        shown.commands.setContent(storedChapter().content, { emitUpdate: false });
        status.setHtml(serializeEditorHtml(shown));
      }
      return;
    }
    if (!held.current) {
      held.current = true;
      status.setLabel(savingLabel);
    }
    // The root's save takes the text in after its pause; without one (saving
    // is off), the editor hands it over after the same pause.
    stopOwnPause();
    if (!noteLiveEdit()) ownPause.current = setTimeout(() => core.handOver(true), saveDelayMs);
  };
  const onEditorChangeRef = useRef(onEditorChange);
  onEditorChangeRef.current = onEditorChange;

  // The text goes to the root before the workbench closes (another chapter,
  // section or novel); the root's reads take it in while it is open.
  useEffect(() => {
    const release = holdLiveEdits({
      handOver: () => core.handOver(),
      withHeldText: (workspace) => core.withHeldText(workspace),
    });
    return () => {
      release();
      // Rendering at once is not possible while the workbench is taken down.
      core.handOver(true);
      stopOwnPause();
    };
    // One registration per workbench instance; the core reads through refs.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  // Options that stay the same object from render to render, so the editor
  // is not reconfigured on every key.
  const [extensions] = useState(() => chapterEditorExtensions(show));
  const [initialContent] = useState(chapter.content);
  const editor = useEditor({
    extensions,
    // Its rules are in the workbench's style sheet.
    injectCSS: false,
    content: initialContent,
    editable: !chapter.locked,
    onCreate: ({ editor: created }) => {
      shownDoc.current = created.state.doc;
    },
    onTransaction: ({ editor: changed }) => {
      if (!changed.isDestroyed) shownDoc.current = changed.state.doc;
    },
    onUpdate: () => onEditorChangeRef.current(),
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
    status.setHtml(shown);
    if (!adapter.isAvailable()) markSaving();
    return updateChapter({ ...extra, content: shown });
  };

  return {
    editor,
    editorRef,
    adapter,
    status,
    setSaveLabel,
    currentEditorHtml,
    textLocked,
    writeEditorText,
  };
}
