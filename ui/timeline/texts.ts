// What the timeline page says to the author.
import { isolated } from "../../store/isolated";

export const timelineTexts = {
  confirmDelete: (title: string) => `删除时间线事件“${isolated(title)}”吗？`,
  noDescription: "暂无事件说明",
  backgroundEvent: "全书背景事件",
  linkedChapter: (number: number | "-") => `关联第 ${number} 章`,
  emptyTitle: "还没有时间线事件",
  emptyText: "点击「新建事件」按故事发生的顺序记录关键事件。",
};
