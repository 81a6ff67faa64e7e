import { describe, expect, it } from "vitest";
import {
  makeCanonEntry,
  makeCharacter,
  makeForeshadow,
  makeNovel,
  makeRelationship,
  makeSummary,
  makeTimelineEvent,
} from "../engine/testing/novelFixture";
import { createInitialWorkspace } from "../store/workspace";
import { createSampleNovel } from "../store/workspace/sampleNovel";
import { chapter } from "../store/workspace/testing/fixtures";
import type { Novel } from "../store/workspace/types";
import { newEntityMapping, type EntityMapping } from "./entityMapping";
import { buildImportDraft } from "./importDraft";
import type { ImportDraft } from "./importDraftTypes";
import { appendImportedNovels, buildImportOutput, buildOutputNovel } from "./importOutput";

/** Every id held anywhere in the novel: record ids and references alike. */
function idsIn(value: unknown, found = new Set<string>(), key = ""): Set<string> {
  if (Array.isArray(value)) for (const item of value) idsIn(item, found, key);
  else if (value && typeof value === "object")
    for (const [childKey, child] of Object.entries(value)) idsIn(child, found, childKey);
  else if (typeof value === "string" && (key === "id" || key.endsWith("Id") || key.endsWith("Ids")))
    found.add(value);
  return found;
}

/** A package-like novel whose records refer to each other across every kind of reference. */
function linkedNovel(): Novel {
  const base = makeNovel({ id: "src", title: "雾港" });
  return {
    ...base,
    volumes: [{ id: "v1", title: "南港", outline: "卷纲", order: 1, summary: "卷摘要" }],
    chapters: [
      chapter("c1", 1, {
        title: "风起",
        content: "<p>李云飞和李云</p>",
        volumeId: "v1",
        characterIds: ["p1"],
      }),
      chapter("c2", 2, {
        title: "夜谈",
        content: "<p>李云走了</p>",
        volumeId: "v1",
        dependencyIds: ["c1"],
      }),
      chapter("c3", 3, { title: "空", content: "" }),
    ],
    characters: [
      makeCharacter("p1", {
        name: "李云",
        memories: [{ id: "m1", chapterId: "c2", text: "李云记得", createdAt: "t" }],
      }),
      makeCharacter("p2", { name: "王五" }),
    ],
    relationships: [
      makeRelationship("r1", "p1", "p2", {
        history: [
          {
            id: "h1",
            chapterId: "c1",
            text: "x",
            closenessBefore: 1,
            closenessAfter: 2,
            createdAt: "t",
          },
        ],
      }),
    ],
    foreshadows: [makeForeshadow("f1", { introducedChapterId: "c1", latestChapterId: "c2" })],
    timeline: [makeTimelineEvent("t1", { chapterId: "c2", characterIds: ["p1"] })],
    canonEntries: [makeCanonEntry("k1", { sourceChapterId: "c1", sourceChapterIds: ["c1", "c2"] })],
    contextSummaries: [makeSummary(1, 2)],
    storyBranches: [
      {
        id: "b1",
        name: "支线",
        fromChapterId: "c1",
        targetChapterId: "c2",
        premise: "",
        content: "",
        status: "试验中",
        createdAt: "t",
        updatedAt: "t",
      },
    ],
  };
}

function draftOf(novel: Novel): ImportDraft {
  return buildImportDraft("雾港.zip", "zip", "Inkmeadow 工程包", novel, []);
}

const person = (source: string, target: string): EntityMapping => ({
  ...newEntityMapping(source),
  target,
});

describe("buildImportOutput", () => {
  it("remix: a locked, unmapped reference copy and an editable mapped re-creation, sharing no id", () => {
    const library = createInitialWorkspace();
    const source = linkedNovel();
    const draft = draftOf(source);
    const mappings = [person("李云", "周衡"), person("李云飞", "韩越")];
    const [reference, remix] = buildImportOutput(draft, mappings, [], { mode: "remix" });

    expect(reference.title).toBe("雾港（参考原作）");
    expect(reference.summary).toBe("由“雾港.zip”导入的只读参考稿。");
    expect(reference.chapters.every((item) => item.locked)).toBe(true);
    expect(reference.chapters.map((item) => item.content)).toEqual([
      "<p>李云飞和李云</p>",
      "<p>李云走了</p>",
    ]);
    expect(reference.characters.map((item) => item.name)).toEqual(["李云", "王五"]);

    expect(remix.title).toBe("雾港（二次创作）");
    expect(remix.summary).toBe("基于“雾港.zip”生成的规则化二次创作稿；未调用 AI。");
    expect(remix.chapters.some((item) => item.locked)).toBe(false);
    expect(remix.chapters.map((item) => item.content)).toEqual([
      "<p>韩越和周衡</p>",
      "<p>周衡走了</p>",
    ]);
    expect(remix.characters.map((item) => item.name)).toEqual(["周衡", "王五", "韩越"]);

    const groups = [reference, remix, ...library.novels, source].map((novel) => idsIn(novel));
    for (let i = 0; i < groups.length; i += 1)
      for (let j = i + 1; j < groups.length; j += 1)
        expect([...groups[i]].filter((id) => groups[j].has(id))).toEqual([]);
  });

  it("keeps every reference pointing at the copies, the canon entry's source chapters included", () => {
    const [copy] = buildImportOutput(draftOf(linkedNovel()), [], [], { mode: "direct" });
    const [first, second] = copy.chapters;
    const [liYun, wangWu] = copy.characters;
    expect(first.volumeId).toBe(copy.volumes[0].id);
    expect(second.dependencyIds).toEqual([first.id]);
    expect(liYun.memories![0].chapterId).toBe(second.id);
    expect(copy.relationships[0]).toMatchObject({
      sourceCharacterId: liYun.id,
      targetCharacterId: wangWu.id,
    });
    expect(copy.relationships[0].history![0].chapterId).toBe(first.id);
    expect(copy.foreshadows[0]).toMatchObject({
      introducedChapterId: first.id,
      latestChapterId: second.id,
    });
    expect(copy.timeline[0]).toMatchObject({ chapterId: second.id, characterIds: [liYun.id] });
    expect(copy.canonEntries![0]).toMatchObject({
      sourceChapterId: first.id,
      sourceChapterIds: [first.id, second.id],
    });
    expect(copy.storyBranches![0]).toMatchObject({
      fromChapterId: first.id,
      targetChapterId: second.id,
    });
    expect(copy.volumes[0]).toMatchObject({
      title: "南港",
      outline: "卷纲",
      summary: "卷摘要",
      order: 1,
    });
    expect(copy.activeExportTemplateId).toBe(
      copy.exportTemplates!.find((item) => item.name === "网文发布")!.id,
    );
    expect(copy.summary).toBe("由“雾港.zip”导入；已完成用户确认的规则化实体映射。");
  });

  it("writes the chapters in the author's order, renumbered, with their corrected titles and volumes", () => {
    const draft = buildImportDraft(
      "书.txt",
      "txt",
      "UTF-8",
      makeNovel({
        chapters: [
          chapter("a", 1, { content: "<p>一</p>" }),
          chapter("b", 2, { content: "<p>二</p>" }),
          chapter("c", 3, { content: "<p>三</p>" }),
        ],
      }),
      [],
    );
    draft.chapters[2].number = 1;
    draft.chapters[2].title = "  ";
    draft.chapters[1].volumeTitle = "第二卷";
    const novel = buildOutputNovel(draft);
    expect(novel.chapters.map((item) => [item.number, item.title, item.content])).toEqual([
      [1, "第1章", "<p>一</p>"],
      [2, "第2章", "<p>三</p>"],
      [3, "第2章", "<p>二</p>"],
    ]);
    expect(novel.volumes.map((volume) => volume.title)).toEqual(["第一卷", "第二卷"]);
    expect(novel.chapters[2].volumeId).toBe(novel.volumes[1].id);
  });

  it("keeps a project's reading order by number where its volumes interleave", () => {
    const draft = buildImportDraft(
      "书.zip",
      "zip",
      "Inkmeadow 工程包",
      makeNovel({
        volumes: [
          { id: "v1", title: "上卷", outline: "", order: 1 },
          { id: "v2", title: "下卷", outline: "", order: 2 },
        ],
        chapters: [
          chapter("a", 1, { title: "甲", content: "<p>一</p>", volumeId: "v1" }),
          chapter("b", 2, { title: "乙", content: "<p>二</p>", volumeId: "v2" }),
          chapter("c", 3, { title: "丙", content: "<p>三</p>", volumeId: "v1" }),
        ],
      }),
      [],
    );
    const novel = buildOutputNovel(draft);
    expect(novel.chapters.map((item) => [item.number, item.title])).toEqual([
      [1, "甲"],
      [2, "乙"],
      [3, "丙"],
    ]);
  });

  it("adds mapped people as characters with the drafted relationships", () => {
    const draft = draftOf(linkedNovel());
    const a = person("李云", "周衡");
    const b = person("韩越", "韩越");
    const [novel] = buildImportOutput(
      draft,
      [a, b],
      [
        {
          id: "r",
          sourceMappingId: b.id,
          targetMappingId: a.id,
          label: " 搭档 ",
          closeness: 55.6,
          note: " 旧识 ",
        },
      ],
      { mode: "direct" },
    );
    const added = novel.characters.find((item) => item.name === "韩越")!;
    expect(added).toMatchObject({
      role: "人物",
      bio: "由导入实体映射创建；原名称：韩越",
      status: "导入待确认",
      color: "#766A5F",
      appearanceStatus: "已出场",
    });
    const zhou = novel.characters.find((item) => item.name === "周衡")!;
    expect(novel.relationships.find((item) => item.sourceCharacterId === added.id)).toMatchObject({
      targetCharacterId: zhou.id,
      label: "搭档",
      closeness: 56,
      note: "旧识",
    });
    expect(novel.chapters[0].characterIds).toEqual([zhou.id]);
  });

  it("refuses a draft with issues, naming all of them", () => {
    const draft = draftOf(linkedNovel());
    draft.title = " ";
    expect(() => buildImportOutput(draft, [person("", "x")], [], { mode: "direct" })).toThrow(
      "作品名称不能为空。\n启用的映射必须填写原名称和新名称。",
    );
  });

  it("imports the sample novel as a remix with its records intact", () => {
    const sample = createSampleNovel();
    const [reference, remix] = buildImportOutput(draftOf(sample), [person("沈砚", "陆舟")], [], {
      mode: "remix",
    });
    expect(reference.characters.length).toBe(sample.characters.length);
    expect(remix.chapters[0].content).not.toContain("沈砚");
    expect(remix.chapters[0].content).toContain("陆舟");
    expect(remix.plotLines.length).toBe(sample.plotLines.length);
  });
});

describe("appendImportedNovels", () => {
  it("appends the novels and opens the last one on its first chapter", () => {
    const library = createInitialWorkspace();
    const [reference, remix] = buildImportOutput(draftOf(linkedNovel()), [], [], { mode: "remix" });
    const next = appendImportedNovels(library, [reference, remix]);
    expect(next.novels.map((novel) => novel.id)).toEqual([
      ...library.novels.map((novel) => novel.id),
      reference.id,
      remix.id,
    ]);
    expect(next.activeNovelId).toBe(remix.id);
    expect(next.activeChapterId).toBe(remix.chapters[0].id);
    expect(appendImportedNovels(library, [])).toBe(library);
  });
});
