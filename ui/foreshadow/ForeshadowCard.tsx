import type { Chapter, Foreshadow } from "../../store/workspace/types";
import { chapterById } from "../common/chapterChoices";
import { foreshadowTexts } from "./texts";

/** One foreshadow in the list with its status badge. */
export function ForeshadowCard({
  foreshadow,
  chapters,
  active,
  onSelect,
}: {
  foreshadow: Foreshadow;
  chapters: readonly Chapter[];
  active: boolean;
  onSelect: () => void;
}) {
  const introduced = chapterById(chapters, foreshadow.introducedChapterId);
  return (
    <button
      type="button"
      className={active ? "record-card foreshadow-card active" : "record-card foreshadow-card"}
      onClick={onSelect}
    >
      <span className="foreshadow-card-text">
        <span className={`memory-status status-${foreshadow.status}`}>{foreshadow.status}</span>
        <strong>{foreshadow.title}</strong>
        <span className="muted-line clamp-2">
          {foreshadow.description || foreshadowTexts.noDescription}
        </span>
        <span className="muted-line">{foreshadowTexts.introducedIn(introduced?.title)}</span>
      </span>
    </button>
  );
}
