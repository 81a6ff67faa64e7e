// Texts the author reads about the results of a run: the preview cards and
// their confirmation, the version labels of confirmed results, the
// story-fact draft with the defaults of the records it creates, the parsers'
// complaints about a model's answer, and the local draft and review that
// stand in when no model answers. These are data; tests compare against them.
import type { EditAction, Preview } from "../previewTypes";

type PreviewAction = Preview["action"];

// ---------------------------------------------------------------------------
// Previews

export const previewErrors = {
  noOutline: "模型没有返回可确认的章纲",
  noDraft: "模型没有返回可确认的正文",
  emptyDraft: "模型返回的正文为空",
  noEdit: "模型没有返回可确认的编辑结果",
  selectionLost: "选区已经失效，请重新选择正文后再生成",
  locked: "本章已锁定，不能确认写入 AI 结果",
  changedSince: "正文已在预览生成后发生变化，请放弃旧预览并重新生成",
  emptyEdit: "编辑结果不能为空",
  emptyContent: "正文不能为空",
  emptyOutline: "章纲不能为空",
  noChapter: "目标章节不存在",
  notContinueOrPolish: "该编辑结果必须按原选区确认写入",
  notSelectionEdit: "该编辑结果不是选区修改任务",
  editorUnavailable: "正文编辑器当前不可用，请放弃旧预览后重试",
} as const;

/** Heading of the confirmation card; without its leading 待确认 it names the result. */
export const previewLabels: Record<PreviewAction, string> = {
  outline: "待确认章纲",
  draft: "待确认正文",
  continue: "待确认续写",
  polish: "待确认润色",
  rewrite: "待确认改写",
  expand: "待确认扩写",
  shrink: "待确认缩写",
};

/** The label of the version that keeps the text a confirmed result replaced. */
export const versionLabels: Record<EditAction | "draft", string> = {
  draft: "AI 生成正文前",
  continue: "AI 续写前",
  polish: "AI 润色前",
  rewrite: "AI 改写前",
  expand: "AI 扩写前",
  shrink: "AI 缩写前",
};

/** What an edit result did, in the confirmation message. */
const editWords: Record<EditAction, string> = {
  continue: "续写",
  polish: "润色",
  rewrite: "改写",
  expand: "扩写",
  shrink: "缩写",
};

export const confirmTexts = {
  failed: "无法确认写入：",
  outline: "章纲已确认并写入本章，现在可以根据该章纲生成正文。",
  draft: "正文已确认写入，并已保存“AI 生成正文前”版本。",
} as const;

export function editConfirmedMessage(action: EditAction): string {
  return action === "continue" || action === "polish"
    ? `${editWords[action]}结果已确认写入，并保存了写入前完整正文版本。`
    : `${editWords[action]}结果已确认写入原选区，并保存了写入前完整正文版本。`;
}

export function discardedMessage(action: PreviewAction): string {
  const word = previewLabels[action].replace(/^待确认/, "") || "AI";
  return `已放弃本次${word}预览，作品和章节没有发生变化。`;
}

// ---------------------------------------------------------------------------
// Story-fact drafts

/** Values of the records that applying a draft creates. */
export const storyFactDefaults = {
  characterColor: "#766A5F",
  characterRole: "配角",
  closenessBase: 50,
  relationshipLabel: "新关系",
  plotStatus: "进行中",
  foreshadowStatus: "待推进",
} as const;

export const storyFactTexts = {
  discarded: "已放弃本次情报提案，长期记忆没有发生变化。",
  statusChanged: "状态发生变化",
  firstAppearance: "首次出现：",
  relationshipChanged: "关系发生变化",
  relationshipCreated: "首次建立关系",
} as const;

export function appliedMessage(count: number): string {
  return `已确认 ${count} 项变化并写入长期记忆。`;
}

// ---------------------------------------------------------------------------
// The parsers of a model's answer

export const parserErrors = {
  noJsonObject: "模型没有返回 JSON 对象",
  jsonRepairFailed: "模型 JSON 自动修复失败：",
  outlineWithoutScenes: "模型章纲缺少详细场景内容",
  noIntelligence: "模型没有返回有效的结构化情报",
  intelligenceWithoutItems: "情报结果缺少 items 数组",
  noReview: "模型没有返回有效的审稿报告",
  reviewWithoutDimensions: "审稿报告缺少六维评分",
} as const;

export const parserDefaults = {
  itemTitle: "未命名变化",
  dimensionName: "未命名维度",
} as const;

// ---------------------------------------------------------------------------
// Local results made without a model

export const localDraftTexts = {
  appeared: (name: string) => `${name}在本章出场`,
  appearedDetail: (name: string) => `正文中明确出现人物“${name}”，建议将其出场状态更新为已出场。`,
  plotTitle: (name: string) => `推进剧情线：${name}`,
  plotDetail: (name: string) => `本章已关联剧情线“${name}”，请确认实际推进幅度。`,
  foreshadowTitle: (title: string) => `推进伏笔：${title}`,
  foreshadowDetail: (title: string) => `本章已关联伏笔“${title}”，请确认是否在正文中得到推进。`,
  chapterEvent: (number: number, title: string) => `第${number}章：${title}`,
  chapterDate: (number: number) => `第${number}章`,
  noText: "本章尚无可提取正文。",
  noSummary: "本章尚无正文。",
} as const;

export const localReviewTexts = {
  setting: "设定一致性",
  settingAdvice: "结合世界观和人物卡复核本章新增事实。",
  characters: "人物行为",
  charactersAdvice: "检查关键选择是否有充分动机和前文铺垫。",
  plot: "剧情逻辑",
  plotShort: "正文篇幅较短，事件因果可能展开不足。",
  plotAdvice: "确认每次转折都有可见诱因和结果。",
  pacing: "叙事节奏",
  pacingShort: "当前篇幅低于章节目标的 45%。",
  pacingShortAdvice: "补充有效场景、行动反馈或冲突升级。",
  pacingAdvice: "在章节结尾保留明确推进或悬念。",
  style: "文风表现",
  styleAdvice: "统一叙事视角，并删减解释性语句。",
  repetition: "重复表达",
  repeated: (sentence: string) => `重复句：${sentence}`,
  repetitionAdvice: "合并或改写重复句，避免相同信息反复出现。",
  noRepetition: "未发现明显的完整句重复。",
  summary: (length: number, short: boolean) =>
    `本地六维检查完成：正文约 ${length} 字。` +
    (short
      ? "当前篇幅明显低于目标，建议优先补足有效情节。"
      : "篇幅达到可审阅范围，建议结合具体设定进行人工确认。"),
} as const;
