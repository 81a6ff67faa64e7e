import { describe, expect, it } from "vitest";
import { character } from "../../store/workspace/testing/fixtures";
import type { Relationship } from "../../store/workspace/types";
import { graphLayout, labelBox, zoomBy } from "./graphLayout";
import { boxesOverlap, nodeBox, type GraphArea } from "./ringPlacement";

const relation = (id: string, source: string, target: string, closeness = 56): Relationship => ({
  id,
  sourceCharacterId: source,
  targetCharacterId: target,
  label: id,
  closeness,
  note: "",
  updatedAt: "",
});

const people = (count: number, name: (i: number) => string = (i) => `人${i}`) =>
  Array.from({ length: count }, (_, i) => character(`k${i}`, name(i)));
const rounded = (value: number) => Math.round(value * 10) / 10;
const positions = (layout: ReturnType<typeof graphLayout>) =>
  layout.nodes.map((node) => [rounded(node.x), rounded(node.y)]);

/** The drawing's box on the relationship page at 1280 x 760 and 1100 x 650. */
const pageAreas: GraphArea[] = [
  { width: 946, height: 334 },
  { width: 767, height: 286 },
];
const names: Record<string, (i: number) => string> = {
  numbered: (i) => `人物${i}`,
  "of one to three characters": (i) => ["沈知微", "林照", "周泊远", "温", "陆行舟"][i % 5],
  "with long and Latin ones": (i) => ["沈知微", "欧阳云舒", "Ada", "慕容长风", "温"][i % 5],
};

/** Pairs of people whose circles or names cover each other, and people outside the drawing. */
function collisions(layout: ReturnType<typeof graphLayout>) {
  const boxes = layout.nodes.map((node) => nodeBox(node, layout.nodeRadius, node.name));
  const found: string[] = [];
  boxes.forEach((box, i) => {
    if (box.left < 0 || box.top < 0 || box.right > layout.width || box.bottom > layout.height)
      found.push(`${layout.nodes[i].character.name} outside`);
    for (let j = i + 1; j < boxes.length; j += 1)
      if (boxesOverlap(box, boxes[j]))
        found.push(`${layout.nodes[i].character.name} × ${layout.nodes[j].character.name}`);
  });
  return found;
}

describe("graphLayout", () => {
  it("keeps a small graph on a circle, the first at the top and the others clockwise", () => {
    // In the square it had before its box was measured: radius 95 below four people, else 135.
    const three = positions(graphLayout(people(3), []));
    expect(three[0]).toEqual([190, 87]);
    expect(three[1][0]).toBeGreaterThan(190);
    expect(positions(graphLayout(people(4), []))).toEqual([
      [190, 47],
      [325, 182],
      [190, 317],
      [55, 182],
    ]);
    // The same circle in the middle of a wide box.
    const wide = graphLayout(people(8), [], { width: 1200, height: 380 });
    expect(wide.nodeRadius).toBe(24);
    for (const [index, node] of wide.nodes.entries()) {
      const angle = (2 * Math.PI * index) / 8 - Math.PI / 2;
      expect(node.x).toBeCloseTo(600 + 135 * Math.cos(angle));
      expect(node.y).toBeCloseTo(182 + 135 * Math.sin(angle));
    }
  });

  it.each(
    pageAreas.flatMap((area) =>
      Object.keys(names).flatMap((kind) =>
        [20, 35, 50].map((count) => [count, kind, area] as const),
      ),
    ),
  )("places %i people named %s in %o with no circle or name over another", (count, kind, area) => {
    const layout = graphLayout(people(count, names[kind]), [], area);
    expect(collisions(layout)).toEqual([]);
    // Clockwise from the top: the first sits at the middle.
    expect(layout.nodes[0].x).toBeCloseTo(area.width / 2);
    // Names of up to three characters fit in the box as it is.
    if (kind !== "with long and Latin ones") expect(layout.height).toBe(area.height);
  });

  it("makes the drawing taller rather than letting people cover each other", () => {
    const layout = graphLayout(
      people(50, (i) => `第${i}位很长的名字`),
      [],
      { width: 520, height: 260 },
    );
    expect(layout.height).toBeGreaterThan(260);
    expect(collisions(layout)).toEqual([]);
  });

  it.each([
    ["one name of 10,000 characters", (i: number) => (i === 7 ? "庚".repeat(10_000) : `人物${i}`)],
    ["every name of 40 characters", (i: number) => `人物${i}${"长".repeat(38)}`],
  ])("draws %s cut to sixteen and places the people by what it draws", (_case, name) => {
    // The whole name, wider than the drawing, stacked all 50 people in one
    // column 2,500 units high, and laying it out held the page for seconds.
    const drawn = (i: number) => {
      const whole = Array.from(name(i));
      return whole.length <= 16 ? name(i) : `${whole.slice(0, 15).join("")}…`;
    };
    const layout = graphLayout(people(50, name), [], pageAreas[0]);
    const asDrawn = graphLayout(people(50, drawn), [], pageAreas[0]);
    expect(positions(layout)).toEqual(positions(asDrawn));
    expect(layout.height).toBe(asDrawn.height);
    expect(layout.height).toBeLessThan(1000);
    expect(layout.nodes.map((node) => node.name)).toEqual(layout.nodes.map((_, i) => drawn(i)));
    expect(collisions(layout)).toEqual([]);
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

  it("labels every line of a sparse graph, and in a dense one only where the label covers no name or other label", () => {
    const sparse = graphLayout(people(6), [
      relation("a", "k0", "k1"),
      relation("b", "k2", "k3"),
      relation("c", "k5", "k4"),
    ]);
    expect(sparse.edges.map((edge) => edge.labelShown)).toEqual([true, true, true]);

    const fifty = people(50, names.numbered);
    const dense = graphLayout(
      fifty,
      Array.from({ length: 200 }, (_, i) =>
        relation(`关系${i}`, `k${i % 50}`, `k${(i + 1 + Math.floor(i / 50) * 11) % 50}`),
      ),
      pageAreas[1],
    );
    const shown = dense.edges.filter((edge) => edge.labelShown).map(labelBox);
    expect(shown.length).toBeGreaterThan(20);
    expect(shown.length).toBeLessThan(200);
    const personBoxes = dense.nodes.map((node) => nodeBox(node, dense.nodeRadius, node.name));
    shown.forEach((box, i) => {
      expect(personBoxes.some((other) => boxesOverlap(box, other))).toBe(false);
      expect(shown.slice(i + 1).some((other) => boxesOverlap(box, other))).toBe(false);
    });
  });

  it("keeps the people where it placed them while only the relationships change", () => {
    // A label typed or the closeness slider moved gives a new list of relationships.
    const cast = people(50, names.numbered);
    const [area] = pageAreas;
    const first = graphLayout(cast, [relation("ab", "k0", "k1")], area);
    const relabelled = graphLayout(cast, [{ ...relation("ab", "k0", "k1"), label: "旧识" }], area);
    expect(relabelled.nodes).toBe(first.nodes);
    expect(relabelled.edges[0].label).toBe("旧识");
    // A renamed person, or another box, places them anew.
    const renamed = cast.map((person, i) => (i === 3 ? { ...person, name: "新名字" } : person));
    expect(graphLayout(renamed, [], area).nodes[3].character.name).toBe("新名字");
    expect(graphLayout(renamed, [], pageAreas[1]).width).toBe(pageAreas[1].width);
  });

  it("keeps the zoom within its limits without float drift", () => {
    let zoom = 1;
    for (let i = 0; i < 3; i += 1) zoom = zoomBy(zoom, 0.1);
    expect(zoom).toBe(1.3);
    expect(zoomBy(2.45, 0.15)).toBe(2.5);
    expect(zoomBy(0.6, -0.15)).toBe(0.55);
  });
});
