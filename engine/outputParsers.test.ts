import { describe, expect, it, vi } from "vitest";
import {
  isPlaceholderTitle,
  parseIntelligenceDraft,
  parseOutlineJson,
  parseReviewReport,
  repairModelJson,
  splitChapterTitle,
  splitParagraphs,
  textToChapterHtml,
  withoutClosingFence,
} from "./outputParsers";

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

describe("splitParagraphs", () => {
  it("keeps lines as paragraphs and drops fences and carriage returns", () => {
    expect(splitParagraphs("```text\r\n第一句。\r\n\r\n  第二句。  \n```")).toEqual([
      "第一句。",
      "第二句。",
    ]);
  });

  it("returns a short single line whole, and nothing for empty text", () => {
    const line = "字".repeat(100);
    expect(splitParagraphs(line)).toEqual([line]);
    expect(splitParagraphs("  \n ```markdown ")).toEqual([]);
  });

  it("regroups a long single line into paragraphs of at most 150 characters", () => {
    const sentence = `${"甲".repeat(39)}。`;
    const paragraphs = splitParagraphs(sentence.repeat(10));
    expect(paragraphs).toEqual([
      sentence.repeat(3),
      sentence.repeat(3),
      sentence.repeat(3),
      sentence,
    ]);
  });

  it("keeps a sentence longer than 150 characters whole", () => {
    const long = `${"乙".repeat(200)}！`;
    const text = `${"甲".repeat(20)}。${long}${"丙".repeat(20)}`;
    expect(splitParagraphs(text)).toEqual([`${"甲".repeat(20)}。`, long, "丙".repeat(20)]);
  });

  it("starts a paragraph at a quotation only after more than 45 characters", () => {
    const short = `${"甲".repeat(29)}。`;
    const long = `${"乙".repeat(59)}。`;
    const quote = "“走吧。”";
    const tail = "丁".repeat(60);
    expect(splitParagraphs(short + quote + tail)).toEqual([short + quote + tail]);
    expect(splitParagraphs(long + quote + tail)).toEqual([long, quote + tail]);
    const spoken = `${"甲".repeat(100)}“好。”`;
    expect(splitParagraphs(`${spoken}${"乙".repeat(20)}。`)).toEqual([
      spoken,
      `${"乙".repeat(20)}。`,
    ]);
  });

  it("keeps terminators and closing marks with their sentence, losing no character", () => {
    const text = `！！${"甲".repeat(50)}？！”${"乙".repeat(80)}…${"丙".repeat(10)}`;
    expect(splitParagraphs(text).join("")).toBe(text);
    expect(splitParagraphs(text)[0].endsWith("？！”")).toBe(true);
  });
});

describe("textToChapterHtml", () => {
  it("escapes and wraps each paragraph", () => {
    expect(textToChapterHtml("a < b & c > d")).toBe("<p>a &lt; b &amp; c &gt; d</p>");
    expect(textToChapterHtml("一\n\n二")).toBe("<p>一</p><p>二</p>");
  });
});

describe("repairModelJson", () => {
  it.each([
    [
      "curly quotes, trailing comma, bare Chinese key, text around",
      "x {“a”: “b”, 目标: 1,} y",
      { a: "b", 目标: 1 },
    ],
    ["json fence", '```JSON\n{"a": [1, 2,]}\n```', { a: [1, 2] }],
    [
      "bare ASCII keys and line feeds",
      '{title: "雾",\n turning-point: "x", _n: 2}',
      { title: "雾", "turning-point": "x", _n: 2 },
    ],
    ["curly single quotes inside a string", "{“a”: “it‘s”}", { a: "it's" }],
    [
      "CR LF line breaks inside strings",
      '{"summary": "第一行\r\n第二行",\r\n "items": []}',
      { summary: "第一行 第二行", items: [] },
    ],
    ["lone CR inside a string", '{"a": "甲\r乙"}', { a: "甲 乙" }],
    ["already valid", '{"a":{"b":null}}', { a: { b: null } }],
  ])("%s", (_name, text, expected) => {
    expect(repairModelJson(text)).toEqual(expected);
  });

  it("keeps the key order of the answer", () => {
    expect(JSON.stringify(repairModelJson("x {“a”: “b”, 目标: 1,} y"))).toBe('{"a":"b","目标":1}');
  });

  it.each([
    ["no opening brace", "nothing here }", "模型没有返回 JSON 对象"],
    ["closing brace before the opening one", "} {", "模型没有返回 JSON 对象"],
  ])("rejects %s", (_name, text, message) => {
    expect(() => repairModelJson(text)).toThrow(new Error(message));
  });

  it.each([
    ["no repair changes", '{"a":["雾港",1]x}', 1],
    ["only the trailing comma changes", '{"a":["雾港",1,]x}', 2],
    ["every repair changes something", '{a:["“雾港”",1,]x}', 4],
  ])("parses each different form of an answer once when %s", (_name, text, parses) => {
    // Each parse of a long answer (the gateway lets through 16 MB) takes a
    // good part of a second in the window.
    const parse = vi.spyOn(JSON, "parse");
    try {
      expect(() => repairModelJson(text)).toThrow(/^模型 JSON 自动修复失败：/);
      expect(parse).toHaveBeenCalledTimes(parses);
    } finally {
      parse.mockRestore();
    }
  });

  it("names the last parse error when nothing can be repaired", () => {
    expect(() => repairModelJson("{a: [}")).toThrow(/^模型 JSON 自动修复失败：.+/);
  });

  it("refuses an answer nested deeper than 256 levels before parsing it; brackets in texts do not count", () => {
    const nested = (levels: number) => `{"a":${"[".repeat(levels - 1)}${"]".repeat(levels - 1)}}`;
    expect(repairModelJson(nested(256))).toHaveProperty("a");
    expect(repairModelJson(`{"a":"${"[{".repeat(1000)}", "b":"\\"[[["}`)).toHaveProperty("b");
    // A curly quote made straight ends a text early: what followed it is no text any more.
    const unquoted = `{"a":"\u201d,"b":${"[".repeat(300)}${"]".repeat(300)}}`;
    for (const text of [nested(257), `{"a":${"[".repeat(5_000_000)}}`, unquoted]) {
      expect(() => repairModelJson(text)).toThrow(
        "模型 JSON 自动修复失败：JSON nested deeper than 256 levels",
      );
    }
  });
});

describe("parseOutlineJson", () => {
  it("strips a chapter number from the title and trims the fields", () => {
    expect(
      parseOutlineJson(
        '{"title":" 第12章 雨夜 ","goal":" 找到信 ","outline":" 场景一 ","extra":1}',
      ),
    ).toEqual({ title: "雨夜", goal: "找到信", conflict: "", turningPoint: "", outline: "场景一" });
  });

  // The chapter list puts the number before the title: 第12章 第十二章 雨夜 said it twice.
  it.each([
    ["第十二章 雨夜", "雨夜"],
    ["第 一百零三 章 雾港", "雾港"],
    ["第两千章雨夜", "雨夜"],
    ["第一次出海", "第一次出海"],
  ])("strips the chapter number written in Chinese numerals: %s", (title, expected) => {
    expect(parseOutlineJson(JSON.stringify({ title, outline: "场景一" })).title).toBe(expected);
  });

  it("rejects an outline without scenes", () => {
    expect(() => parseOutlineJson('{"title":"雨夜","outline":"  "}')).toThrow(
      "模型章纲缺少详细场景内容",
    );
  });
});

describe("isPlaceholderTitle", () => {
  it.each([
    ["", 1, true],
    ["第十二章", 12, true],
    ["第 3 章", 3, true],
    ["新章节", 4, true],
    [" 未命名 ", 4, true],
    ["第3章 雨夜", 3, false],
    ["雨夜", 3, false],
  ])("%s (chapter %i) -> %s", (title, number, expected) => {
    expect(isPlaceholderTitle(title, number)).toBe(expected);
  });
});

describe("withoutClosingFence", () => {
  it.each([
    ["a fence after a line break", "正文\n```", "正文"],
    ["a fence with white space around it", "正文 \n``` \n", "正文"],
    ["four backticks, of which the last three are the fence", "````", "`"],
    ["no fence, trailing white space kept", "正文  ", "正文  "],
    ["a fence that does not end the text", "```\n正文", "```\n正文"],
  ])("takes off %s", (_name, text, expected) => {
    expect(withoutClosingFence(text)).toBe(expected);
  });

  // A degenerate answer holds a long run of white space; a pattern that tries
  // every start in it took minutes for a run like this one.
  const run = " ".repeat(300_000);
  it.each([
    ["repairModelJson", () => repairModelJson(`{"a": "雾${run}港"}`), { a: `雾${run}港` }],
    [
      "repairModelJson, fenced",
      () => repairModelJson(`\`\`\`json\n{"a": 1}${run}\n\`\`\``),
      { a: 1 },
    ],
    [
      "splitChapterTitle",
      () => splitChapterTitle(`章名：雾港\n正文${run}完`),
      { title: "雾港", content: `正文${run}完` },
    ],
    [
      "splitChapterTitle, fenced",
      () => splitChapterTitle(`\`\`\`text\n章名：雾港\n正文${run}\`\`\`${run}`),
      { title: "雾港", content: "正文" },
    ],
  ])("leaves %s an answer with a long run of white space in one pass", (_name, read, expected) => {
    expect(read()).toEqual(expected);
  });
});

describe("splitChapterTitle", () => {
  it.each([
    ["bracketed chapter name", "【章名：雾港来信】\n正文", "雾港来信", "正文"],
    [
      "bracket with spaces and ASCII colon",
      " 【 标题 : 雾港来信 】\r\n\r\n正文\n第二段",
      "雾港来信",
      "正文\n第二段",
    ],
    ["plain chapter name line", "章节标题：回声\n正文", "回声", "正文"],
    ["chapter number line", "第十二章：雨夜\n\n正文", "雨夜", "正文"],
    ["chapter number, title on the next line", "第3章\n雨夜惊变\n正文", "雨夜惊变", "正文"],
    ["numbered title is stripped", "【章名：第3章 雨夜】\n正文", "雨夜", "正文"],
    ["title numbered in Chinese numerals", "【章名：第十二章 雨夜】\n正文", "雨夜", "正文"],
    [
      "title with inner spaces and trailing blanks",
      "标题：雾港 来信 \t\n正文",
      "雾港 来信",
      "正文",
    ],
    [
      "title of exactly 40 characters",
      `【章名：${"长".repeat(40)}  】\n正文`,
      "长".repeat(40),
      "正文",
    ],
    ["fenced answer", "```text\n【章名：雾港来信】\n正文\n```", "雾港来信", "正文"],
    ["ideographic spaces around the name", "章名：\u3000雾港来信\u3000\n正文", "雾港来信", "正文"],
    ["ideographic space after a numbered title", "第3章\u3000雨夜\u3000\r\n正文", "雨夜", "正文"],
    ["no-break space after a title", "标题：回声\u00a0\n正文", "回声", "正文"],
  ])("%s", (_name, text, title, content) => {
    expect(splitChapterTitle(text)).toEqual({ title, content });
  });

  it.each([
    ["one-character title", "章名: X\n正文"],
    ["one-character title followed by spaces", "章名：X  \n正文"],
    ["one-character title in brackets, spaces before the bracket", "【章名：雾 】\n正文"],
    ["one-character title after a chapter number", "第3章 雨 \n正文"],
    ["one-line answer", "【章名：雾港来信】"],
    ["title over 40 characters", `【章名：${"长".repeat(41)}】\n正文`],
  ])("finds no title in a %s", (_name, text) => {
    expect(splitChapterTitle(text)).toEqual({ title: "", content: text.trim() });
  });
});

describe("parseIntelligenceDraft", () => {
  it("keeps the six types with the fields of each and drops the rest", () => {
    const draft = parseIntelligenceDraft(`好的：
\`\`\`json
{"summary":"林舟抵达雾港","items":[
 {"type":"character_status","title":"林舟登场","characterName":"林舟","status":"疲惫","appearanceStatus":"出场","mustAppearNext":"yes","plotName":"ignored"},
 {"type":"new_character","characterName":"阿沅","role":"向导","identity":"船工","status":null,"appearanceStatus":"已出场","mustAppearNext":true},
 {"type":"relationship","sourceName":"林舟","targetName":"阿沅","label":"同行","closenessDelta":"abc"},
 {"type":"plot","plotName":"寻父","progressDelta":"10","nextEvent":"进港"},
 {"type":"foreshadow","title":"","foreshadowStatus":"推进中","description":"铜钥匙"},
 {"type":"timeline","title":"抵港","date":"第 1 天","characterNames":["林舟",2],"plotNames":"寻父"},
 {"type":"weather","title":"雨"},
 "not an object"
]}
\`\`\``);
    expect(draft.summary).toBe("林舟抵达雾港");
    expect(draft.id).toMatch(UUID);
    expect(new Date(draft.createdAt).toISOString()).toBe(draft.createdAt);
    const items = draft.items.map(({ id, ...rest }) => {
      expect(id).toMatch(UUID);
      return rest;
    });
    expect(items).toEqual([
      {
        type: "character_status",
        title: "林舟登场",
        description: "",
        selected: true,
        characterName: "林舟",
        status: "疲惫",
      },
      {
        type: "new_character",
        title: "未命名变化",
        description: "",
        selected: true,
        characterName: "阿沅",
        role: "向导",
        identity: "船工",
        appearanceStatus: "已出场",
        mustAppearNext: true,
      },
      {
        type: "relationship",
        title: "未命名变化",
        description: "",
        selected: true,
        sourceName: "林舟",
        targetName: "阿沅",
        label: "同行",
        closenessDelta: NaN,
      },
      {
        type: "plot",
        title: "未命名变化",
        description: "",
        selected: true,
        plotName: "寻父",
        nextEvent: "进港",
        progressDelta: 10,
      },
      {
        type: "foreshadow",
        title: "未命名变化",
        description: "铜钥匙",
        selected: true,
        foreshadowStatus: "推进中",
      },
      {
        type: "timeline",
        title: "抵港",
        description: "",
        selected: true,
        date: "第 1 天",
        characterNames: ["林舟", "2"],
      },
    ]);
    expect(new Set(draft.items.map((item) => item.id)).size).toBe(6);
  });

  it.each([
    ["no braces", "没有结果", "模型没有返回有效的结构化情报"],
    ["items missing", '{"summary":"x"}', "情报结果缺少 items 数组"],
    ["items not a list", '{"items":{}}', "情报结果缺少 items 数组"],
  ])("rejects %s", (_name, text, message) => {
    expect(() => parseIntelligenceDraft(text)).toThrow(new Error(message));
  });
});

describe("parseReviewReport", () => {
  it("clamps scores and reads the dimensions in the model's order", () => {
    const report = parseReviewReport(
      '```json\n{"overallScore":120,"summary":"稳",dimensions:[{"name":"人物行为","score":-5,"issues":["a",1],"suggestions":"b"},7,{"score":"90"}]}\n```',
    );
    expect(report.overallScore).toBe(100);
    expect(report.summary).toBe("稳");
    expect(report.dimensions).toEqual([
      { name: "人物行为", score: 0, issues: ["a", "1"], suggestions: [] },
      { name: "未命名维度", score: 0, issues: [], suggestions: [] },
    ]);
    expect(report.id).toMatch(UUID);
  });

  it("does not round a parsed score", () => {
    expect(parseReviewReport('{"overallScore":87.5,"dimensions":[]}').overallScore).toBe(87.5);
    expect(parseReviewReport('{"dimensions":[]}').overallScore).toBe(0);
  });

  it.each([
    ["no braces", "很好", "模型没有返回有效的审稿报告"],
    ["dimensions missing", '{"overallScore":80}', "审稿报告缺少六维评分"],
  ])("rejects %s", (_name, text, message) => {
    expect(() => parseReviewReport(text)).toThrow(new Error(message));
  });
});
