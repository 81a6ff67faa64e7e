// The bookshelf of all novels ("作品库").
import { memo, useMemo, useRef, type ChangeEvent } from "react";
import {
  Archive,
  ArchiveRestore,
  Copy,
  Download,
  FileUp,
  Plus,
  Search,
  Settings,
  Trash2,
  Upload,
} from "lucide-react";
import type { NovelCard } from "../../store/persistence/shelf";
import type { Id, Novel, Workspace } from "../../store/workspace/types";
import { novelProgress } from "../root/operations";
import { errorText } from "../../store/errorText";
import { formatDate } from "../textHelpers";
import { BackupPictureTooLargeError } from "../../backup/restoredBackup";
import { onFirstClick, onOpeningClick } from "../common/firstClick";
import { readFileTextParts } from "./fileText";
import { backupTooLargeMessage, maxBackupFileBytes } from "./restore";

export interface LibraryPageProps {
  novels: NovelCard[];
  /**
   * The library shown from its shelf while the whole document is still being
   * read: a novel opens once it is read, and nothing can change it before.
   */
  reading?: boolean;
  /**
   * The stored library could not be read: the empty shelf shown in its place
   * is not the author's workspace, and is not offered as its backup.
   */
  unread?: boolean;
  /** The novel that opens once the document is read. */
  opening?: Id | null;
  search: string;
  onSearch: (text: string) => void;
  onOpen: (id: Id) => void;
  onSettings: () => void;
  onAdd: () => void;
  onBackup: () => void;
  onRestore: (workspace: Workspace, fileName: string) => void;
  onImport: (novel: Novel) => void;
  onDuplicate: (id: Id) => void;
  onArchive: (id: string) => void;
  onDelete: (id: string) => void;
  parseBackup: (text: string[]) => Promise<Workspace>;
  importFile: (file: File) => Promise<Novel>;
}

/** Takes the chosen file and clears the input, so the same file can be chosen again. */
function takeFile(event: ChangeEvent<HTMLInputElement>): File | undefined {
  const file = event.target.files?.[0];
  event.target.value = "";
  return file;
}

type CardActions = Pick<LibraryPageProps, "onOpen" | "onDuplicate" | "onArchive" | "onDelete">;

/** One novel on the shelf; re-rendered only when its card, position or state changes. */
const BookCard = memo(function BookCard(props: {
  novel: NovelCard;
  index: number;
  actions: CardActions;
  reading: boolean;
  opening: boolean;
}) {
  const { novel, index, actions, reading, opening } = props;
  return (
    <div className={novel.archived ? "book-card-wrap archived" : "book-card-wrap"}>
      <button
        type="button"
        className="book-card"
        aria-busy={opening}
        onClick={onOpeningClick(() => actions.onOpen(novel.id))}
      >
        <div className={`cover cover-${index % 4}`}>
          {novel.coverDataUrl ? (
            <img src={novel.coverDataUrl} alt={`${novel.title}封面`} />
          ) : (
            <>
              <span className="cover-ornament">✦</span>
              <strong className="cover-title">{novel.title}</strong>
              <span className="cover-genre">{novel.genre}</span>
            </>
          )}
        </div>
        <div className="book-info">
          <h3 title={novel.title}>{novel.title}</h3>
          <p className="book-premise">{novel.premise || "在这里写下这个故事的核心创意。"}</p>
          <div className="book-progress">
            <span style={{ width: `${novelProgress(novel)}%` }} />
          </div>
          <div className="book-meta">
            <span>{opening ? "正在打开…" : `${novel.chapterCount} 章`}</span>
            <span>更新于{formatDate(novel.updatedAt)}</span>
          </div>
        </div>
      </button>
      <div className="book-actions">
        {/* The second click of a double click would copy the novel again, or take its archiving back. */}
        <button
          type="button"
          disabled={reading}
          onClick={onFirstClick(() => actions.onDuplicate(novel.id))}
        >
          <Copy size={13} />
          复制
        </button>
        <button
          type="button"
          disabled={reading}
          onClick={onFirstClick(() => actions.onArchive(novel.id))}
        >
          {novel.archived ? <ArchiveRestore size={13} /> : <Archive size={13} />}
          {novel.archived ? "取消归档" : "归档"}
        </button>
        <button
          type="button"
          className="danger-text"
          disabled={reading}
          onClick={() => actions.onDelete(novel.id)}
        >
          <Trash2 size={13} />
          删除
        </button>
      </div>
    </div>
  );
});

export function LibraryBrand() {
  return (
    <div className="brand">
      <span className="brand-mark">墨</span>
      <div>
        <strong>墨甸</strong>
        <span>AI 小说创作工作台</span>
      </div>
    </div>
  );
}

export function LibraryHeading() {
  return (
    <div>
      <span className="eyebrow">我的创作空间</span>
      <h1>作品库</h1>
      <p>每一个故事，都从这里开始生长。</p>
    </div>
  );
}

export function LibraryPage(props: LibraryPageProps) {
  const { novels, search, onSearch } = props;
  const reading = props.reading === true;
  // The cards call the latest handlers through one stable object, so a search
  // keystroke re-renders only the cards whose novel or position changed.
  const latest = useRef(props);
  latest.current = props;
  const actions = useMemo<CardActions>(
    () => ({
      onOpen: (id) => latest.current.onOpen(id),
      onDuplicate: (id) => latest.current.onDuplicate(id),
      onArchive: (id) => latest.current.onArchive(id),
      onDelete: (id) => latest.current.onDelete(id),
    }),
    [],
  );

  const importChosen = async (event: ChangeEvent<HTMLInputElement>) => {
    const file = takeFile(event);
    if (!file) return;
    try {
      props.onImport(await props.importFile(file));
    } catch (error) {
      window.alert(`导入失败：${errorText(error)}`);
    }
  };

  const restoreChosen = async (event: ChangeEvent<HTMLInputElement>) => {
    const file = takeFile(event);
    if (!file) return;
    if (file.size > maxBackupFileBytes) {
      window.alert(backupTooLargeMessage);
      return;
    }
    let next: Workspace;
    try {
      next = await props.parseBackup(await readFileTextParts(file));
    } catch (error) {
      window.alert(
        error instanceof BackupPictureTooLargeError
          ? error.message
          : "备份文件无法读取或格式不正确。",
      );
      return;
    }
    props.onRestore(next, file.name);
  };

  return (
    <div className="library-page" aria-busy={reading}>
      <div className="library-inner">
        <header className="library-header">
          <LibraryBrand />
          <button
            type="button"
            className="icon-button"
            aria-label="设置"
            title="设置"
            disabled={reading}
            onClick={props.onSettings}
          >
            <Settings size={18} />
          </button>
        </header>

        <section className="library-title">
          <LibraryHeading />
          <button type="button" className="primary-button" disabled={reading} onClick={props.onAdd}>
            <Plus size={17} />
            创建新作品
          </button>
        </section>

        <div className="library-tools">
          <label className="library-search">
            <Search size={16} />
            <input
              value={search}
              placeholder="搜索作品、作者或题材"
              onChange={(event) => onSearch(event.target.value)}
            />
          </label>
          <label className="secondary-button file-button">
            <FileUp size={16} />
            导入作品
            <input
              type="file"
              accept=".txt,.md,.docx,.epub,.zip,text/plain,text/markdown,application/zip"
              disabled={reading}
              onChange={(event) => void importChosen(event)}
            />
          </label>
          <button
            type="button"
            className="secondary-button"
            disabled={reading || props.unread === true}
            title={props.unread ? "作品库没有读取成功，暂时无法备份。" : undefined}
            onClick={props.onBackup}
          >
            <Download size={16} />
            备份工作区
          </button>
          <label className="secondary-button file-button">
            <Upload size={16} />
            恢复备份
            <input
              type="file"
              accept="application/json,.json"
              disabled={reading}
              onChange={(event) => void restoreChosen(event)}
            />
          </label>
          <span className="library-count">{novels.length} 部作品</span>
          {reading && (
            <span className="library-reading" role="status">
              正在读取作品内容…
            </span>
          )}
        </div>

        <div className="book-grid">
          {novels.map((novel, index) => (
            <BookCard
              key={novel.id}
              novel={novel}
              index={index}
              actions={actions}
              reading={reading}
              opening={props.opening === novel.id}
            />
          ))}
          <button
            type="button"
            className="book-card new-book-card"
            disabled={reading}
            onClick={props.onAdd}
          >
            <Plus size={30} />
            <strong>开始一个新故事</strong>
            <span>创建作品设定与大纲</span>
          </button>
        </div>
      </div>
    </div>
  );
}
