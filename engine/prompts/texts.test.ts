// Golden copies of the texts sent to models. A failing case here means a
// prompt changed: update it only on purpose, together with its copy below.
import { describe, expect, it } from "vitest";
import { actionTaskTexts, pacingText } from "./texts";

const goldenTaskTexts = {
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
  sync: '分析当前章节并只输出一个合法 JSON 对象，不要使用 Markdown 代码块。格式：{"summary":"章节摘要","items":[{"type":"character_status|new_character|relationship|plot|foreshadow|timeline","title":"变化标题","description":"依据和变化说明"}]}。各类型附加字段：character_status 使用 characterName、status、appearanceStatus（未出场/已出场/已退场）、mustAppearNext（正文明确暗示下一章必现时才为 true）；new_character 使用 characterName、role、identity、status、appearanceStatus；relationship 使用 sourceName、targetName、label、closenessDelta；plot 使用 plotName、progressDelta、nextEvent；foreshadow 使用 title、foreshadowStatus（待推进/推进中/已回收）；timeline 使用 date、title、characterNames、plotNames。人物在本章实际登场时标记已出场，明确离开故事或死亡时才标记已退场。只提取正文确实发生的变化，不要推测。最多返回 20 项，每段说明不超过 80 字，总输出控制在 2600 个中文字符内。',
  review:
    '审阅当前章节并只输出合法 JSON，不要使用 Markdown 代码块。格式：{"overallScore":80,"summary":"总体评价","dimensions":[{"name":"设定一致性","score":80,"issues":["问题"],"suggestions":["建议"]}]}。dimensions 必须完整包含：设定一致性、人物行为、剧情逻辑、叙事节奏、文风表现、重复表达。分数范围 0-100，问题必须基于正文证据。每个维度的问题与建议各不超过 2 项、每项不超过 60 字，总输出控制在 1800 个中文字符内。',
};

const goldenPacingTexts = {
  fast: "叙事节奏：较快。可以完成两个紧密关联的情节节点，但必须保留关键反应和因果，不得写成事件摘要。",
  balanced:
    "叙事节奏：均衡。本章集中完成一个主要目标，用 2—4 个连续场景展开，不提前处理后续章节任务。",
  slow: "叙事节奏：慢。全章只推进一个主要情节节点，用 2—4 个充分展开的场景完成；重要动作后必须写人物观察、犹豫、判断、对话与环境反馈。不得把数章事件压缩进一章，不得提前解决下一章或分卷后续事项。",
};

describe("prompt texts", () => {
  it.each(Object.entries(goldenTaskTexts))("task text of %s", (action, text) => {
    expect(actionTaskTexts[action as keyof typeof actionTaskTexts]).toBe(text);
  });

  it("has a task text for exactly the nine actions", () => {
    expect(Object.keys(actionTaskTexts).sort()).toEqual(Object.keys(goldenTaskTexts).sort());
  });

  it.each([
    ["fast", goldenPacingTexts.fast],
    ["balanced", goldenPacingTexts.balanced],
    ["slow", goldenPacingTexts.slow],
    ["anything else", goldenPacingTexts.slow],
    [undefined, goldenPacingTexts.slow],
  ])("pacing text of %s", (pacing, text) => {
    expect(pacingText(pacing)).toBe(text);
  });
});
