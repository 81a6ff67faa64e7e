import { describe, expect, it } from "vitest";
import { deepFreeze } from "../../gateway/testing/deepFreeze";
import { chapter, character, novel } from "./testing/fixtures";
import {
  deleteCharacter,
  deleteForeshadow,
  deletePlotLine,
  deleteTimelineEvent,
  swapWithNeighbour,
} from "./storyRecords";
import { moveVolume, newVolume } from "./volumes";
import type { Novel, Relationship, TimelineEvent } from "./types";

const time = "2026-01-01T00:00:00.000Z";

function relation(id: string, source: string, target: string): Relationship {
  return {
    id,
    sourceCharacterId: source,
    targetCharacterId: target,
    label: "",
    closeness: 50,
    note: "",
    updatedAt: time,
  };
}

function event(id: string, changes: Partial<TimelineEvent> = {}): TimelineEvent {
  return { id, date: "", title: id, chapterId: null, description: "", ...changes };
}

const book: Novel = deepFreeze(
  novel("n", {
    characters: [
      character("a", "林照", "#111111", {
        memories: [{ id: "m1", chapterId: null, text: "提到周沉", createdAt: time }],
      }),
      character("b", "周沉"),
      character("c", "许澄"),
    ],
    relationships: [relation("ab", "a", "b"), relation("ba", "b", "a"), relation("ac", "a", "c")],
    plotLines: [
      {
        id: "p1",
        name: "主线",
        type: "主线",
        status: "进行中",
        progress: 0,
        summary: "",
        nextEvent: "",
        clues: [],
      },
    ],
    foreshadows: [
      {
        id: "f1",
        title: "旧信",
        status: "待推进",
        description: "",
        introducedChapterId: null,
        latestChapterId: null,
        plannedResolution: "",
      },
    ],
    chapters: [
      chapter("c1", 1, { characterIds: ["a", "b"], plotLineIds: ["p1"], foreshadowIds: ["f1"] }),
      chapter("c2", 2),
    ],
    timeline: [event("e1", { characterIds: ["b", "c"], plotLineIds: ["p1"] }), event("e2")],
  }),
);

describe("deleting story records with their references", () => {
  it("removes a character's relationships in both directions and its ids, nothing else", () => {
    const next = deleteCharacter(book, "b");
    expect(next.characters.map((item) => item.id)).toEqual(["a", "c"]);
    expect(next.relationships.map((item) => item.id)).toEqual(["ac"]);
    expect(next.chapters[0].characterIds).toEqual(["a"]);
    expect(next.timeline[0].characterIds).toEqual(["c"]);
    expect(next.characters[0].memories).toBe(book.characters[0].memories);
    expect(next.chapters[1]).toBe(book.chapters[1]);
  });

  it("removes a plot line from chapters and timeline events", () => {
    const next = deletePlotLine(book, "p1");
    expect(next.plotLines).toEqual([]);
    expect(next.chapters[0].plotLineIds).toEqual([]);
    expect(next.timeline[0].plotLineIds).toEqual([]);
  });

  it("removes a foreshadow from the chapters", () => {
    const next = deleteForeshadow(book, "f1");
    expect(next.foreshadows).toEqual([]);
    expect(next.chapters[0].foreshadowIds).toEqual([]);
  });

  it("removes a timeline event and changes nothing else", () => {
    const next = deleteTimelineEvent(book, "e1");
    expect(next.timeline.map((item) => item.id)).toEqual(["e2"]);
    expect({ ...next, timeline: book.timeline }).toEqual(book);
  });
});

describe("ordering", () => {
  it.each([
    ["first up", "x", -1, ["x", "y", "z"]],
    ["last down", "z", 1, ["x", "y", "z"]],
    ["unknown", "q", 1, ["x", "y", "z"]],
    ["middle up", "y", -1, ["y", "x", "z"]],
    ["first down", "x", 1, ["y", "x", "z"]],
  ] as const)("swapWithNeighbour: %s", (_, id, step, expected) => {
    const list = [{ id: "x" }, { id: "y" }, { id: "z" }];
    const moved = swapWithNeighbour(list, id, step);
    expect(moved.map((item) => item.id)).toEqual(expected);
    if (expected.join() === "x,y,z") expect(moved).toBe(list);
  });

  it("gives a new volume the order after the largest, even with gaps", () => {
    const gapped = novel("g", {
      volumes: [
        { id: "v1", title: "一", outline: "", order: 1 },
        { id: "v3", title: "三", outline: "", order: 3 },
      ],
    });
    expect(newVolume(gapped, "new")).toEqual({ id: "new", title: "第3卷", outline: "", order: 4 });
  });

  it("moves a volume within the stored order and renumbers all", () => {
    const three = novel("t", {
      volumes: [
        { id: "v2", title: "二", outline: "", order: 5 },
        { id: "v1", title: "一", outline: "", order: 1 },
        { id: "v3", title: "三", outline: "", order: 9 },
      ],
    });
    const moved = moveVolume(three, "v3", -1);
    expect(moved.volumes.map((volume) => [volume.id, volume.order])).toEqual([
      ["v1", 1],
      ["v3", 2],
      ["v2", 3],
    ]);
    expect(moveVolume(three, "v1", -1)).toBe(three);
  });
});
