import type { Chapter, RelationshipChange } from "../../store/workspace/types";
import { chapterById } from "../common/chapterChoices";
import { WindowedList } from "../common/WindowedList";
import { formatDateTime } from "../textHelpers";
import { relationTexts } from "./texts";

/**
 * The changes of one relationship, newest first. Only those in view are
 * rendered: a sync of every chapter where the pair meets adds one.
 */
export function RelationHistory({
  history,
  chapters,
}: {
  history: readonly RelationshipChange[];
  chapters: readonly Chapter[];
}) {
  if (history.length === 0) return <p className="muted-line">{relationTexts.noHistory}</p>;
  return (
    <WindowedList
      as="ul"
      className="relation-history"
      items={history}
      itemKey={(change) => change.id}
      estimatedHeight={84}
      gap={10}
      renderItem={(change) => {
        const chapter = change.chapterId ? chapterById(chapters, change.chapterId) : null;
        return (
          <>
            <b>
              {change.closenessBefore} → {change.closenessAfter}
            </b>
            <p>{change.text}</p>
            <span className="muted-line">
              {formatDateTime(change.createdAt)}
              {change.chapterId ? ` · 第${chapter ? chapter.number : "-"}章` : ""}
            </span>
          </>
        );
      }}
    />
  );
}
