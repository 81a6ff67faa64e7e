// Where the relationship graph draws its people and lines, in a square of
// 380 units: the first 50 characters on a circle, the first at the top and the
// others clockwise.
import type { Character, Relationship } from "../../store/workspace/types";

export const graphSize = 380;
export const graphCentre = graphSize / 2;
export const graphCharacterLimit = 50;

export interface GraphNode {
  character: Character;
  x: number;
  y: number;
}

export interface GraphEdge {
  relationship: Relationship;
  from: GraphNode;
  to: GraphNode;
  width: number;
  /** The first eight characters of the label. */
  label: string;
  /** Where the label sits from the middle of the line: above it, or below for the reverse of a drawn pair. */
  labelOffset: number;
}

const labelAbove = -4;
/** The reverse direction of a pair shares the line: its label goes under it. */
const labelBelow = 11;

export function graphLayout(
  characters: readonly Character[],
  relationships: readonly Relationship[],
) {
  const shown = characters.slice(0, graphCharacterLimit);
  const radius = shown.length < 4 ? 95 : 135;
  const nodes = shown.map((character, index): GraphNode => {
    const angle = (2 * Math.PI * index) / shown.length - Math.PI / 2;
    return {
      character,
      x: graphCentre + radius * Math.cos(angle),
      y: graphCentre + radius * Math.sin(angle),
    };
  });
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
      label: Array.from(relationship.label).slice(0, 8).join(""),
      labelOffset: reverseDrawn ? labelBelow : labelAbove,
    });
  }
  return { nodes, edges, shown: shown.length, total: characters.length };
}

export const minZoom = 0.55;
export const maxZoom = 2.5;

/** A zoom changed by `step`, kept within 0.55..2.5 and free of float drift. */
export function zoomBy(zoom: number, step: number): number {
  const next = Math.round((zoom + step) * 100) / 100;
  return Math.min(maxZoom, Math.max(minZoom, next));
}
