import { Plus, Trash2 } from "lucide-react";
import { nowIso } from "../../store/clock";
import { newId } from "../../store/workspace/constants";
import { patchRecord } from "../../store/workspace/storyRecords";
import type { Chapter, CharacterMemory } from "../../store/workspace/types";
import { ChapterPicker } from "../common/ChapterPicker";
import { chapterById } from "../common/chapterChoices";
import { WindowedList } from "../common/WindowedList";
import { formatDateTime } from "../textHelpers";
import { newMemory } from "./newRecords";
import { characterTexts } from "./texts";

function memoryOrigin(memory: CharacterMemory, chapters: readonly Chapter[]): string {
  if (!memory.chapterId) return characterTexts.manualMemory;
  const chapter = chapterById(chapters, memory.chapterId);
  return `第${chapter ? chapter.number : "-"}章`;
}

/**
 * The memories of one character, newest first, each edited in place. Only those
 * in view are rendered: syncs give a lead character a memory for nearly every
 * chapter.
 */
export function MemoryHistory({
  name,
  memories,
  chapters,
  onChange,
}: {
  name: string;
  memories: CharacterMemory[];
  chapters: readonly Chapter[];
  onChange: (memories: CharacterMemory[]) => void;
}) {
  return (
    <section className="detail-section">
      <div className="detail-section-head">
        <h3>人物记忆历史</h3>
        <button
          type="button"
          className="secondary-button small"
          onClick={() => onChange([newMemory(newId(), nowIso()), ...memories])}
        >
          <Plus size={14} /> 添加
        </button>
      </div>
      {memories.length === 0 ? (
        <p className="muted-line">{characterTexts.noMemories}</p>
      ) : (
        <WindowedList
          as="ul"
          className="memory-list"
          items={memories}
          itemKey={(memory) => memory.id}
          estimatedHeight={132}
          gap={12}
          renderItem={(memory) => (
            <>
              <textarea
                aria-label={`${name}记忆`}
                value={memory.text}
                onChange={(event) =>
                  onChange(patchRecord(memories, memory.id, { text: event.target.value }))
                }
              />
              <div className="memory-meta">
                <ChapterPicker
                  ariaLabel={`${name}记忆关联章节`}
                  chapters={chapters}
                  value={memory.chapterId ?? ""}
                  noneLabel={characterTexts.unlinkedChapter}
                  onChange={(chapterId) =>
                    onChange(patchRecord(memories, memory.id, { chapterId: chapterId || null }))
                  }
                />
                <span className="muted-line">
                  {memoryOrigin(memory, chapters)} · {formatDateTime(memory.createdAt)}
                </span>
                <button
                  type="button"
                  className="icon-button small"
                  aria-label="删除记忆"
                  title="删除记忆"
                  onClick={() => onChange(memories.filter((item) => item.id !== memory.id))}
                >
                  <Trash2 size={15} />
                </button>
              </div>
            </>
          )}
        />
      )}
    </section>
  );
}
