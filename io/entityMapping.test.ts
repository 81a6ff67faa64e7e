import { describe, expect, it } from "vitest";
import { makeCharacter, makeNovel, makeRelationship } from "../engine/testing/novelFixture";
import {
  countMappingHits,
  countMappingHitsSteps,
  extractNameCandidates,
  mappingTokens,
  mappingTokens as tokensFor,
  replaceHtmlByParsing,
  replaceHtmlWithTokens,
  replaceMappedHtml,
  replaceMappedText,
  validateImport,
  type EntityMapping,
  type ImportRelationshipDraft,
} from "./entityMapping";
import type { ImportChapterDraft, ImportDraft } from "./importDraftTypes";
import { MappingHitCache } from "./mappingHitCache";

let ids = 0;
function mapping(
  source: string,
  target: string,
  changes: Partial<EntityMapping> = {},
): EntityMapping {
  ids += 1;
  return { id: `m-${ids}`, kind: "person", source, target, aliases: [], enabled: true, ...changes };
}

function chapterDraft(html: string, changes: Partial<ImportChapterDraft> = {}): ImportChapterDraft {
  ids += 1;
  return {
    id: `d-${ids}`,
    sourceChapterId: `c-${ids}`,
    sourceIndex: 0,
    number: 1,
    title: "第一章",
    volumeTitle: "第一卷",
    html,
    include: true,
    ...changes,
  };
}

function draftOf(chapters: ImportChapterDraft[], changes: Partial<ImportDraft> = {}): ImportDraft {
  return {
    fileName: "书.txt",
    format: "txt",
    encoding: "UTF-8",
    title: "雾港",
    author: "",
    chapters,
    warnings: [],
    totalCharacters: 0,
    imageCount: 0,
    sourceNovel: makeNovel(),
    ...changes,
  };
}

describe("replacement", () => {
  it("replaces the longer name first and never chains", () => {
    const mappings = [mapping("李云", "周衡"), mapping("李云飞", "韩越")];
    expect(replaceMappedText("李云飞和李云", mappings)).toBe("韩越和周衡");
    expect(replaceMappedText("A 和 B", [mapping("A", "B"), mapping("B", "C")])).toBe("B 和 C");
    expect(replaceMappedText("", mappings)).toBe("");
  });

  it("replaces aliases, leaves disabled and blank mappings alone", () => {
    const mappings = [
      mapping("沈砚", "陆舟", { aliases: ["阿砚", " ", "砚哥"] }),
      mapping("雾港", "云港", { enabled: false }),
      mapping(" ", "空"),
    ];
    expect(replaceMappedText("阿砚、砚哥和沈砚回到雾港", mappings)).toBe(
      "陆舟、陆舟和陆舟回到雾港",
    );
    expect(mappingTokens(mappings).map((token) => token.token)).toEqual(["沈砚", "阿砚", "砚哥"]);
  });

  it("keeps Latin names apart from everything the text holds", () => {
    // Every letter of every mapping gets replaced exactly once.
    const mappings = [mapping("A", "Q"), mapping("I", "V"), mapping("Q", "1"), mapping("V", "A")];
    expect(replaceMappedText("A I Q V QV1IA", mappings)).toBe("Q V 1 A 1A1VQ");
  });

  it("changes text in HTML but never tags or attributes", () => {
    const html =
      '<h2>李云</h2><p title="李云">李云说<strong>李</strong>云<img alt="李云" src="x"></p>';
    expect(replaceMappedHtml(html, [mapping("李云", "周衡")])).toBe(
      '<h2>周衡</h2><p title="李云">周衡说<strong>李</strong>云<img alt="李云" src="x"></p>',
    );
  });

  it.each([
    "<p>李云说：“走&amp;停”&nbsp;李云</p>",
    '<p>甲<strong>李云</strong>乙</p><h2>李云</h2><p><img src="x.png" alt="a>李云"><br>李云</p>',
    "<p>李&lt;云&gt;李云</p><ol><li>李云</li></ol>",
    "<p>&amp;lt;李云&#39;s</p>",
    "<p>&copy;李云</p><!-- 李云 --><p>李云</p>",
    "<p>李云</p><style>.李云{}</style>",
    "纯文本李云",
  ])("changes editor HTML %s as the parser does", (html) => {
    // Compared as parsed again: the serialisers differ in how they escape ">" in attributes.
    const reparsed = (text: string) =>
      new DOMParser().parseFromString(text, "text/html").body.innerHTML;
    for (const mappings of [
      [mapping("李云", "周<衡>&")],
      [mapping("李<云>", "周衡")],
      [mapping("云&amp;", "x")],
    ]) {
      const tokens = tokensFor(mappings);
      expect(reparsed(replaceHtmlWithTokens(html, tokens))).toBe(
        reparsed(replaceHtmlByParsing(html, tokens)),
      );
    }
  });
});

describe("countMappingHits", () => {
  const chapters = [
    chapterDraft("<p>李云飞和李云在港口。李云飞说话了。</p>", { title: "第一章" }),
    chapterDraft("<p>李云又来了。</p>", { title: "第二章" }),
    chapterDraft("<p>李云不在被排除的章节里计数。</p>", { include: false }),
  ];

  it("counts a name inside an enabled longer name only once, by the longer one", () => {
    const stats = countMappingHits(draftOf(chapters), [
      mapping("李云", "周衡"),
      mapping("李云飞", "韩越"),
    ]);
    expect(stats.map((stat) => stat.count)).toEqual([2, 2]);
    expect(stats[0].examples).toEqual([
      "第一章：李云飞和李云在港口。李云飞说话了。",
      "第二章：李云又来了。",
    ]);
  });

  it("counts every occurrence when the longer name is disabled", () => {
    const stats = countMappingHits(draftOf(chapters), [
      mapping("李云", "周衡"),
      mapping("李云飞", "韩越", { enabled: false }),
    ]);
    expect(stats.map((stat) => stat.count)).toEqual([4, 2]);
  });

  it("cuts examples to 20 characters around the name and keeps at most three", () => {
    const long = `${"甲".repeat(30)}李云${"乙".repeat(30)}`;
    const [stat] = countMappingHits(
      draftOf([chapterDraft(`<p>${long}</p><p>李云 李云 李云</p>`)]),
      [mapping("李云", "周衡")],
    );
    expect(stat.count).toBe(4);
    expect(stat.examples).toHaveLength(3);
    expect(stat.examples[0]).toBe(`第一章：${"甲".repeat(20)}李云${"乙".repeat(20)}`);
  });

  it("cuts examples between characters, never inside a character written as two code units", () => {
    const rare = "𠮷".repeat(15);
    const [stat] = countMappingHits(draftOf([chapterDraft(`<p>${rare}甲李云乙${rare}</p>`)]), [
      mapping("李云", "周衡"),
    ]);
    expect(stat.examples).toEqual([`第一章：${"𠮷".repeat(10)}甲李云乙${"𠮷".repeat(10)}`]);
  });

  // The wizard counts a step at a time between turns of the page: 30 names
  // enabled in a chapter of 3 MB were counted in one step of most of a second.
  it("counts the enabled names of a chapter a name a step, as it counts the disabled ones", () => {
    const names = [mapping("李云飞", "韩越"), mapping("李云", "周衡"), mapping("港口", "码头")];
    const texts = [{ title: "第一章", text: "李云飞和李云在港口。" }];
    for (const enabled of [true, false]) {
      const steps = countMappingHitsSteps(
        texts,
        names.map((name) => ({ ...name, enabled })),
      );
      let yields = 0;
      for (let step = steps.next(); !step.done; step = steps.next()) yields += 1;
      expect(yields).toBe(names.length);
    }
  });

  it("is computed once for unchanged chapters and names, again when a name changes", () => {
    const cache = new MappingHitCache();
    const mappings = [mapping("李云", "周衡")];
    const first = cache.count(chapters, mappings);
    expect(cache.count(chapters, [...mappings])).toBe(first);
    expect(cache.count(chapters, [{ ...mappings[0], target: "别人" }])).toBe(first);
    expect(cache.computations).toBe(1);
    expect(cache.count(chapters, [{ ...mappings[0], source: "李云飞" }])[0].count).toBe(2);
    const unticked = chapters.map((chapter, index) =>
      index === 1 ? { ...chapter, include: false } : chapter,
    );
    expect(cache.count(unticked, [mappings[0]])[0].count).toBe(3);
    expect(cache.computations).toBe(3);
  });
});

describe("extractNameCandidates", () => {
  it("finds speakers and named people by frequency, without stop words or excluded chapters", () => {
    const chapters = [
      chapterDraft(
        "<p>沈砚说道：“走吧。”林岚点头。他们说好了。</p><p>“真的吗？”林岚问。有个人名叫顾川。</p>",
      ),
      chapterDraft("<p>林岚转身。沈砚走进门。</p>"),
      chapterDraft("<p>甲乙说。甲乙说。甲乙说。</p>", { include: false }),
    ];
    expect(extractNameCandidates(chapters)).toEqual(["林岚", "沈砚", "顾川"]);
    // After a quotation, "说道" does not lend its 说 to the name.
    expect(
      extractNameCandidates([chapterDraft("<p>“走。”韩越说道。“停！”韩越飞道。</p>")]),
    ).toEqual(["韩越", "韩越飞"]);
    expect(extractNameCandidates(chapters, 1)).toEqual(["林岚"]);
  });
});

describe("validateImport", () => {
  const codes = (
    draft: ImportDraft,
    mappings: EntityMapping[],
    relationships: ImportRelationshipDraft[] = [],
  ) => validateImport(draft, mappings, relationships).map((issue) => issue.code);
  const draft = draftOf([chapterDraft("<p>正文</p>")]);

  it("needs a title and an included chapter", () => {
    expect(
      validateImport(
        draftOf([chapterDraft("<p>x</p>", { include: false })], { title: " " }),
        [],
        [],
      ).map((issue) => issue.message),
    ).toEqual(["作品名称不能为空。", "至少需要选择一个章节。"]);
  });

  it("checks the enabled mappings' names", () => {
    const shared = mapping("阿云", "周衡", { aliases: ["小云"] });
    expect(
      codes(draft, [
        mapping("", "甲"),
        mapping("乙", "乙", { enabled: false }),
        shared,
        mapping("李云", "周衡", { aliases: ["小云"] }),
        mapping("雾港", "周衡", { kind: "place" }),
      ]),
    ).toEqual(["mapping-required", "duplicate-source-token", "duplicate-target"]);
    expect(validateImport(draft, [shared, mapping("x", "周衡")], [])[0].message).toBe(
      "同类型实体不能同时映射为“周衡”。",
    );
  });

  it("finds characters that would share a name, whatever the mapping's kind", () => {
    const draftWithPeople = draftOf([chapterDraft("<p>x</p>")], {
      sourceNovel: makeNovel({
        characters: [makeCharacter("a", { name: "沈砚" }), makeCharacter("b", { name: "林岚" })],
      }),
    });
    const issues = validateImport(
      draftWithPeople,
      [mapping("沈砚", "林岚", { kind: "place" })],
      [],
    );
    expect(issues.map((issue) => [issue.code, issue.message])).toEqual([
      ["character-name-collision", "人物映射后存在重名“林岚”，请调整映射后再确认。"],
    ]);
  });

  it("lets through characters that already shared a name, and still finds the ones a mapping joins", () => {
    // The character page names every new card 新人物: a package with two of them
    // unrenamed could never be imported, as no mapping can part two equal names.
    const people = makeNovel({
      characters: [
        makeCharacter("a", { name: "新人物" }),
        makeCharacter("b", { name: " 新人物 " }),
        makeCharacter("c", { name: "林岚" }),
      ],
    });
    const draftWithPeople = draftOf([chapterDraft("<p>x</p>")], { sourceNovel: people });
    const cases: Array<[EntityMapping[], string[]]> = [
      [[], []],
      [[mapping("新人物", "沈砚")], []],
      [[mapping("新人物", "林岚")], ["林岚"]],
      [[mapping("林岚", "新人物")], ["新人物"]],
    ];
    for (const [mappings, collisions] of cases)
      expect(
        validateImport(draftWithPeople, mappings, [])
          .filter((issue) => issue.code === "character-name-collision")
          .map((issue) => issue.message),
      ).toEqual(collisions.map((name) => `人物映射后存在重名“${name}”，请调整映射后再确认。`));
  });

  it("checks relationships between enabled person mappings", () => {
    const a = mapping("沈砚", "陆舟");
    const b = mapping("林岚", "苏禾");
    const place = mapping("雾港", "云港", { kind: "place" });
    const relation = (
      from: EntityMapping,
      to: EntityMapping,
      changes: Partial<ImportRelationshipDraft> = {},
    ) => ({
      id: `r-${(ids += 1)}`,
      sourceMappingId: from.id,
      targetMappingId: to.id,
      label: "搭档",
      closeness: 50,
      note: "",
      ...changes,
    });
    const withExisting = draftOf([chapterDraft("<p>x</p>")], {
      sourceNovel: makeNovel({
        characters: [makeCharacter("c1", { name: "林岚" }), makeCharacter("c2", { name: "沈砚" })],
        relationships: [makeRelationship("r", "c1", "c2")],
      }),
    });
    expect(
      codes(
        withExisting,
        [a, b, place],
        [
          relation(a, place),
          relation(a, a),
          relation(a, b, { closeness: 101 }),
          relation(a, b, { label: " ", closeness: Number.NaN }),
          relation(b, a),
        ],
      ),
    ).toEqual([
      "relationship-person-missing",
      "relationship-self",
      "relationship-closeness",
      "duplicate-relationship",
      "relationship-label-required",
      "relationship-closeness",
      "relationship-already-exists",
    ]);
  });

  it.each([
    [-1, true],
    [-0.5, true],
    [0, false],
    [55.6, false],
    [100, false],
    [100.5, true],
    [Number.POSITIVE_INFINITY, true],
  ])("takes closeness %d as outside 0..100: %s", (closeness, refused) => {
    const a = mapping("沈砚", "陆舟");
    const b = mapping("林岚", "苏禾");
    const relationship = {
      id: "r",
      sourceMappingId: a.id,
      targetMappingId: b.id,
      label: "搭档",
      closeness,
      note: "",
    };
    const found = codes(draftOf([chapterDraft("<p>x</p>")]), [a, b], [relationship]);
    expect(found).toEqual(refused ? ["relationship-closeness"] : []);
  });
});
