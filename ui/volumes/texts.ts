// What the volumes page says to the author.
import { grouped } from "../workbench/numbers";
import { isolated } from "../../store/isolated";

export const volumeTexts = {
  confirmDelete: (removed: string, count: number, fallback: string) =>
    `确定删除分卷《${isolated(removed)}》吗？其中 ${count} 章将移动到《${isolated(fallback)}》。`,
  volumeSize: (chapters: number, chars: number) => `${chapters} 章 · ${grouped(chars)} 字`,
  noChapters: "这一卷还没有章节，可在章节章纲页选择所属分卷。",
  outlinePlaceholder: "这一卷的目标、主要冲突、高潮与卷末状态……",
};
