// What the relationship page says to the author.
import { isolated } from "../../store/isolated";

export const relationTexts = {
  unknownCharacter: "未知人物",
  noFreePair: "没有可新增的同方向人物关系。",
  confirmDelete: (source: string, target: string) =>
    `删除“${isolated(source)} × ${isolated(target)}”关系吗？`,
  samePerson: "人物关系的双方不能是同一人物。",
  duplicate: "相同方向的人物关系已存在。",
  emptyTitle: "还没有人物关系",
  emptyText: "至少创建两个人物后，可以在这里记录他们的关系变化。",
  /** The same empty list once there are people enough to relate. */
  emptyTextWithCast: (count: number) =>
    `已有 ${count} 个人物。点击“新建关系”记录他们之间的关系，亲密程度的变化会记在每条关系下。`,
  noHistory: "AI 同步或手工记录后，关系变化会显示在这里。",
  sliderChange: (label: string) => `手工调整关系：${label}`,
  manualChange: (label: string) => `手工更新关系：${label}`,
};
