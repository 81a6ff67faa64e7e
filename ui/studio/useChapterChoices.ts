// The console's chapter choices that outlive a tab: the editing tab's chapter
// (dependencies and annotations) with the annotation draft, and the scene
// editor (scene cards and read-aloud). A chosen chapter that disappears gives
// way to the first chapter and clears what was drafted for it.
import { useEffect } from "react";
import { sceneEditorState, type SceneEditorState } from "../../store/workspace/sceneCards";
import type { Chapter, Id } from "../../store/workspace/types";
import { useStudioMemory } from "./studioMemory";

export interface AnnotationDraft {
  text: string;
  quote: string;
}

const emptyAnnotation: AnnotationDraft = { text: "", quote: "" };

export function useEditingChapter(chapters: readonly Chapter[]) {
  const [chapterId, setChapterId] = useStudioMemory<Id>("editing.chapter", chapters[0]?.id ?? "");
  const [draft, setDraft] = useStudioMemory<AnnotationDraft>("editing.annotation", emptyAnnotation);
  return { chapterId, setChapterId, draft, setDraft };
}

export function useSceneEditor(chapters: readonly Chapter[]) {
  const [editor, setEditor] = useStudioMemory<SceneEditorState>(
    "quality.scenes",
    sceneEditorState(chapters[0]?.id ?? ""),
  );
  return { editor, setEditor, reset: (chapterId: Id) => setEditor(sceneEditorState(chapterId)) };
}

/** Used by the console: keeps both choices on existing chapters and exposes the focus moves. */
export function useChapterChoices(chapters: readonly Chapter[]) {
  const editing = useEditingChapter(chapters);
  const scenes = useSceneEditor(chapters);
  const first = chapters[0]?.id ?? "";
  useEffect(() => {
    const exists = (id: Id) => chapters.some((chapter) => chapter.id === id);
    if (!exists(editing.chapterId) && editing.chapterId !== first) {
      editing.setChapterId(first);
      editing.setDraft(emptyAnnotation);
    }
    if (!exists(scenes.editor.sceneChapterId) && scenes.editor.sceneChapterId !== first)
      scenes.reset(first);
  });
  return { setEditingChapter: editing.setChapterId, resetScenes: scenes.reset };
}
