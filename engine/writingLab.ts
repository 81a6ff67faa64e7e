// The studio's writing lab: a style card learnt from a sample (no model), the
// side-by-side test of several providers (all called at once), the revision
// loop (review, revised copy, second review, stored as a story branch only),
// a custom workflow saved as an agent skill, and the publication copy.
// None of them is a generation task or a preview.
import { callModel } from "../gateway/callModel";
import type {
  AgentSkill,
  Chapter,
  Id,
  Novel,
  Provider,
  StoryBranch,
  WritingStyle,
} from "../store/workspace/types";
import { agentTools } from "../store/workspace/builtinSkills";
import { htmlToLines, linesToParagraphHtml, studioTextLength } from "./studioText";
import { randomUuid } from "./ids";
import { errorText } from "../store/errorText";
import { previewErrors } from "./texts/results";

export const labLimits = {
  sampleMinimum: 200,
  shortSentence: 25,
  dialogueShare: 0.25,
  vocabulary: 12,
  testTokens: 2500,
  reviewTokens: 1800,
  revisionTokens: 5000,
  secondReviewTokens: 1600,
  publicationTokens: 2200,
} as const;

export const labTexts = {
  defaultTestTask: "根据当前作品设定，写一个约500字的高张力场景。",
  sampleTooShort: "至少粘贴 200 字样本文本。",
  styleName: (date: string) => `学习文风 ${date}`,
  styleCreated: (name: string) => `已创建文风卡“${name}”。`,
  testSystem: "你是中文长篇小说创作测试器。只输出正文。",
  testTask: (task: string) => `测试任务：${task}`,
  loopRefused: "请选择有正文且未锁定的章节，并设置当前模型。",
  loopReviewing: "第一次审稿中……",
  loopRevising: "正在根据问题生成修改副本……",
  loopSecondReview: "复审修改副本中……",
  loopDone: "修稿副本和复审报告已放入“剧情分支”，确认后再合并，不会污染原稿。",
  loopFailed: (text: string) => `修稿闭环失败：${text}`,
  reviewEmpty: "模型没有返回审稿意见",
  loopNovelGone: (title: string) => `《${title}》已被删除，修稿副本没有保存。`,
  loopChapterGone: (number: number) => `第${number}章已被删除，修稿副本没有保存。`,
  loopChapterLocked: (number: number) => `第${number}章已锁定，修稿副本没有保存。`,
  branchName: (number: number) => `第${number}章自动修稿候选`,
  skillDescription: "创作控制台创建的自定义工作流",
  skillSaved: "自定义工作流已加入 Agent 技能库，所有写入仍需确认。",
  copyDone: "作品简介、前情提要和分卷总结已生成并导出。",
  copyFailed: (text: string) => `生成出版文案失败：${text}`,
  copyEmpty: "模型没有返回出版文案",
  copyFile: (title: string) => `${title}-出版文案.md`,
} as const;

// ---------------------------------------------------------------------------
// Style learning

/** Runs of 4 to 8 Chinese characters; a longer run is cut into pieces of 8 and a rest of 4 or more. */
function vocabularyOf(sample: string): string[] {
  const pieces: string[] = [];
  for (const [run] of sample.matchAll(/[\u4e00-\u9fa5]{4,}/g)) {
    for (let at = 0; at < run.length; at += 8) {
      const piece = run.slice(at, at + 8);
      if (piece.length >= 4) pieces.push(piece);
    }
  }
  return [...new Set(pieces)].slice(0, labLimits.vocabulary);
}

/** A writing style learnt from the sample; null when the trimmed sample is shorter than 200. */
export function styleFromSample(text: string, id: Id, date: string): WritingStyle | null {
  const sample = text.trim();
  if (sample.length < labLimits.sampleMinimum) return null;
  const sentences = Math.max(1, sample.split(/[。！？!?]/).filter((piece) => piece !== "").length);
  const quotes = (sample.match(/[“”「」]/g)?.length ?? 0) / 2;
  const average = Math.round(sample.replace(/\s/g, "").length / sentences);
  return {
    id,
    name: labTexts.styleName(date),
    description: `样本平均句长约 ${average} 字，对话约 ${Math.round((quotes / sentences) * 100)}%，保持相同叙事视角、句式密度和节奏。`,
    tropes:
      average < labLimits.shortSentence
        ? "短句推进、快速切场、章末钩子"
        : "长短句交替、场景沉浸、层层铺垫",
    vocabulary: vocabularyOf(sample).join("、"),
    bannedWords: "避免复刻样本中的专名、情节与原句",
    dialogueRequirements:
      quotes > labLimits.dialogueShare * sentences
        ? "保持较高对话占比，以动作和潜台词承载信息"
        : "对话克制，重视叙述和内心层次",
    descriptionPreferences: `平均句长 ${average} 字；保持样本的感官描写密度与段落节奏。`,
  };
}

// ---------------------------------------------------------------------------
// Side-by-side test

export interface AbTestResult {
  providerId: Id;
  text: string;
  ms: number;
  error?: string;
}

/** The novel's settings and story bible as the test's context. */
export function labContext(novel: Novel): string {
  return [
    `作品：${novel.title}`,
    `题材：${novel.genre}`,
    `核心：${novel.premise}`,
    `世界观：${novel.worldview}`,
    ...(novel.canonEntries ?? []).map(
      (entry) => `[${entry.category}]${entry.title}：${entry.content}`,
    ),
  ].join("\n");
}

/**
 * Calls every chosen provider at the same time with the same task and waits
 * for all of them; one failure does not stop the others. Results keep the
 * order of `providers`.
 */
export async function runPromptAbTest(
  providers: readonly Provider[],
  novel: Novel,
  task: string,
  clock: () => number = () => performance.now(),
): Promise<AbTestResult[]> {
  const user = `${labContext(novel)}\n\n${labTexts.testTask(task)}`;
  return Promise.all(
    providers.map(async (provider) => {
      const started = clock();
      try {
        const answer = await callModel(
          provider,
          randomUuid(),
          labTexts.testSystem,
          user,
          undefined,
          Math.min(provider.maxTokens, labLimits.testTokens),
        );
        // An answer without text is that provider's failure, not a scene of 0 字.
        if (answer.content.trim() === "") throw new Error(previewErrors.emptyDraft);
        return { providerId: provider.id, text: answer.content, ms: Math.round(clock() - started) };
      } catch (error) {
        return {
          providerId: provider.id,
          text: "",
          ms: Math.round(clock() - started),
          error: errorText(error),
        };
      }
    }),
  );
}

/** "{ms} ms · {length} 字", the line above each test answer. */
export function abResultLine(result: AbTestResult): string {
  return `${result.ms} ms · ${studioTextLength(result.text)} 字`;
}

// ---------------------------------------------------------------------------
// Revision loop

/**
 * Whether the loop may run on the chapter with the provider: an unlocked
 * chapter with text to read. An emptied chapter keeps the editor's empty
 * paragraph ("<p></p>"), which holds no text for the model to revise.
 */
export function canRunRevisionLoop(
  chapter: Chapter | undefined,
  provider: Provider | undefined,
): chapter is Chapter {
  return Boolean(chapter && provider && !chapter.locked && studioTextLength(chapter.content) > 0);
}

/**
 * A review without a line of text (a thinking model cut off inside its
 * thoughts, which the short review budgets make likely) is no review: a copy
 * revised without it, or a branch whose report is blank, is no result.
 */
function requireReview(answer: string): void {
  if (answer.trim() === "") throw new Error(labTexts.reviewEmpty);
}

/** Whether the loop may go on with the chapter as it is now: there and not locked. */
const stillOpen = (chapter: Chapter | undefined): chapter is Chapter =>
  chapter !== undefined && !chapter.locked;

/**
 * Review, revised copy and second review of one chapter, one after the other.
 * Answers the new branch; the chapter itself is never changed. Throws the
 * failure of any call. Each call takes a while and costs the author: when
 * `currentChapter` finds the chapter no more (it or its novel was deleted
 * meanwhile) or finds it locked (final: only review and sync may run on it,
 * and a branch of it could not be merged), no further call is made and the
 * answer is null. The branch is
 * named by the number the chapter has when the loop ends: chapters put
 * before it or taken out meanwhile renumber it.
 */
export async function runAutoRevisionLoop(
  novel: Novel,
  chapter: Chapter,
  provider: Provider,
  progress: (message: string) => void,
  now: () => string,
  currentChapter: () => Chapter | undefined = () => chapter,
): Promise<StoryBranch | null> {
  const text = htmlToLines(chapter.content);
  progress(labTexts.loopReviewing);
  const review = await callModel(
    provider,
    randomUuid(),
    "你是严谨的中文小说编辑。",
    `审阅正文，列出最重要的连续性、节奏、人物和表达问题，并给出0-100分。\n${text}`,
    undefined,
    labLimits.reviewTokens,
  );
  requireReview(review.content);
  if (!stillOpen(currentChapter())) return null;
  progress(labTexts.loopRevising);
  const canon = (novel.canonEntries ?? [])
    .map((entry) => `${entry.title}:${entry.content}`)
    .join("；");
  const revised = await callModel(
    provider,
    randomUuid(),
    "你是专业中文小说修稿编辑。只输出修改后的完整正文，不解释。",
    [
      `作品设定：${novel.premise}`,
      `故事圣经：${canon}`,
      `初审意见：${review.content}`,
      `原正文：${text}`,
    ].join("\n"),
    undefined,
    Math.max(provider.maxTokens, labLimits.revisionTokens),
  );
  // An answer without a line of text (a thinking model cut off inside its
  // thoughts) is no revised copy: as a branch it would empty the chapter on merge.
  const content = linesToParagraphHtml(revised.content);
  if (content === "") throw new Error(previewErrors.emptyDraft);
  if (!stillOpen(currentChapter())) return null;
  progress(labTexts.loopSecondReview);
  const second = await callModel(
    provider,
    randomUuid(),
    "你是严谨的中文小说复审编辑。",
    [
      "对比原文与修改稿，给修改稿0-100分，说明改善与残留问题。",
      `原文：${text}`,
      `修改稿：${revised.content}`,
    ].join("\n"),
    undefined,
    labLimits.secondReviewTokens,
  );
  requireReview(second.content);
  const current = currentChapter();
  if (!stillOpen(current)) return null;
  const time = now();
  return {
    id: randomUuid(),
    name: labTexts.branchName(current.number),
    fromChapterId: chapter.id,
    targetChapterId: chapter.id,
    premise: `初审：${review.content}\n\n复审：${second.content}`,
    content,
    status: "试验中",
    createdAt: time,
    updatedAt: time,
  };
}

// ---------------------------------------------------------------------------
// Custom workflow and publication copy

/** The skill of a custom workflow; null when the name or the instructions are blank. */
export function workflowSkill(name: string, instructions: string, id: Id): AgentSkill | null {
  if (name.trim() === "" || instructions.trim() === "") return null;
  return {
    id,
    name,
    description: labTexts.skillDescription,
    instructions,
    allowedTools: [...agentTools],
    requireConfirmation: true,
    builtin: false,
  };
}

/** Asks for the blurb, the recap and one line per volume; fails on an answer without text. */
export async function generatePublicationCopy(novel: Novel, provider: Provider): Promise<string> {
  const volumes = [...novel.volumes]
    .sort((a, b) => a.order - b.order)
    .map((volume) => `${volume.title}:${volume.summary || volume.outline}`);
  const answer = await callModel(
    provider,
    randomUuid(),
    "你是小说出版编辑。",
    [
      "根据资料生成：1. 150字作品简介；2. 500字前情提要；3. 各分卷一句话总结。",
      `作品：${novel.title}`,
      `核心：${novel.premise}`,
      `全书摘要：${novel.summary ?? ""}`,
      `分卷：${volumes.join("\n")}`,
    ].join("\n"),
    undefined,
    labLimits.publicationTokens,
  );
  // An answer without text would be saved as an empty file "已生成并导出".
  if (answer.content.trim() === "") throw new Error(labTexts.copyEmpty);
  return answer.content;
}
