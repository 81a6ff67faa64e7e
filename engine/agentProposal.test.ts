import { describe, expect, it } from "vitest";
import {
  agentProposalTexts,
  parseAgentProposal,
  parseReadingPlan,
  proposalItemCount,
  readingPlanChaptersText,
  selectedItemCount,
} from "./agentProposal";
import {
  makeChapter,
  makeCharacter,
  makeForeshadow,
  makeNovel,
  makePlotLine,
  makeTimelineEvent,
} from "./testing/novelFixture";

const tenChapters = makeNovel({
  chapters: Array.from({ length: 10 }, (_, index) => makeChapter(index + 1)),
  characters: [makeCharacter("c1", { name: "林照" })],
  plotLines: [makePlotLine("p1", { name: "旧信之谜" })],
  foreshadows: [makeForeshadow("f1", { title: "炎虎符" })],
  timeline: [makeTimelineEvent("t1", { title: "灯塔熄灭" })],
});

let counter = 0;
const makeId = () => `item-${(counter += 1)}`;
const parse = (value: unknown) =>
  parseAgentProposal(
    typeof value === "string" ? value : JSON.stringify(value),
    tenChapters,
    makeId,
  );

describe("reading plan", () => {
  it.each([
    ['{"chapterNumbers":[2,2,99,3.5,4],"reason":"查旧信"}', [2, 4], "查旧信"],
    ['前言 {"chapterNumbers":["3",1,5,6]} 后记', [3, 1, 5], agentProposalTexts.planDefaultReason],
    ['{"chapterNumbers":"1,2","reason":"  "}', [], agentProposalTexts.planDefaultReason],
    ["不需要读取", [], agentProposalTexts.planNotNeeded],
    ["} 反了 {", [], agentProposalTexts.planNotNeeded],
    ["{chapterNumbers: [1]}", [], agentProposalTexts.planUnreadable],
  ])("%s reads chapters %j", (text, chapters, reason) => {
    expect(parseReadingPlan(text, tenChapters)).toEqual({ chapterNumbers: chapters, reason });
  });

  it("reads no chapters from an answer nested deeper than 256 levels", () => {
    const text = `{"chapterNumbers":${"[".repeat(300)}1${"]".repeat(300)}}`;
    expect(parseReadingPlan(text, tenChapters)).toEqual({
      chapterNumbers: [],
      reason: agentProposalTexts.planUnreadable,
    });
  });

  it("cuts the reason to 300 characters", () => {
    const plan = parseReadingPlan(JSON.stringify({ reason: "因".repeat(400) }), tenChapters);
    expect(plan.reason).toHaveLength(300);
  });

  it("writes the planned chapters as blocks of four lines, tags read as spaces", () => {
    const novel = makeNovel({
      chapters: [
        makeChapter(1, { title: "雨夜", summary: "旧信抵港", content: "<p>甲</p><p>乙</p>" }),
        makeChapter(2, { title: "灯塔", content: `<p>${"潮".repeat(12000)}</p>` }),
      ],
    });
    expect(readingPlanChaptersText(novel, { chapterNumbers: [], reason: "" })).toBe(
      "没有额外读取历史章节。",
    );
    const text = readingPlanChaptersText(novel, { chapterNumbers: [1, 7, 2], reason: "" });
    const [first, second] = text.split("\n\n");
    expect(first).toBe("补充读取第1章《雨夜》\n摘要：旧信抵港\n章纲：暂无\n正文： 甲  乙 ");
    expect(second.startsWith("补充读取第2章《灯塔》\n摘要：暂无\n章纲：暂无\n正文： 潮")).toBe(
      true,
    );
    expect(second.split("正文：")[1]).toHaveLength(10000);
  });

  it("gives the planned chapters' text with the editor's entities decoded", () => {
    const novel = makeNovel({
      chapters: [
        makeChapter(1, {
          content: "<p>甲&amp;乙&nbsp;丙&lt;丁&gt;&quot;戊&#39;，写作&amp;lt;</p>",
        }),
        makeChapter(2, { content: `<p>${"&amp;".repeat(12000)}</p>` }),
      ],
    });
    const [first, second] = readingPlanChaptersText(novel, {
      chapterNumbers: [1, 2],
      reason: "",
    }).split("\n\n");
    expect(first.split("正文：")[1]).toBe(" 甲&乙 丙<丁>\"戊'，写作&lt; ");
    expect(second.split("正文：")[1]).toBe(" " + "&".repeat(9999));
  });
});

describe("proposal", () => {
  it("reads an answer in a json code fence and fails without any brace", () => {
    const fenced =
      '```JSON\n{"changes":[{"operation":"update","chapterNumber":2,"outline":"新章纲"}]}\n```';
    const proposal = parse(fenced);
    expect(proposal.summary).toBe(agentProposalTexts.defaultSummary);
    expect(proposal.changes).toMatchObject([
      { operation: "update", chapterNumber: 2, outline: "新章纲", selected: true },
    ]);
    expect(() => parse("没有方案")).toThrow(agentProposalTexts.noProposal);
    expect(() => parse("{changes: [}")).toThrow(SyntaxError);
    expect(() => parse(`{"changes":${"[".repeat(300)}${"]".repeat(300)}}`)).toThrow(
      "JSON nested deeper than 256 levels",
    );
  });

  it("takes the first five chapter changes and then drops those that name no chapter", () => {
    const changes = [99, 0, 3, 4, 5, 6, 7].map((chapterNumber) => ({
      operation: "update",
      chapterNumber,
      outline: `第${chapterNumber}章新章纲`,
    }));
    expect(parse({ changes }).changes.map((change) => change.chapterNumber)).toEqual([3, 4, 5]);
  });

  it("keeps creates without a number, drops changes with neither outline nor content, and clips fields", () => {
    const proposal = parse({
      summary: "摘".repeat(1200),
      changes: [
        { operation: "create", title: "题".repeat(200), outline: "纲", content: "   " },
        { operation: "create", title: "只有标题" },
        { operation: "anything", chapterNumber: "2", content: "正".repeat(31000) },
        "not an object",
      ],
    });
    expect(proposal.summary).toHaveLength(1000);
    expect(proposal.changes).toHaveLength(2);
    const [created, updated] = proposal.changes;
    expect(created.operation).toBe("create");
    expect(created.title).toHaveLength(120);
    expect("chapterNumber" in created || "content" in created).toBe(false);
    expect(updated).toMatchObject({ operation: "update", chapterNumber: 2, outline: "" });
    expect(updated.content).toHaveLength(30000);
  });

  it("keeps memory updates only under exact existing names; creates may use new ones", () => {
    const proposal = parse({
      characterChanges: [
        { operation: "update", name: "林 照", status: "受伤" },
        { operation: "create", name: "林 照" },
        { operation: "update", name: "林照", status: "受伤" },
        { operation: "create" },
      ],
      plotLineChanges: [{ name: "不存在的线" }, { name: "旧信之谜", summary: "推进" }],
      foreshadowChanges: [
        { operation: "update", title: "炎虎符 " },
        { operation: "create", title: "铜钥匙" },
      ],
      timelineChanges: [
        { operation: "update", title: "灯塔熄灭", chapterNumber: 4 },
        { title: "无名" },
      ],
    });
    expect(proposal.characterChanges?.map((item) => [item.operation, item.name])).toEqual([
      ["create", "林 照"],
      ["update", "林照"],
    ]);
    expect(proposal.plotLineChanges?.map((item) => item.name)).toEqual(["旧信之谜"]);
    // "炎虎符 " is trimmed before the comparison, so it names the stored title.
    expect(proposal.foreshadowChanges?.map((item) => item.title)).toEqual(["炎虎符", "铜钥匙"]);
    expect(proposal.timelineChanges).toMatchObject([{ title: "灯塔熄灭", chapterNumber: 4 }]);
  });

  it("gives a create the default enumerations, and an update only the fields the model named", () => {
    const proposal = parse({
      plotLineChanges: [
        { operation: "create", name: "新线", type: "副线", status: "?", progress: "很多" },
        { operation: "update", name: "旧信之谜", summary: "推进" },
        { operation: "update", name: "旧信之谜", type: "感情线", status: "暂停", progress: 140 },
        { operation: "update", name: "旧信之谜", progress: "-5" },
      ],
      foreshadowChanges: [
        { operation: "create", title: "铜钥匙", status: "埋下" },
        { operation: "update", title: "炎虎符", description: "再现" },
        { operation: "update", title: "炎虎符", status: "已回收" },
      ],
      characterChanges: [
        { operation: "create", name: "哑巴船夫" },
        { operation: "update", name: "林照", status: "受伤" },
        { operation: "update", name: "林照", mustAppearNext: "是" },
        { operation: "update", name: "林照", mustAppearNext: 0 },
      ],
    });
    const plot = proposal.plotLineChanges ?? [];
    expect(plot[0]).toMatchObject({ type: "支线", status: "进行中", progress: 0 });
    expect(["type", "status", "progress"].some((field) => field in plot[1])).toBe(false);
    expect(plot[2]).toMatchObject({ type: "感情线", status: "暂停", progress: 100 });
    expect(plot[3].progress).toBe(0);
    const foreshadows = proposal.foreshadowChanges ?? [];
    expect(foreshadows.map((item) => item.status)).toEqual(["待推进", undefined, "已回收"]);
    const characters = proposal.characterChanges ?? [];
    expect(characters.map((item) => item.mustAppearNext)).toEqual([false, undefined, true, false]);
  });

  it("accepts an empty setting change alone and refuses an answer without any change", () => {
    const proposal = parse({ summary: "只改设定", settingChange: {} });
    expect(proposal.settingChange).toEqual({ id: expect.any(String), selected: true });
    expect(proposalItemCount(proposal)).toBe(1);
    expect(() =>
      parse({ summary: "空", changes: [{ operation: "update", chapterNumber: 50, outline: "x" }] }),
    ).toThrow(agentProposalTexts.emptyProposal);
  });

  it("counts every item and the ticked ones", () => {
    const proposal = parse({
      changes: [{ operation: "create", outline: "纲" }],
      characterChanges: [
        { operation: "create", name: "甲" },
        { operation: "create", name: "乙" },
      ],
      settingChange: { premise: "新思路" },
    });
    expect(proposalItemCount(proposal)).toBe(4);
    const unticked = {
      ...proposal,
      characterChanges: proposal.characterChanges?.map((item) => ({ ...item, selected: false })),
      settingChange: proposal.settingChange && { ...proposal.settingChange, selected: false },
    };
    expect(selectedItemCount(unticked)).toBe(1);
  });
});
