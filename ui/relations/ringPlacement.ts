// Where the relationship graph puts its people so that no circle or name is
// drawn over another's: on one ring while they fit (a circle, widened into an
// ellipse across the drawing's width as more people come), then on rings
// inside each other with smaller circles, and only when even that does not
// fit, in a taller drawing. The same names in the same area always get the
// same places.

export interface GraphArea {
  width: number;
  height: number;
}

export interface Point {
  x: number;
  y: number;
}

export interface Placement {
  /** The radius of every person's circle. */
  radius: number;
  /** The height the drawing needs: the area's own, or more when the people did not fit in it. */
  height: number;
  /** One per name, in the order of the names: the first at the top, the others clockwise. */
  points: Point[];
}

/** The names' font size in the drawing (relations.css, `.node-name`). */
export const nameFontSize = 11;
/** A name's baseline lies this far below its circle. */
export const nameGap = 13;
/** What of a name reaches below its baseline. */
const nameDescent = 3;
/** The room kept free between two people. */
const clearance = 6;
/** Circles from the full size down to the smallest that still holds a letter. */
const radii = [24, 20, 17, 14];
const maxRings = 3;
/** Points on a ring to choose places from. */
const ringSamples = 720;

/** A text's width in the drawing: full-width script one em, anything else a little over half. */
export function textWidth(text: string, fontSize = nameFontSize): number {
  let width = 0;
  for (const char of text) width += char.codePointAt(0)! >= 0x2e80 ? fontSize : fontSize * 0.62;
  return width;
}

export interface Box {
  left: number;
  right: number;
  top: number;
  bottom: number;
}

/** What a person covers in the drawing: the circle and the name under it. */
export function nodeBox({ x, y }: Point, radius: number, name: string): Box {
  const half = Math.max(2 * radius, textWidth(name)) / 2;
  return {
    left: x - half,
    right: x + half,
    top: y - radius,
    bottom: y + radius + nameGap + nameDescent,
  };
}

export function boxesOverlap(a: Box, b: Box, margin = 0): boolean {
  return (
    a.left < b.right + margin &&
    b.left < a.right + margin &&
    a.top < b.bottom + margin &&
    b.top < a.bottom + margin
  );
}

/**
 * The places for `names` in `area`, centred in it, the first at the top and the
 * others clockwise. Small graphs keep a circle of radius 95 (fewer than four
 * people) or 135 with circles of radius 24.
 */
export function placeNodes(names: readonly string[], area: GraphArea): Placement {
  for (const radius of radii) {
    const points = arrange(names, area, radius);
    if (points) return { radius, height: area.height, points };
  }
  // Too many for the area: the drawing grows downwards until they fit.
  const radius = radii[radii.length - 1];
  let height = area.height;
  for (let step = 0; step < 30; step += 1) {
    height *= 1.1;
    const points = arrange(names, { width: area.width, height }, radius);
    if (points) return { radius, height: Math.ceil(height), points };
  }
  // An area narrower than a name: one below the other.
  const row = 2 * radius + nameGap + nameDescent + clearance;
  return {
    radius,
    height: names.length * row,
    points: names.map((_, index) => ({ x: area.width / 2, y: index * row + radius })),
  };
}

/**
 * Ring geometry happens in units of one person's cell (the widest name or the
 * circle, by the circle and its name, each with the free room): two people
 * whose centres lie at least one unit apart across or down never touch.
 */
interface Cell {
  width: number;
  height: number;
}

type RingPoint = readonly [number, number];

function arrange(names: readonly string[], area: GraphArea, radius: number): Point[] | null {
  const count = names.length;
  if (count === 0) return [];
  const widest = Math.max(2 * radius, ...names.map((name) => textWidth(name)));
  // Half a pixel more, so that rounding never brings two cells into contact.
  const cell: Cell = {
    width: widest + clearance + 0.5,
    height: 2 * radius + nameGap + nameDescent + clearance + 0.5,
  };
  const room = {
    across: (area.width - cell.width) / 2 / cell.width,
    down: (area.height - cell.height) / 2 / cell.height,
  };
  if (room.across < 0 || room.down < 0) return null;
  // The circles and names together sit in the middle of the area.
  const centre = {
    x: area.width / 2,
    y: area.height / 2 - (nameGap + nameDescent) / 2,
  };
  const toPoint = ([u, v]: RingPoint): Point => ({
    x: centre.x + u * cell.width,
    y: centre.y + v * cell.height,
  });
  const fits = (points: Point[]) => allApart(points, names, radius, area);

  // One ring: the small graph's circle, then wider and taller up to the whole
  // area, when even the whole area's ring can hold them all.
  const circle = count < 4 ? 95 : 135;
  const from = {
    across: Math.min(circle / cell.width, room.across),
    down: Math.min(circle / cell.height, room.down),
  };
  const outer = ellipse(room.across, room.down);
  if (walk(outer, 1, count, 0).length >= count) {
    for (let step = 0; step <= 10; step += 1) {
      const across = from.across + ((room.across - from.across) * step) / 10;
      const down = from.down + ((room.down - from.down) * step) / 10;
      const evenAngles = Array.from({ length: count }, (_, index) => {
        const angle = (2 * Math.PI * index) / count - Math.PI / 2;
        return toPoint([across * Math.cos(angle), down * Math.sin(angle)]);
      });
      if (fits(evenAngles)) return evenAngles;
      const ring = step === 10 ? outer : ellipse(across, down);
      const points = spacedIndexes(ring, count, 0)?.map((index) => toPoint(ring[index]));
      if (points && fits(points)) return points;
    }
  }

  // Rings inside each other, each one cell inside the one around it.
  const rings: RingPoint[][] = [outer];
  let axes: readonly [number, number] | null = [room.across, room.down];
  while (rings.length < maxRings) {
    axes = innerRing(axes[0], axes[1]);
    if (!axes) break;
    rings.push(ellipse(axes[0], axes[1]));
    const points = onRings(rings, count);
    if (points) {
      const placed = points.map(toPoint);
      if (fits(placed)) return placed;
    }
  }
  return null;
}

/** The cosines and sines of `samples` angles from the top clockwise, worked out once per count. */
const unitRings = new Map<number, { cos: Float64Array; sin: Float64Array }>();
function unitRing(samples: number) {
  let ring = unitRings.get(samples);
  if (!ring) {
    ring = { cos: new Float64Array(samples), sin: new Float64Array(samples) };
    for (let index = 0; index < samples; index += 1) {
      const angle = (2 * Math.PI * index) / samples - Math.PI / 2;
      ring.cos[index] = Math.cos(angle);
      ring.sin[index] = Math.sin(angle);
    }
    unitRings.set(samples, ring);
  }
  return ring;
}

/** Points of the ellipse with these half-axes, from the top clockwise. */
function ellipse(across: number, down: number): RingPoint[] {
  const { cos, sin } = unitRing(ringSamples);
  const points = new Array<RingPoint>(ringSamples);
  for (let index = 0; index < ringSamples; index += 1)
    points[index] = [across * cos[index], down * sin[index]];
  return points;
}

/** How far apart two points are as cells see it: the larger of across and down. */
const apart = (a: RingPoint, b: RingPoint) =>
  Math.max(Math.abs(a[0] - b[0]), Math.abs(a[1] - b[1]));

/**
 * Walks the ring from `start` and takes each point at least `spacing` from the
 * one taken before (and the last as far from the first); at most `limit`.
 */
function walk(ring: readonly RingPoint[], spacing: number, limit: number, start: number): number[] {
  const taken = [start];
  let last = ring[start];
  for (let step = 1; step < ring.length && taken.length <= limit; step += 1) {
    const index = (start + step) % ring.length;
    if (apart(ring[index], last) >= spacing) {
      taken.push(index);
      last = ring[index];
    }
  }
  while (taken.length > 1 && apart(ring[taken[taken.length - 1]], ring[start]) < spacing)
    taken.pop();
  return taken;
}

/** `count` places on the ring as far apart as they can be, at least a cell; null when they do not fit. */
function spacedIndexes(ring: readonly RingPoint[], count: number, start: number): number[] | null {
  if (count <= 1) return count === 1 ? [start] : [];
  if (walk(ring, 1, count, start).length < count) return null;
  // No spacing exceeds the ring's length shared out.
  let length = 0;
  for (const [index, point] of ring.entries())
    length += apart(point, ring[(index + 1) % ring.length]);
  let low = 1;
  let high = Math.max(1, length / count);
  for (let round = 0; round < 12; round += 1) {
    const middle = (low + high) / 2;
    if (walk(ring, middle, count, start).length >= count) low = middle;
    else high = middle;
  }
  return walk(ring, low, count, start).slice(0, count);
}

/**
 * The people shared out over the rings by how many each holds, each ring's
 * places as far apart as they can be, every other ring turned by half a step
 * so that neighbours across rings do not line up; in clockwise order from the
 * top.
 */
function onRings(rings: readonly RingPoint[][], count: number): RingPoint[] | null {
  const capacities = rings.map((ring) => walk(ring, 1, count, 0).length);
  const capacity = capacities.reduce((sum, value) => sum + value, 0);
  if (capacity < count) return null;
  const shares = capacities.map((value) => Math.floor((value / capacity) * count));
  for (
    let left = count - shares.reduce((sum, value) => sum + value, 0), ring = 0;
    left > 0;
    ring += 1
  ) {
    if (shares[ring % rings.length] < capacities[ring % rings.length]) {
      shares[ring % rings.length] += 1;
      left -= 1;
    }
  }
  const places: { point: RingPoint; index: number }[] = [];
  for (const [number, ring] of rings.entries()) {
    const start =
      number % 2 === 1 ? Math.round(ring.length / (2 * Math.max(1, shares[number]))) : 0;
    const indexes = spacedIndexes(ring, shares[number], start);
    if (!indexes) return null;
    for (const index of indexes) places.push({ point: ring[index], index });
  }
  return places.sort((a, b) => a.index - b.index).map((place) => place.point);
}

/**
 * The ring inside (across, down) with the most room whose every point keeps a
 * cell's distance from it in both directions; null when none is left.
 */
function innerRing(across: number, down: number): readonly [number, number] | null {
  const margin = 1.01;
  const { cos, sin } = unitRing(96);
  const clear = (a: number, b: number) => {
    for (let index = 0; index < cos.length; index += 1) {
      const u = (Math.abs(a * cos[index]) + margin) / across;
      const v = (Math.abs(b * sin[index]) + margin) / down;
      if (u ** 2 + v ** 2 > 1) return false;
    }
    return true;
  };
  // A ring lower than half a cell would meet itself top to bottom.
  const lowest = 0.52;
  let best: readonly [number, number] | null = null;
  for (let b = down - margin; b >= lowest; b -= 0.2) {
    let low = 0;
    let high = across - margin;
    if (high <= lowest) break;
    if (!clear(lowest, b)) continue;
    for (let round = 0; round < 10; round += 1) {
      const middle = (low + high) / 2;
      if (clear(middle, b)) low = middle;
      else high = middle;
    }
    if (low > lowest && (!best || low + b > best[0] + best[1])) best = [low, b];
  }
  return best;
}

/** Every person inside the area and clear of every other. */
function allApart(
  points: readonly Point[],
  names: readonly string[],
  radius: number,
  area: GraphArea,
): boolean {
  const boxes = points.map((point, index) => nodeBox(point, radius, names[index]));
  for (const box of boxes)
    if (box.left < 0 || box.top < 0 || box.right > area.width || box.bottom > area.height)
      return false;
  for (let i = 0; i < boxes.length; i += 1)
    for (let j = i + 1; j < boxes.length; j += 1)
      if (boxesOverlap(boxes[i], boxes[j], clearance)) return false;
  return true;
}
