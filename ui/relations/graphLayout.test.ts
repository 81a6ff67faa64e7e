import { describe, expect, it } from "vitest";
import { character } from "../../store/workspace/testing/fixtures";
import type { Relationship } from "../../store/workspace/types";
import { graphLayout, zoomBy } from "./graphLayout";

const relation = (id: string, source: string, target: string, closeness = 56): Relationship => ({
  id,
  sourceCharacterId: source,
  targetCharacterId: target,
  label: id,
  closeness,
  note: "",
  updatedAt: "",
});

const people = (count: number) =>
  Array.from({ length: count }, (_, i) => character(`k${i}`, `人${i}`));
const rounded = (value: number) => Math.round(value * 10) / 10;

describe("graphLayout", () => {
  it("puts the first at the top and the others clockwise, on a small circle below four people", () => {
    const three = graphLayout(people(3), []).nodes.map((node) => [
      rounded(node.x),
      rounded(node.y),
    ]);
    expect(three[0]).toEqual([190, 95]);
    expect(three[1][0]).toBeGreaterThan(190);
    const four = graphLayout(people(4), []).nodes.map((node) => [rounded(node.x), rounded(node.y)]);
    expect(four).toEqual([
      [190, 55],
      [325, 190],
      [190, 325],
      [55, 190],
    ]);
  });

  it("draws only edges between shown people, thicker with closeness, the reverse label under the line", () => {
    const layout = graphLayout(people(52), [
      relation("ab", "k0", "k1", 14),
      relation("ba", "k1", "k0", 84),
      relation("far", "k0", "k51"),
    ]);
    expect(
      layout.edges.map((edge) => [edge.relationship.id, edge.width, edge.labelOffset]),
    ).toEqual([
      ["ab", 1, -4],
      ["ba", 3, 11],
    ]);
  });

  it("keeps the zoom within its limits without float drift", () => {
    let zoom = 1;
    for (let i = 0; i < 3; i += 1) zoom = zoomBy(zoom, 0.1);
    expect(zoom).toBe(1.3);
    expect(zoomBy(2.45, 0.15)).toBe(2.5);
    expect(zoomBy(0.6, -0.15)).toBe(0.55);
  });
});
