// The create dialog's rules for the new novel.
import type { Novel, Workspace } from "../../store/workspace/types";

export const minTargetWords = 30000;
export const maxTargetWords = 5000000;
export const defaultTargetWords = 1000000;

export interface CreateFields {
  title: string;
  genre: string;
  idea: string;
  targetWords: string;
}

export const missingIdeaMessage = "请先写下题材、主角、核心冲突或你已有的故事想法。";

/** The entered target, clamped to 30,000..5,000,000; 0 or not a number gives 1,000,000. */
export function clampTargetWords(entered: string): number {
  const value = Number(entered.trim() === "" ? NaN : entered);
  const words = !Number.isFinite(value) || value === 0 ? defaultTargetWords : value;
  return Math.min(maxTargetWords, Math.max(minTargetWords, words));
}

/** The fresh workspace with the new novel appended and opened, onboarding done. */
export function withCreatedNovel(
  fresh: Workspace,
  fields: CreateFields,
  createNovel: (title: string) => Novel,
  now: string,
): Workspace {
  const title = fields.title.trim();
  const base = createNovel(title || "未命名作品");
  const novel: Novel = {
    ...base,
    title: title || base.title,
    genre: fields.genre.trim(),
    premise: fields.idea.trim(),
    targetWords: clampTargetWords(fields.targetWords),
    updatedAt: now,
  };
  return {
    ...fresh,
    novels: [...fresh.novels, novel],
    activeNovelId: novel.id,
    activeChapterId: novel.chapters[0]?.id ?? null,
    preferences: { ...fresh.preferences, onboardingComplete: true },
  };
}
