import type { Chapter, RelationshipChange } from "../../store/workspace/types";
import { chapterById } from "../common/chapterChoices";
import { formatDateTime } from "../textHelpers";
import { relationTexts } from "./texts";

/** The changes of one relationship, newest first. */
export function RelationHistory({
  history,
  chapters,
}: {
  history: readonly RelationshipChange[];
  chapters: readonly Chapter[];
}) {
  if (history.length === 0) return <p className="muted-line">{relationTexts.noHistory}</p>;
  return (
    <ul className="relation-history">
      {history.map((change) => {
        const chapter = change.chapterId ? chapterById(chapters, change.chapterId) : null;
        return (
          <li key={change.id}>
            <b>
              {change.closenessBefore} → {change.closenessAfter}
            </b>
            <p>{change.text}</p>
            <span className="muted-line">
              {formatDateTime(change.createdAt)}
              {change.chapterId ? ` · 第${chapter ? chapter.number : "-"}章` : ""}
            </span>
          </li>
        );
      })}
    </ul>
  );
}
