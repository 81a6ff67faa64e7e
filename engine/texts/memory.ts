// Texts the author reads about the story memory: the stage summary message,
// the lines of a chapter's memory digest and the findings of the consistency
// checker. These are data; tests compare against them.

export function stageSummarySavedMessage(fromChapter: number, toChapter: number): string {
  return `已保存第${fromChapter}—${toChapter}章结构化阶段摘要，后续 Agent 会自动使用。`;
}

/** Stand-ins of the memory digest where a record names nobody or nothing. */
export const digestTexts = {
  unknownCharacter: "未知人物",
  someone: "人物",
  advanced: "发生推进",
} as const;

/** Titles, details and evidence of each kind of consistency issue. */
export const consistencyTexts = {
  staleSummaryTitle: (from: number, to: number) => `第${from}-${to}章阶段摘要已过期`,
  staleSummaryDetail: "摘要来源章节发生变化，旧摘要不会再进入统一 AI / Agent 上下文。",
  staleSummaryEvidence: (stored: string, current: string) => `stored=${stored}; current=${current}`,
  knowledgeSourceTitle: (title: string) => `知识“${title}”存在失效来源`,
  knowledgeSourceDetail: "知识条目引用了已经不存在的章节。",
  knowledgeConflictTitle: (title: string) => `权威知识冲突：${title}`,
  knowledgeConflictDetail: "同名知识存在不同内容，AI 上下文无法判断哪一条是当前事实。",
  knowledgeConflictEvidence: (a: string, b: string) => `A=${a}｜B=${b}`,
  relationshipInvalidTitle: "人物关系引用无效",
  relationshipInvalidDetail: (label: string) => `关系“${label}”包含自身关系或不存在的人物。`,
  relationshipDuplicateTitle: "人物关系重复",
  relationshipDuplicateDetail: "同方向人物关系出现重复记录。",
  characterExitTitle: (name: string) => `人物状态冲突：${name}`,
  characterExitDetail: "人物已标记退场，同时又被要求下一章必须出场。",
  characterExitEvidence: (status: string) => `appearanceStatus=${status}; mustAppearNext=true`,
  plotCompletedTitle: (name: string) => `剧情线完成状态冲突：${name}`,
  plotCompletedDetail: "剧情线已完成，但仍保留下一事件或待处理事件。",
  foreshadowAfterTitle: (title: string) => `已回收伏笔仍在后续章节推进：${title}`,
  foreshadowAfterDetail: "伏笔标记为已回收，但更晚章节仍把它作为关联伏笔。",
  foreshadowAfterEvidence: (latest: number, later: number) =>
    `回收/最新记录：第${latest}章；后续关联：第${later}章`,
  timelineRegressionTitle: "时间线顺序倒退",
  timelineRegressionDetail: (earlier: number, later: number) =>
    `后续章节的故事日从第${earlier}天倒退到第${later}天。`,
  timelineReferenceTitle: (title: string) => `时间线引用失效：${title}`,
  timelineReferenceDetail: "时间线事件引用了已经不存在的人物或剧情线。",
  timelineReferenceEvidence: (characters: string, plots: string) =>
    `characters=${characters}; plots=${plots}`,
} as const;
