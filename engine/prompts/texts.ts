// Every text the chapter writer sends to a model. These are data: change them
// only together with the golden tests beside this file.
import type { ChapterPacing, GenerationAction } from "../../store/workspace/types";

export const chapterWriterSystemPrompt =
  "你是严谨的中文长篇小说创作助手。优先遵守作品设定与结构化长期记忆，不擅自改变人物身份、既有事实或时间顺序。生成正文时必须满足用户给出的最低篇幅，不以摘要或提纲冒充正文。";

export const providerSuffixHeading = "当前模型专用要求：";

const syncTaskText =
  '分析当前章节并只输出一个合法 JSON 对象，不要使用 Markdown 代码块。格式：{"summary":"章节摘要","items":[{"type":"character_status|new_character|relationship|plot|foreshadow|timeline","title":"变化标题","description":"依据和变化说明"}]}。' +
  "各类型附加字段：character_status 使用 characterName、status、appearanceStatus（未出场/已出场/已退场）、mustAppearNext（正文明确暗示下一章必现时才为 true）；new_character 使用 characterName、role、identity、status、appearanceStatus；relationship 使用 sourceName、targetName、label、closenessDelta；plot 使用 plotName、progressDelta、nextEvent；foreshadow 使用 title、foreshadowStatus（待推进/推进中/已回收）；timeline 使用 date、title、characterNames、plotNames。" +
  "人物在本章实际登场时标记已出场，明确离开故事或死亡时才标记已退场。只提取正文确实发生的变化，不要推测。最多返回 20 项，每段说明不超过 80 字，总输出控制在 2600 个中文字符内。";

/** The task text of each action; the last section of every user prompt. */
export const actionTaskTexts: Record<GenerationAction, string> = {
  outline:
    '为当前章节生成可执行章纲。只输出合法 JSON，不要 Markdown：{"title":"有辨识度的章节名，不含第几章","goal":"本章单一且可验证的目标","conflict":"本章核心冲突","turningPoint":"关键转折","outline":"按场景顺序写清人物行动、因果、伏笔推进与章末钩子"}。所有字段必须填写。',
  draft:
    "严格依据本章章纲创作完整正文。第一行必须输出【章名：有辨识度的标题】，第二行起只输出小说正文。保持人物一致、情节连续、语言自然；用完整场景、动作、对话、感官细节与人物反应展开，禁止用概述或跳跃式总结赶剧情。不要输出字数说明或创作解释。",
  continue:
    "从已有正文末尾自然续写，不要重复已有内容，不要总结。延续当前叙事视角、语气和节奏。只输出新增正文。",
  polish:
    "润色已有正文，保留事件、事实与人物意图，改善节奏、措辞、对话和画面感。只输出润色后的完整正文。",
  rewrite: "改写用户选中的正文，保留事实和人物意图，改善表达与节奏。只输出改写后的片段。",
  expand:
    "扩写用户选中的正文，补充有价值的动作、感官、对话或心理细节，篇幅约为原文两倍，不改变剧情事实。只输出扩写片段。",
  shrink:
    "缩写用户选中的正文，删除重复和无效表达，保留关键事实与情绪，篇幅压缩到原文约一半。只输出缩写片段。",
  sync: syncTaskText,
  review:
    '审阅当前章节并只输出合法 JSON，不要使用 Markdown 代码块。格式：{"overallScore":80,"summary":"总体评价","dimensions":[{"name":"设定一致性","score":80,"issues":["问题"],"suggestions":["建议"]}]}。dimensions 必须完整包含：设定一致性、人物行为、剧情逻辑、叙事节奏、文风表现、重复表达。分数范围 0-100，问题必须基于正文证据。每个维度的问题与建议各不超过 2 项、每项不超过 60 字，总输出控制在 1800 个中文字符内。',
};

const pacingTexts = {
  fast: "叙事节奏：较快。可以完成两个紧密关联的情节节点，但必须保留关键反应和因果，不得写成事件摘要。",
  balanced:
    "叙事节奏：均衡。本章集中完成一个主要目标，用 2—4 个连续场景展开，不提前处理后续章节任务。",
  slow: "叙事节奏：慢。全章只推进一个主要情节节点，用 2—4 个充分展开的场景完成；重要动作后必须写人物观察、犹豫、判断、对话与环境反馈。不得把数章事件压缩进一章，不得提前解决下一章或分卷后续事项。",
} as const;

/** "fast" and "balanced" have their own text; every other value reads as slow. */
export function pacingText(pacing: ChapterPacing | string | undefined): string {
  if (pacing === "fast" || pacing === "balanced") return pacingTexts[pacing];
  return pacingTexts.slow;
}

export const styleCardLines = {
  name: "本章文风预设：",
  description: "总体要求：",
  tropes: "常用桥段：",
  vocabulary: "特色词汇：",
  bannedWords: "禁用词语：",
  dialogueRequirements: "对话要求：",
  descriptionPreferences: "描写偏好：",
} as const;

export const briefLines = {
  chapter: "当前章节：",
  targetWords: "目标字数：",
  goal: "本章目标：",
  conflict: "核心冲突：",
  turningPoint: "关键转折：",
  characters: "出场人物：",
  plotLines: "推进剧情线：",
  foreshadows: "推进伏笔：",
  outline: "本章章纲：",
  none: "暂无",
  unassigned: "未指定",
} as const;

export const currentTextHeading = "当前正文：";
export const noCurrentText = "暂无正文";
export const selectionHeading = "用户选中的正文片段：";
export const resumeHeading =
  "上次生成在此处中断。以下是已经保存的输出，请从最后一句之后无缝继续，只输出后续内容，不要重复开头，也不要解释：";
export const taskPrefix = "任务：";
export const sectionSeparator = "\n\n---\n\n";

export function draftLengthRule(minimumChars: number, targetWords: number): string {
  return `篇幅硬性要求：按不计空格的中文正文字符估算，最终正文不得少于 ${minimumChars} 字（章节目标 ${targetWords} 字），建议写到目标的 105% 左右以避免不足。可以适度超过，不要为了赶结尾压缩中段场景。`;
}

export function continuePassLengthRule(passTarget: number): string {
  return `本轮只新增 ${passTarget}—${passTarget + 180} 字，达到后必须在完整句或当前小场景处收束。不得重述已有正文，不得继续展开新的大场景。`;
}

export function continueTopUpLengthRule(count: number, minimumChars: number): string {
  return `当前正文约 ${count} 字，请优先补足到至少 ${minimumChars} 字，并保持事件自然连续。`;
}

export const continueSceneLengthRule =
  "本次续写应形成一个有推进、有反馈的完整场景，不要只写几句便停止。";

// ---------------------------------------------------------------------------
// Story memory: the texts of summaries, which enter model contexts.

/** The label of each canon kind, in the order the memory centre offers them. */
export const canonKindLabels = {
  rule: "世界规则",
  location: "地点",
  organization: "势力 / 组织",
  item: "重要物品",
  secret: "秘密设定",
  fact: "故事事实",
} as const;

export const memoryTexts = {
  noDigest: "暂无有效摘要",
  emptyRange: "当前范围还没有章节摘要。",
  noCharacterStatus: "状态未记录",
  noNextEvent: "待规划",
} as const;

export function chapterLine(number: number, text: string): string {
  return `第${number}章：${text}`;
}

// ---------------------------------------------------------------------------
// Unified long-form context: section labels and texts.

export const contextLabels = {
  marker: "统一上下文",
  setting: "作品设定",
  knowledge: "项目知识库",
  chapter: "当前章节",
  hierarchy: "层级摘要",
  stages: "阶段摘要",
  recent: "最近章节",
  characters: "人物记忆",
  relationships: "人物关系",
  plots: "剧情线",
  timeline: "时间线",
  foreshadows: "伏笔",
} as const;

export const contextTexts = {
  marker: "【统一长篇上下文｜仅使用当前作品的有效记忆】",
  none: "暂无",
  work: "作品：",
  genre: "题材：",
  premise: "核心创意：",
  worldview: "世界观：",
  bookOutline: "全书大纲：",
  knowledgeHeading:
    "项目知识库（权威约束；标记为“秘密设定”的内容仅用于保持连续性，除非当前章目标或章纲明确要求揭示，否则不得在正文或提案中提前泄露）：",
  evidence: "｜证据：",
  chapter: "当前章节：",
  goal: "目标：",
  conflict: "冲突：",
  turningPoint: "转折：",
  chapterOutline: "章纲：",
  content: "正文：",
  volume: "当前分卷：",
  noVolume: "未分卷",
  volumeSummary: "分卷摘要：",
  bookSummary: "全书摘要：",
  stagesHeading: "有效阶段摘要：",
  noStages: "暂无有效阶段摘要",
  recentHeading: "最近章节：",
  charactersHeading: "相关人物与最新记忆：",
  memories: "｜记忆：",
  relationshipsHeading: "相关关系：",
  unknownCharacter: "未知",
  closeness: "｜亲密度 ",
  latestChange: "｜最近变化：",
  plotsHeading: "相关剧情线：",
  nextEvent: "｜下一事件：",
  timelineHeading: "相关时间线：",
  foreshadowsHeading: "相关未决伏笔：",
  plannedResolution: "｜计划：",
  compressed: "（已按上下文预算压缩）",
} as const;

export const contextReasons = {
  waiting: "等待预算选择",
  included: "按相关性和优先级纳入",
  compressed: "核心上下文保留并按预算压缩",
  excluded: "预算不足，由更高优先级或更新摘要替代",
} as const;

export const usageCategories = {
  setting: { label: "作品设定", reason: "核心设定始终保留" },
  chapter: { label: "本章内容", reason: "当前章节始终保留" },
  characters: { label: "人物记忆", reason: "优先保留本章关联人物与最新状态" },
  plots: { label: "剧情与伏笔", reason: "保留活跃剧情线和未回收伏笔" },
  summaries: { label: "章节摘要", reason: "从近到远保留章节摘要" },
} as const;

export const usageExcludedReason = "预算不足，已由更新的阶段摘要替代";
