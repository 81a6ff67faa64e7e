// Fields of the workspace, its novels and a chapter's parts, each with values
// of other types than its own, for the tests that read such a document as a
// backup and show or mirror it.
import { readWorkspaceValue } from "../../workspace/backup";
import type { Workspace } from "../../workspace/types";
import { richWorkspace } from "./richWorkspace";

export type Path = Array<string | number>;

const novel: Path = ["novels", 0];
const chapter: Path = [...novel, "chapters", 0];

/** A field, and the values of other types it is given one at a time. */
const fields: Array<[string, Path, unknown[]]> = [
  ["novel id", [...novel, "id"], [5, {}, null]],
  ["novel title", [...novel, "title"], [null, {}, ["书"]]],
  ["novel author", [...novel, "author"], [7, {}]],
  ["novel genre", [...novel, "genre"], [{}, ["悬疑"]]],
  ["novel premise", [...novel, "premise"], [{}, 3]],
  ["novel worldview", [...novel, "worldview"], [{}, []]],
  ["novel outline", [...novel, "outline"], [{}, 9]],
  ["novel summary", [...novel, "summary"], [{}, 5, ["摘要"]]],
  ["novel target words", [...novel, "targetWords"], ["多", null, {}, [], 0, -1]],
  ["novel created", [...novel, "createdAt"], [5, {}]],
  ["novel updated", [...novel, "updatedAt"], [5, {}]],
  ["novel cover", [...novel, "coverDataUrl"], [5, {}, ["data:"]]],
  ["novel archived", [...novel, "archived"], ["否", 0, {}]],
  ["novel context summaries", [...novel, "contextSummaries"], [{}, "摘要", [1, null]]],
  ["novel issue decisions", [...novel, "memoryIssueResolutions"], [{}, "已处理", [1]]],
  ["novel branches", [...novel, "storyBranches"], [{}, "分支", [1]]],
  ["novel canon", [...novel, "canonEntries"], [null]],
  [
    "novel audit",
    [...novel, "bookAuditReport"],
    ["审计", 5, [], { issues: {} }, { issues: [1, { severity: 3, chapterNumbers: {} }] }],
  ],
  ["novel daily goal", [...novel, "dailyWordGoal"], ["多", null, {}, 0, -1]],
  [
    "novel export templates",
    [...novel, "exportTemplates"],
    [{}, "模板", [1, null], [{ id: 1, name: {}, pageSize: 5, fontSize: "大", lineHeight: {} }]],
  ],
  ["novel active export template", [...novel, "activeExportTemplateId"], [5, {}, []]],
  [
    "relationship change closeness",
    [...novel, "relationships", 0, "history", 0, "closenessBefore"],
    [{}, "高", [50], null],
  ],
  ["volume summary", [...novel, "volumes", 0, "summary"], [{}, 5, ["卷"]]],
  ["chapter status", [...chapter, "status"], [5, "写完", {}]],
  ["chapter style", [...chapter, "styleId"], [5, {}]],
  ["chapter workflow", [...chapter, "workflowStatus"], [5, {}, "审"]],
  ["chapter annotations", [...chapter, "annotations"], [{}, "批注", [1, { id: 5, text: {} }]]],
  ["chapter scene cards", [...chapter, "sceneCards"], [{}, "场景", [1, { id: "s", title: 5 }]]],
  [
    "chapter fact draft",
    [...chapter, "intelligenceDraft"],
    ["草稿", 5, { items: {} }, { items: [1, { id: 2, type: 3, title: {} }] }],
  ],
  [
    "chapter review",
    [...chapter, "reviewReport"],
    ["审阅", { overallScore: "高", dimensions: {} }, { dimensions: [1, { score: "高" }] }],
  ],
  ["active novel", ["activeNovelId"], [5, {}]],
  ["active chapter", ["activeChapterId"], [5, {}]],
  ["active provider", ["activeProviderId"], [5, {}]],
  ["active skill", ["activeAgentSkillId"], [5, {}]],
  ["active style", ["activeStyleId"], [5, {}]],
  ["preferences", ["preferences"], ["设置", [], null]],
  [
    "preference values",
    ["preferences"],
    [
      {
        theme: 5,
        autoBackupMinutes: "多",
        maxAutoBackups: {},
        onboardingComplete: "是",
        monthlyBudget: "多",
        uiScale: {},
        focusMode: "是",
        writingReminderDays: [],
        syncDirectory: 5,
      },
    ],
  ],
  ["task error", ["generationTasks", 0, "error"], [5, {}, ["失败"]]],
  ["task partial output", ["generationTasks", 0, "partialOutput"], [7, {}]],
  ["task disposition and times", ["generationTasks", 0, "previewDisposition"], [3, {}]],
  ["task cancel time", ["generationTasks", 0, "cancelledAt"], [3, {}]],
  ["task attempts", ["generationTasks", 0, "recoveryAttempts"], [-3, 2.5, "1.5", {}]],
  ["task tokens", ["generationTasks", 0, "promptTokens"], [-1200, 12.7, "-5", {}]],
  ["task output tokens", ["generationTasks", 0, "completionTokens"], [-300, 0.5, []]],
  ["task cost", ["generationTasks", 0, "estimatedCost"], [-0.5, "-1", {}]],
  ["agent run error", ["agentSessions", 0, "error"], [5, {}, ["失败"]]],
  ["agent run answer", ["agentSessions", 0, "streamedText"], [5, {}]],
  ["agent step detail", ["agentSessions", 0, "steps", 1, "detail"], [5, {}, ["第 1 章"]]],
  ["providers", ["aiProviders"], [{}, "模型"]],
  ["skills", ["agentSkills"], [{}, "技能"]],
  ["styles", ["writingStyles"], [{}, "文风"]],
];

/** Each field with each of its values: its name, the value as JSON, its path, the value. */
export const mistypedCases = fields.flatMap(([name, path, values]) =>
  values.map((value) => [name, JSON.stringify(value), path, value] as const),
);

/** The rich document read as a backup is, with `value` at `path` in its stored form. */
export function restoredWith(path: Path, value: unknown): Workspace {
  const stored = JSON.parse(JSON.stringify(richWorkspace())) as Record<string | number, unknown>;
  let at: Record<string | number, unknown> = stored;
  for (const key of path.slice(0, -1)) at = at[key] as Record<string | number, unknown>;
  at[path[path.length - 1]] = value;
  return readWorkspaceValue(stored);
}
