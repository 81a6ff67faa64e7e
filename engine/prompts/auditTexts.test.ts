// Golden copies of the whole-book audit's prompts. A failing case here means a
// prompt changed: update it only on purpose, together with its copy below.
import { describe, expect, it } from "vitest";
import { auditBatchUserPrompt, auditMergeUserPrompt, auditOutputRule } from "./auditTexts";

const goldenRule =
  '只输出合法 JSON：{"summary":"总体结论","issues":[{"category":"设定冲突/人物一致性/时间线/剧情重复/信息边界/伏笔/剧情线","severity":"error|warning|info","title":"问题标题","detail":"问题说明","chapterNumbers":[1,2],"evidence":"资料中的具体证据","suggestion":"修改建议"}]}';

describe("audit prompts", () => {
  it("keeps the output rule and the two user prompts", () => {
    expect(auditOutputRule).toBe(goldenRule);
    expect(auditBatchUserPrompt("{}")).toBe(
      `审查以下长篇小说资料。查找设定冲突、人物行为或记忆矛盾、时间线矛盾、剧情重复、信息越界、伏笔遗忘和剧情线断裂。没有证据的问题不要报告。${goldenRule}\n\n资料：{}`,
    );
    expect(auditMergeUserPrompt("[]", "[1]")).toBe(
      `合并以下分批审稿结果，并结合全书章节摘要检查跨批次矛盾。${goldenRule}\n\n分批结果：[]\n章节摘要：[1]`,
    );
  });
});
