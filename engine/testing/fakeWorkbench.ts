// A small chapter workbench for the runner's tests: the workspace held in
// memory and changed through the same pure operations the root uses, an
// editor that addresses its HTML by character offsets, and the message line
// and views recorded.
import type { Chapter, GenerationTask, Id, Novel, Workspace } from "../../store/workspace/types";
import {
  addTaskToList,
  patchTaskList,
  tasksAwaitingAuthor,
  type PendingPreviewState,
} from "../taskQueue";
import {
  applyChapterPatch,
  type EditorSelection,
  type WorkbenchEditor,
  type WorkbenchView,
} from "../workbench";
import type { ChapterWorkbench } from "../workbench";

export class FakeEditor implements WorkbenchEditor {
  available = true;
  constructor(public html: string) {}
  isAvailable() {
    return this.available;
  }
  getHtml() {
    return this.html;
  }
  setHtml(html: string) {
    this.html = html;
  }
  isValidRange(from: number, to: number) {
    return from >= 0 && to > from && to <= this.html.length;
  }
  replaceRange(from: number, to: number, text: string) {
    this.html = this.html.slice(0, from) + text + this.html.slice(to);
  }
}

export class FakeWorkbench implements ChapterWorkbench {
  pending: PendingPreviewState | null = null;
  messages: string[] = [];
  views: WorkbenchView[] = [];
  selection: EditorSelection | null = null;
  editorInstance: FakeEditor | null;
  time = "2026-02-02T02:02:02.000Z";

  constructor(
    public workspace: Workspace,
    public novelId: Id,
    public chapterId: Id,
  ) {
    this.editorInstance = new FakeEditor(this.chapter().content);
  }

  chapter(): Chapter {
    const novel = this.workspace.novels.find((item) => item.id === this.novelId) as Novel;
    return novel.chapters.find((item) => item.id === this.chapterId) as Chapter;
  }

  task(id: Id): GenerationTask | undefined {
    return this.workspace.generationTasks.find((task) => task.id === id);
  }

  get lastMessage(): string {
    return this.messages[this.messages.length - 1] ?? "";
  }

  chapterRef() {
    return { novelId: this.novelId, chapterId: this.chapterId };
  }
  getWorkspace() {
    return this.workspace;
  }
  createTask(task: GenerationTask) {
    this.workspace = {
      ...this.workspace,
      generationTasks: addTaskToList(
        this.workspace.generationTasks,
        task,
        tasksAwaitingAuthor(this.workspace, this.pending),
      ),
    };
  }
  updateTask(id: Id, patch: Partial<GenerationTask>) {
    this.workspace = {
      ...this.workspace,
      generationTasks: patchTaskList(this.workspace.generationTasks, id, patch, this.time),
    };
  }
  updateChapter(novelId: Id, chapterId: Id, patch: Partial<Chapter>) {
    this.workspace = {
      ...this.workspace,
      novels: this.workspace.novels.map((novel) =>
        novel.id === novelId ? applyChapterPatch(novel, chapterId, patch, this.time) : novel,
      ),
    };
  }
  replaceNovel(next: Novel) {
    this.workspace = {
      ...this.workspace,
      novels: this.workspace.novels.map((novel) => (novel.id === next.id ? next : novel)),
    };
  }
  currentEditorHtml() {
    return this.editorInstance ? this.editorInstance.html : this.chapter().content;
  }
  currentSelection() {
    return this.selection;
  }
  editor() {
    return this.editorInstance;
  }
  getPendingPreview() {
    return this.pending;
  }
  setPendingPreview(state: PendingPreviewState | null) {
    this.pending = state;
  }
  showMessage(text: string) {
    this.messages.push(text);
  }
  showView(view: WorkbenchView) {
    this.views.push(view);
  }
}
