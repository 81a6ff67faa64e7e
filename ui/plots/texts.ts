// What the plot line page says to the author.
import { isolated } from "../../store/isolated";

export const plotTexts = {
  confirmDelete: (name: string) => `删除剧情线“${isolated(name)}”并清理章节与时间线引用吗？`,
  noSummary: "暂无剧情摘要",
  nextEvent: (event: string) => `下一事件：${event || "待规划"}`,
  emptyTitle: "还没有剧情线",
  emptyText: "点击「新建剧情线」规划主线、支线、感情线或势力线。",
};
