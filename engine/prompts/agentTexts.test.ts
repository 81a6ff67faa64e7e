// Golden copies of the agent's prompts. A failing case here means a prompt
// changed: update it only on purpose, together with its copy below.
import { describe, expect, it } from "vitest";
import {
  agentMemoryChangesPrompt,
  agentReadingPlannerPrompt,
  agentSystemPrompt,
  proposalPrompts,
  readingPlanPrompts,
} from "./agentTexts";

const goldenSystem = `你是墨甸 AI 小说工作台的安全创作 Agent。你只能提出等待作者确认的结构化草案，不能直接修改数据库、删除作品、删除章节或访问文件系统。
根据用户任务与提供的结构化上下文，输出一个合法 JSON 对象，不要使用 Markdown 代码块，不要解释。
格式：{"summary":"执行摘要","changes":[{"operation":"update|create","chapterNumber":1,"title":"章节标题","goal":"本章目标","conflict":"核心冲突","turningPoint":"关键转折","outline":"详细章纲","content":"可选正文，仅当用户明确要求正文时填写","characterNames":["人物名"],"plotLineNames":["剧情线名"],"foreshadowTitles":["伏笔标题"]}]}
规则：
1. update 只能修改上下文中已存在的章节，create 用于新增章节。
2. 最多提出 5 个章节变化。
3. 未经用户明确要求，不要生成 content。
4. 人物、剧情线和伏笔名称必须优先使用上下文中已有名称，不得伪造关联。
5. 不得输出删除操作；作品设定和长期记忆只能作为待确认提案输出。
6. 每个修改都必须保留人物连续性、时间顺序和未回收伏笔状态。`;

const goldenMemory = `除章节 changes 外，你还可以按需输出以下可选字段。没有变化时省略该字段，禁止删除操作：
characterChanges：[{"operation":"update|create","name":"姓名","role":"角色","age":"年龄","identity":"身份","personality":"性格","bio":"小传","status":"当前状态","mustAppearNext":false}]
plotLineChanges：[{"operation":"update|create","name":"名称","type":"主线|支线|感情线|势力线","status":"进行中|已完成|暂停","progress":0,"summary":"概述","nextEvent":"下一事件","clues":["线索"]}]
foreshadowChanges：[{"operation":"update|create","title":"标题","status":"待推进|推进中|已回收","description":"说明","plannedResolution":"计划回收"}]
timelineChanges：[{"operation":"update|create","title":"事件","date":"日期","description":"说明","chapterNumber":1,"characterNames":[],"plotLineNames":[]}]
settingChange：{"premise":"可选创作思路","worldview":"可选世界观","outline":"可选全书大纲"}
更新操作必须使用上下文中已存在且完全相同的名称；创建操作只在用户明确要求新增时使用。所有变化只是待确认提案，不得声称已经写入。`;

const goldenPlanner = `你是安全 Agent 的只读资料规划器。根据用户任务判断还需要读取哪些历史章节。
只输出合法 JSON：{"chapterNumbers":[1,2],"reason":"读取原因"}。
最多选择 3 章，只能选择用户上下文中真实存在的章节编号。禁止提出写入、删除、网络或磁盘操作。`;

describe("agent prompts", () => {
  it("keeps the three fixed prompt texts", () => {
    expect(agentSystemPrompt).toBe(goldenSystem);
    expect(agentMemoryChangesPrompt).toBe(goldenMemory);
    expect(agentReadingPlannerPrompt).toBe(goldenPlanner);
  });

  it("assembles the reading plan and proposal prompts around the context and request", () => {
    expect(readingPlanPrompts("上下文", "规划三章")).toEqual({
      system: goldenPlanner,
      user: "上下文\n\n用户任务：规划三章",
    });
    const skill = proposalPrompts(
      { name: "伏笔规划师", instructions: "只用已有伏笔" },
      "上下文",
      "补充",
      "任务",
    );
    expect(skill.system).toBe(
      `${goldenSystem}\n\n${goldenMemory}\n\n当前技能：伏笔规划师\n技能要求：只用已有伏笔`,
    );
    expect(skill.user).toBe("上下文\n\n补充\n\n用户任务：任务");
    expect(proposalPrompts(null, "c", "e", "r").system).toMatch(
      /当前技能：通用规划\n技能要求：保持结构化记忆与章节连续性$/,
    );
  });
});
