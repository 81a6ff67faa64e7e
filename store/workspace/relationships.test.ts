import { describe, expect, it } from "vitest";
import { checkRelationshipPair, firstFreeRelationshipPair, firstOtherId } from "./relationships";
import type { Relationship } from "./types";

const relation = (id: string, source: string, target: string): Relationship => ({
  id,
  sourceCharacterId: source,
  targetCharacterId: target,
  label: "",
  closeness: 50,
  note: "",
  updatedAt: "",
});

describe("relationship rules", () => {
  it.each([
    ["one character at both ends", [], "A", "A", undefined, "self"],
    ["A to B beside B to A", [relation("r1", "B", "A")], "A", "B", undefined, null],
    ["A to B taken", [relation("r1", "A", "B")], "A", "B", undefined, "duplicate"],
    ["A to B being edited itself", [relation("r1", "A", "B")], "A", "B", "r1", null],
    [
      "A to B taken by another while editing",
      [relation("r1", "A", "B"), relation("r2", "A", "C")],
      "A",
      "B",
      "r2",
      "duplicate",
    ],
  ])("%s", (_name, relationships, source, target, editing, expected) => {
    expect(checkRelationshipPair(relationships, source, target, editing)).toBe(expected);
  });

  it.each([
    [
      "A to B taken",
      [relation("r1", "A", "B")],
      { sourceCharacterId: "B", targetCharacterId: "A" },
    ],
    ["both directions taken", [relation("r1", "A", "B"), relation("r2", "B", "A")], null],
    ["nothing taken", [], { sourceCharacterId: "A", targetCharacterId: "B" }],
  ])("first free pair with %s", (_name, relationships, expected) => {
    expect(firstFreeRelationshipPair(["A", "B"], relationships)).toEqual(expected);
  });

  it("finds the first free pair of a large cast reading each relationship once", () => {
    // 500 characters, the first ten related to everyone: the first free pair
    // is the eleventh character's first. Testing every pair against every
    // relationship read them 25 million times and held the page on 新建关系.
    const ids = Array.from({ length: 500 }, (_, i) => `c${i}`);
    let reads = 0;
    const relationships = ids.slice(0, 10).flatMap((source) =>
      ids
        .filter((target) => target !== source)
        .map((target) => {
          const made = relation(`${source}-${target}`, source, target);
          return Object.defineProperty(made, "sourceCharacterId", {
            get: () => {
              reads += 1;
              return source;
            },
          });
        }),
    );
    expect(firstFreeRelationshipPair(ids, relationships)).toEqual({
      sourceCharacterId: "c10",
      targetCharacterId: "c0",
    });
    expect(reads).toBeLessThanOrEqual(relationships.length);
  });

  it("firstOtherId", () => {
    expect(firstOtherId([{ id: "a" }, { id: "b" }], "a")).toBe("b");
    expect(firstOtherId([{ id: "a" }], "a")).toBeNull();
  });
});
