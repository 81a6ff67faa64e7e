// What the foreshadow page says to the author.
import { isolated } from "../../store/isolated";

export const foreshadowTexts = {
  confirmDelete: (title: string) => `删除伏笔“${isolated(title)}”并清理章节引用吗？`,
  noDescription: "暂无说明",
  introducedIn: (title: string | undefined) => `首次出现：${title ?? "未设置"}`,
  unlinkedChapter: "未关联章节",
  emptyTitle: "还没有伏笔",
  emptyText: "点击「新建伏笔」记录埋下的线索，并跟踪它的推进与回收。",
  emptyFilter: "当前筛选下没有伏笔。",
  mergesWith: (title: string) => `与伏笔“${title}”视为同一伏笔，重新打开作品时两条会合并为一条。`,
};
