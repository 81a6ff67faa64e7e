import { describe, expect, it } from "vitest";
import {
  copyChapter,
  deleteChapter,
  deleteNovel,
  deleteVolume,
  previewVolumeDeletion,
  repairActiveIds,
} from "./library";
import { deepFreeze } from "../../gateway/testing/deepFreeze";
import { chapter, character, novel, sceneCard, task, workspace } from "./testing/fixtures";
import type { AgentSession, CanonEntry, Volume } from "./types";

const later = "2026-06-01T00:00:00.000Z";

function session(id: string, novelId: string): AgentSession {
  return {
    id,
    novelId,
    chapterId: "",
    providerId: "",
    request: "",
    status: "completed",
    createdAt: "",
    updatedAt: "",
    steps: [],
    toolCalls: [],
  };
}

describe("repairActiveIds", () => {
  it("returns the input itself when both ids are valid", () => {
    const input = deepFreeze(
      workspace([novel("a"), novel("b")], { activeNovelId: "b", activeChapterId: "b-c2" }),
    );
    expect(repairActiveIds(input)).toBe(input);
  });

  it.each([
    ["an unknown novel", { activeNovelId: "zz", activeChapterId: "b-c2" }, ["a", "a-c1"]],
    ["a chapter of another novel", { activeNovelId: "b", activeChapterId: "a-c1" }, ["b", "b-c1"]],
    ["no ids", { activeNovelId: null, activeChapterId: null }, ["a", "a-c1"]],
  ])("repairs %s", (_name, ids, [novelId, chapterId]) => {
    const input = deepFreeze(workspace([novel("a"), novel("b")], ids));
    expect(repairActiveIds(input)).toMatchObject({
      activeNovelId: novelId,
      activeChapterId: chapterId,
    });
  });

  it("a novel without chapters has no active chapter; an empty library none at all", () => {
    expect(repairActiveIds(deepFreeze(workspace([novel("a", { chapters: [] })])))).toMatchObject({
      activeChapterId: null,
    });
    const empty = deepFreeze(workspace([], { activeNovelId: "x", activeChapterId: "y" }));
    expect(repairActiveIds(empty)).toMatchObject({ activeNovelId: null, activeChapterId: null });
  });
});

describe("deleteNovel", () => {
  const library = () =>
    deepFreeze(
      workspace([novel("a"), novel("b"), novel("c")], {
        generationTasks: [task("t1", "a"), task("t2", "b")],
        agentSessions: [session("s1", "a"), session("s2", "c")],
      }),
    );

  it("deleting the active novel activates the first remaining novel and drops only its tasks and runs", () => {
    const result = deleteNovel(library(), "a");
    expect(result.novels.map((item) => item.id)).toEqual(["b", "c"]);
    expect(result).toMatchObject({ activeNovelId: "b", activeChapterId: "b-c1" });
    expect(result.generationTasks.map((item) => item.id)).toEqual(["t2"]);
    expect(result.agentSessions.map((item) => item.id)).toEqual(["s2"]);
  });

  it("deleting another novel keeps the active ids", () => {
    const input = deepFreeze({ ...library(), activeNovelId: "c", activeChapterId: "c-c2" });
    expect(deleteNovel(input, "a")).toMatchObject({ activeNovelId: "c", activeChapterId: "c-c2" });
  });

  it("deleting the last novel leaves an empty library", () => {
    expect(deleteNovel(deepFreeze(workspace([novel("a")])), "a")).toMatchObject({
      novels: [],
      activeNovelId: null,
      activeChapterId: null,
    });
  });

  it("an unknown id only repairs the active ids", () => {
    const valid = library();
    expect(deleteNovel(valid, "zz")).toBe(valid);
  });
});

describe("volume deletion", () => {
  const volumes = (orders: number[]): Volume[] =>
    orders.map((order, index) => ({
      id: `v${index + 1}`,
      title: `卷${order}`,
      outline: "",
      order,
    }));
  const book = deepFreeze(
    novel("n", {
      volumes: volumes([2, 1, 3]),
      chapters: [
        chapter("c1", 1, { volumeId: "v1" }),
        chapter("c2", 2, { volumeId: "v1" }),
        chapter("c3", 3, { volumeId: "v3" }),
      ],
    }),
  );

  it.each([
    ["the middle volume", "v1", { fallbackVolumeId: "v3", fallbackTitle: "卷3", chapterCount: 2 }],
    ["the last volume", "v3", { fallbackVolumeId: "v1", fallbackTitle: "卷2", chapterCount: 1 }],
    ["the first volume", "v2", { fallbackVolumeId: "v1", chapterCount: 0 }],
  ])("previews %s", (_name, id, expected) => {
    expect(previewVolumeDeletion(book, id)).toMatchObject({ removedVolumeId: id, ...expected });
  });

  it("gives no preview for the only volume or an unknown id, and deleteVolume returns the novel itself", () => {
    const single = deepFreeze(novel("n"));
    expect(previewVolumeDeletion(single, "n-v1")).toBeNull();
    expect(deleteVolume(single, "n-v1")).toBe(single);
    expect(previewVolumeDeletion(book, "zz")).toBeNull();
    expect(deleteVolume(book, "zz")).toBe(book);
  });

  it("deleting the volume with order 2 renumbers the rest and moves its chapters to the next volume", () => {
    const result = deleteVolume(book, "v1", later);
    expect(result.volumes.map((volume) => [volume.id, volume.order])).toEqual([
      ["v2", 1],
      ["v3", 2],
    ]);
    expect(result.chapters.map((item) => item.volumeId)).toEqual(["v3", "v3", "v3"]);
    expect(result.updatedAt).toBe(later);
  });

  it("counts and moves the chapters listed under the first volume whose own volume is gone or unset", () => {
    const strays = deepFreeze({
      ...book,
      chapters: [
        ...book.chapters,
        chapter("c4", 4, { volumeId: "gone" }),
        chapter("c5", 5, { volumeId: null }),
      ],
    });
    expect(previewVolumeDeletion(strays, "v2")).toMatchObject({ chapterCount: 2 });
    expect(previewVolumeDeletion(strays, "v1")).toMatchObject({ chapterCount: 2 });
    const result = deleteVolume(strays, "v2", later);
    expect(result.chapters.map((item) => item.volumeId)).toEqual(["v1", "v1", "v3", "v1", "v1"]);
    expect(deleteVolume(strays, "v3", later).chapters.map((item) => item.volumeId)).toEqual([
      "v1",
      "v1",
      "v1",
      "gone",
      null,
    ]);
  });
});

describe("deleteChapter", () => {
  const canonEntry = (id: string, fields: Partial<CanonEntry>): CanonEntry => ({
    id,
    category: "不可更改",
    title: "",
    content: "",
    sourceChapterId: null,
    locked: false,
    updatedAt: "",
    ...fields,
  });
  const book = deepFreeze(
    novel("n", {
      chapters: [
        chapter("c3", 3, { dependencyIds: ["c2", "c1", "c3", "gone", "c1"] }),
        chapter("c1", 1),
        chapter("c2", 2),
      ],
      characters: [
        {
          id: "a",
          name: "甲",
          role: "",
          age: "",
          identity: "",
          personality: "",
          bio: "",
          status: "",
          color: "#000000",
          memories: [
            { id: "m1", chapterId: "c2", text: "", createdAt: "" },
            { id: "m2", chapterId: "c1", text: "", createdAt: "" },
          ],
        },
        character("b", "乙"),
      ],
      relationships: [
        {
          id: "r",
          sourceCharacterId: "a",
          targetCharacterId: "b",
          label: "",
          closeness: 50,
          note: "",
          updatedAt: "",
          history: [
            {
              id: "h",
              chapterId: "c2",
              text: "",
              closenessBefore: 1,
              closenessAfter: 2,
              createdAt: "",
            },
          ],
        },
      ],
      timeline: [{ id: "t", date: "", title: "", chapterId: "c2", description: "" }],
      foreshadows: [
        {
          id: "f",
          title: "",
          status: "待推进",
          description: "",
          introducedChapterId: "c2",
          latestChapterId: "c3",
          plannedResolution: "",
        },
      ],
      canonEntries: [
        canonEntry("k1", { sourceChapterId: "c2", sourceChapterIds: ["c2", "c3"] }),
        canonEntry("k2", { sourceChapterId: "c3" }),
      ],
    }),
  );

  it("renumbers the rest in number order and clears every link to the chapter", () => {
    const result = deleteChapter(book, "c2", later);
    expect(result.updatedAt).toBe(later);
    expect(result.chapters.map((item) => [item.id, item.number])).toEqual([
      ["c1", 1],
      ["c3", 2],
    ]);
    expect(result.chapters[1].dependencyIds).toEqual(["c1"]);
    expect(result.characters[0].memories!.map((memory) => memory.chapterId)).toEqual([null, "c1"]);
    expect(result.characters[1].memories).toEqual([]);
    expect(result.relationships[0].history![0].chapterId).toBeNull();
    expect(result.timeline[0].chapterId).toBeNull();
    expect(result.foreshadows[0]).toMatchObject({
      introducedChapterId: null,
      latestChapterId: "c3",
    });
    expect(
      result.canonEntries!.map((entry) => [entry.sourceChapterId, entry.sourceChapterIds]),
    ).toEqual([
      [null, ["c3"]],
      ["c3", undefined],
    ]);
  });
});

describe("copyChapter", () => {
  it("copies the text without history, notes, lock or review", () => {
    const source = deepFreeze(
      chapter("c1", 1, {
        content: "<p>正文</p>",
        locked: true,
        bookmarked: true,
        characterIds: ["a"],
        dependencyIds: ["c0"],
        versions: [1, 2, 3].map((index) => ({
          id: `v${index}`,
          label: "",
          content: "",
          createdAt: "",
        })),
        reviewReport: { id: "r", createdAt: "", overallScore: 80, summary: "", dimensions: [] },
        sceneCards: [sceneCard("s", { title: "t" })],
      }),
    );
    const copy = copyChapter(source, { id: "c9", number: 2, title: "第1章（副本）" });
    expect(copy).toMatchObject({
      id: "c9",
      number: 2,
      title: "第1章（副本）",
      content: "<p>正文</p>",
      locked: false,
      bookmarked: false,
      versions: [],
      annotations: [],
      sceneCards: [],
      dependencyIds: [],
      reviewReport: null,
      intelligenceDraft: null,
    });
    expect(copy.characterIds).toEqual(["a"]);
    expect(copy.characterIds).not.toBe(source.characterIds);
  });
});
