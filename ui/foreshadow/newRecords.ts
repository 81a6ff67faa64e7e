// The records the foreshadow page creates.
import type { Foreshadow } from "../../store/workspace/types";

export function newForeshadow(id: string): Foreshadow {
  return {
    id,
    title: "新伏笔",
    status: "待推进",
    description: "",
    introducedChapterId: null,
    latestChapterId: null,
    plannedResolution: "",
  };
}
