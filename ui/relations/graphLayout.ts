// Where the relationship graph draws its people and lines: the first 50
// characters placed in the drawing's area (ringPlacement.ts), the first at the
// top and the others clockwise, and a line for each relationship between two
// of them, labelled where the label covers no person and no other label.
import type { Character, Relationship } from "../../store/workspace/types";
import {
  boxesOverlap,
  nodeBox,
  placeNodes,
  textWidth,
  type Box,
  type GraphArea,
} from "./ringPlacement";

/** The area before the drawing's own size is known: a square of 380 units. */
export const defaultGraphArea: GraphArea = { width: 380, height: 380 };
export const graphCharacterLimit = 50;

export interface GraphNode {
  character: Character;
  /** The name as drawn: cut to sixteen characters, a longer one keeps fifteen and an ellipsis. */
  name: string;
  x: number;
  y: number;
}

export interface GraphEdge {
  relationship: Relationship;
  from: GraphNode;
  to: GraphNode;
  width: number;
  /** The label, cut to eight characters: a longer one keeps seven and an ellipsis. */
  label: string;
  /** Where the label sits from the middle of the line: above it, or below for the reverse of a drawn pair. */
  labelOffset: number;
  /** False where the label would cover a person or an earlier label: the line goes without it. */
  labelShown: boolean;
}

const labelLength = 8;
/**
 * Names are drawn cut as well: the web view lays a text of the drawing out
 * in time that grows with the square of its length (a name of 10,000
 * characters held the page for over ten seconds), and one name wider than
 * the drawing left no ring for anybody.
 */
const nameLength = 16;

/** A text cut to `length` characters says so: the full one is in the tooltip. */
function shortText(text: string, length: number): string {
  const characters = Array.from(text);
  if (characters.length <= length) return text;
  return `${characters.slice(0, length - 1).join("")}…`;
}

/** The labels' font size in the drawing (relations.css, `.graph-edge text`). */
const labelFontSize = 9.5;
const labelAbove = -4;
/** The reverse direction of a pair shares the line: its label goes under it. */
const labelBelow = 11;

interface PlacedPeople {
  shown: readonly Character[];
  area: GraphArea;
  nodes: GraphNode[];
  radius: number;
  height: number;
}

/**
 * The people last placed. An edit of the relationships alone (a label typed,
 * the closeness slider moved) draws the lines again but keeps the people
 * where they are: placing 50 people takes tens of milliseconds.
 */
let lastPlaced: PlacedPeople | null = null;

function placedPeople(shown: readonly Character[], area: GraphArea): PlacedPeople {
  const kept = lastPlaced;
  if (
    kept?.area.width === area.width &&
    kept.area.height === area.height &&
    kept.shown.length === shown.length &&
    kept.shown.every((character, index) => character === shown[index])
  )
    return kept;
  const names = shown.map((character) => shortText(character.name, nameLength));
  const placement = placeNodes(names, area);
  const nodes = shown.map((character, index): GraphNode => ({
    character,
    name: names[index],
    ...placement.points[index],
  }));
  lastPlaced = { shown, area, nodes, radius: placement.radius, height: placement.height };
  return lastPlaced;
}

export function graphLayout(
  characters: readonly Character[],
  relationships: readonly Relationship[],
  area: GraphArea = defaultGraphArea,
) {
  const placement = placedPeople(characters.slice(0, graphCharacterLimit), area);
  const { nodes } = placement;
  const byId = new Map(nodes.map((node) => [node.character.id, node]));
  const edges: GraphEdge[] = [];
  const drawnPairs = new Set<string>();
  for (const relationship of relationships) {
    const from = byId.get(relationship.sourceCharacterId);
    const to = byId.get(relationship.targetCharacterId);
    if (!from || !to) continue;
    const reverseDrawn = drawnPairs.has(`${to.character.id}\n${from.character.id}`);
    drawnPairs.add(`${from.character.id}\n${to.character.id}`);
    edges.push({
      relationship,
      from,
      to,
      width: Math.max(1, relationship.closeness / 28),
      label: shortText(relationship.label, labelLength),
      labelOffset: reverseDrawn ? labelBelow : labelAbove,
      labelShown: true,
    });
  }
  const taken = nodes.map((node) => nodeBox(node, placement.radius, node.name));
  for (const edge of edges) {
    const box = labelBox(edge);
    edge.labelShown = !taken.some((other) => boxesOverlap(box, other, 1));
    if (edge.labelShown) taken.push(box);
  }
  return {
    nodes,
    edges,
    /** The radius of every person's circle. */
    nodeRadius: placement.radius,
    width: area.width,
    height: placement.height,
  };
}

/** Where an edge's label is drawn: centred over the middle of its line. */
export function labelBox(edge: GraphEdge): Box {
  const x = (edge.from.x + edge.to.x) / 2;
  const baseline = (edge.from.y + edge.to.y) / 2 + edge.labelOffset;
  const half = textWidth(edge.label, labelFontSize) / 2;
  return { left: x - half, right: x + half, top: baseline - labelFontSize, bottom: baseline + 2.5 };
}

export const minZoom = 0.55;
export const maxZoom = 2.5;

/** A zoom changed by `step`, kept within 0.55..2.5 and free of float drift. */
export function zoomBy(zoom: number, step: number): number {
  const next = Math.round((zoom + step) * 100) / 100;
  return Math.min(maxZoom, Math.max(minZoom, next));
}
