// What the character page says to the author.
import { isolated } from "../../store/isolated";

export const characterTexts = {
  confirmDelete: (name: string) => `删除人物“${isolated(name)}”并清理所有引用吗？`,
  emptyTitle: "还没有人物",
  emptyText: "点击「新建人物」添加第一位人物，他们会参与章节生成的上下文。",
  noMemories: "还没有历史记忆。",
  manualMemory: "手工记录",
  unlinkedChapter: "未关联章节",
  noIdentity: "身份待定",
  noStatus: "暂无当前状态",
  mustAppearNext: " · 下章必现",
};
