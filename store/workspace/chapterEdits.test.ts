import { describe, expect, it } from "vitest";
import {
  addAnnotation,
  deleteAnnotation,
  toggleAnnotationResolved,
  updateAnnotation,
} from "./annotations";
import { addChapterVersion, deleteChapterVersion, restoreChapterVersion } from "./chapterVersions";
import {
  addSceneCard,
  deleteSceneCard,
  emptySceneDraft,
  moveSceneCard,
  sceneEditorState,
  updateSceneCard,
} from "./sceneCards";
import { deepFreeze } from "../../gateway/testing/deepFreeze";
import { chapter } from "./testing/fixtures";
import type { SceneCard } from "./types";

describe("chapter versions", () => {
  const base = deepFreeze(chapter("c", 1, { content: "<p>旧</p>" }));

  it.each([
    ["  ", "手动快照"],
    ["", "手动快照"],
    ["  AI 续写前 ", "AI 续写前"],
  ])("label %j is saved as %j with the current text, newest first", (label, expected) => {
    const once = addChapterVersion(base, { id: "v1", label: "第一次", createdAt: "t1" });
    const result = addChapterVersion(deepFreeze(once), { id: "v2", label, createdAt: "t2" });
    expect(result.versions.map((version) => [version.id, version.label, version.content])).toEqual([
      ["v2", expected, "<p>旧</p>"],
      ["v1", "第一次", "<p>旧</p>"],
    ]);
    expect(result.updatedAt).toBe(base.updatedAt);
  });

  it("restoring puts a protection copy of the replaced text first and keeps the restored version", () => {
    const saved = deepFreeze({
      ...addChapterVersion(base, { id: "v1", label: "AI 续写前", createdAt: "t1" }),
      content: "<p>新</p>",
    });
    const result = restoreChapterVersion(saved, "v1", { protectionId: "p", restoredAt: "t9" });
    expect(result.content).toBe("<p>旧</p>");
    expect(result.updatedAt).toBe("t9");
    expect(result.versions).toEqual([
      { id: "p", label: "恢复前保护 · AI 续写前", content: "<p>新</p>", createdAt: "t9" },
      { id: "v1", label: "AI 续写前", content: "<p>旧</p>", createdAt: "t1" },
    ]);
  });

  it("unknown ids return the chapter itself", () => {
    expect(restoreChapterVersion(base, "zz", { protectionId: "p", restoredAt: "t" })).toBe(base);
    expect(deleteChapterVersion(base, "zz")).toBe(base);
  });

  it("deletes one version", () => {
    const saved = deepFreeze(addChapterVersion(base, { id: "v1", label: "", createdAt: "t" }));
    expect(deleteChapterVersion(saved, "v1").versions).toEqual([]);
  });
});

describe("annotations", () => {
  it("adds first, edits, toggles and deletes, trimming texts", () => {
    let current = deepFreeze(chapter("c", 1));
    current = deepFreeze(
      addAnnotation(current, { id: "a1", text: " 一 ", quote: " 引 ", createdAt: "t1" }),
    );
    current = deepFreeze(
      addAnnotation(current, { id: "a2", text: "二", quote: "", createdAt: "t2" }),
    );
    expect(current.annotations!.map((annotation) => annotation.id)).toEqual(["a2", "a1"]);
    expect(current.annotations![1]).toEqual({
      id: "a1",
      text: "一",
      quote: "引",
      resolved: false,
      createdAt: "t1",
    });
    current = deepFreeze(updateAnnotation(current, "a1", { text: " 改 ", quote: " 新引 " }));
    current = deepFreeze(toggleAnnotationResolved(current, "a1"));
    expect(current.annotations![1]).toMatchObject({ text: "改", quote: "新引", resolved: true });
    expect(current.annotations![0].resolved).toBe(false);
    expect(deleteAnnotation(current, "a2").annotations!.map((annotation) => annotation.id)).toEqual(
      ["a1"],
    );
  });
});

describe("scene cards", () => {
  const card = (id: string, order: number): SceneCard => ({
    ...emptySceneDraft(),
    id,
    title: id,
    order,
  });
  const withCards = (...cards: SceneCard[]) => deepFreeze(chapter("c", 1, { sceneCards: cards }));
  const ids = (result: { sceneCards?: SceneCard[] }) =>
    result.sceneCards!.map((item) => [item.id, item.order]);

  it("cards stored with orders 2, 2, 7 come back as 1, 2, 3 with the tie broken by id", () => {
    expect(
      ids(deleteSceneCard(withCards(card("b", 2), card("a", 2), card("z", 7)), "none")),
    ).toEqual([
      ["a", 1],
      ["b", 2],
      ["z", 3],
    ]);
  });

  it.each([
    [
      "the first card up",
      "a",
      -1,
      [
        ["a", 1],
        ["b", 2],
        ["c", 3],
      ],
    ],
    [
      "the last card down",
      "c",
      1,
      [
        ["a", 1],
        ["b", 2],
        ["c", 3],
      ],
    ],
    [
      "an unknown card",
      "zz",
      1,
      [
        ["a", 1],
        ["b", 2],
        ["c", 3],
      ],
    ],
    [
      "the first card down",
      "a",
      1,
      [
        ["b", 1],
        ["a", 2],
        ["c", 3],
      ],
    ],
    [
      "the last card up",
      "c",
      -1,
      [
        ["a", 1],
        ["c", 2],
        ["b", 3],
      ],
    ],
  ] as const)("moving %s", (_name, id, step, expected) => {
    expect(
      ids(moveSceneCard(withCards(card("a", 1), card("b", 5), card("c", 9)), id, step)),
    ).toEqual(expected);
  });

  it("adds after the sorted cards with trimmed texts", () => {
    const result = addSceneCard(withCards(card("b", 4), card("a", 3)), {
      ...emptySceneDraft(),
      id: "n",
      title: " 新 ",
      location: " 港口 ",
    });
    expect(ids(result)).toEqual([
      ["a", 1],
      ["b", 2],
      ["n", 3],
    ]);
    expect(result.sceneCards![2]).toMatchObject({ title: "新", location: "港口" });
    expect(
      ids(addSceneCard(deepFreeze(chapter("c", 1)), { ...emptySceneDraft(), id: "n", title: "x" })),
    ).toEqual([["n", 1]]);
  });

  it("updates one card with trimmed texts", () => {
    const result = updateSceneCard(withCards(card("a", 1), card("b", 2)), "b", {
      goal: " 找到信 ",
    });
    expect(result.sceneCards![1]).toMatchObject({ id: "b", goal: "找到信", order: 2 });
    expect(result.sceneCards![0].goal).toBe("");
  });

  it("resets the scene editor to a new card", () => {
    expect(sceneEditorState("c7")).toEqual({
      sceneChapterId: "c7",
      editingSceneId: null,
      sceneDraft: emptySceneDraft(),
    });
  });
});
