// The records the timeline page creates.
import type { TimelineEvent } from "../../store/workspace/types";

export function newTimelineEvent(id: string): TimelineEvent {
  return {
    id,
    date: "待定时间",
    title: "新时间线事件",
    chapterId: null,
    description: "",
    characterIds: [],
    plotLineIds: [],
  };
}
