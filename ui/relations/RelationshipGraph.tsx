// The zoomable drawing of the relationships between the first 50 characters.
// Its box shows with the page; the drawing (hundreds of lines and labels)
// follows the page's first frame, laid out for the box's own size: one unit
// of the drawing is one pixel at 100%.
import {
  memo,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type PointerEvent,
  type RefObject,
} from "react";
import type { Character, Relationship } from "../../store/workspace/types";
import { avatarLetter } from "../characters/Avatar";
import { useAfterFirstPaint } from "../common/useAfterFirstPaint";
import {
  defaultGraphArea,
  graphCharacterLimit,
  graphLayout,
  zoomBy,
  type GraphEdge,
  type GraphNode,
} from "./graphLayout";
import { nameGap, type GraphArea } from "./ringPlacement";

const buttonStep = 0.15;
const wheelStep = 0.1;

type GraphLayout = ReturnType<typeof graphLayout>;

/**
 * The layout last worked out, kept after the page closes: opening it again on
 * the same people and relationships in a box of the same size draws them
 * without placing them anew.
 */
let lastLayout: {
  characters: readonly Character[];
  relationships: readonly Relationship[];
  area: GraphArea;
  layout: GraphLayout;
} | null = null;

function lastLayoutOr(
  characters: readonly Character[],
  relationships: readonly Relationship[],
  area: GraphArea,
): GraphLayout {
  const kept = lastLayout;
  if (
    kept?.characters === characters &&
    kept.relationships === relationships &&
    kept.area.width === area.width &&
    kept.area.height === area.height
  )
    return kept.layout;
  const layout = graphLayout(characters, relationships, area);
  lastLayout = { characters, relationships, area, layout };
  return layout;
}

export function RelationshipGraph({
  characters,
  relationships,
}: {
  characters: readonly Character[];
  relationships: readonly Relationship[];
}) {
  const [zoom, setZoom] = useState(1);
  const [pan, setPan] = useState({ x: 0, y: 0 });
  const drag = useRef<{ x: number; y: number } | null>(null);
  const canvas = useRef<HTMLDivElement>(null);
  const painted = useAfterFirstPaint();
  const extraHeight = useRef(0);
  const area = useCanvasArea(canvas, extraHeight);
  const layout = useMemo(
    () => (painted && area ? lastLayoutOr(characters, relationships, area) : null),
    [painted, characters, relationships, area],
  );
  const width = area?.width ?? defaultGraphArea.width;
  const height = layout?.height ?? area?.height ?? defaultGraphArea.height;
  // People who do not fit in the box's own height make it taller.
  const extra = layout && area ? layout.height - area.height : 0;
  useLayoutEffect(() => {
    extraHeight.current = extra;
  }, [extra]);

  // React's wheel listeners are passive: only a listener of our own may keep
  // the page under the graph from scrolling.
  useEffect(() => {
    const element = canvas.current;
    if (!element) return;
    const onWheel = (event: WheelEvent) => {
      event.preventDefault();
      setZoom((current) => zoomBy(current, event.deltaY < 0 ? wheelStep : -wheelStep));
    };
    element.addEventListener("wheel", onWheel, { passive: false });
    return () => element.removeEventListener("wheel", onWheel);
  }, []);

  /** Units of the drawing per screen pixel (1 but while the box changes its size). */
  const unitsPerPixel = () => {
    const rect = canvas.current?.querySelector("svg")?.getBoundingClientRect();
    if (!rect || rect.width <= 0 || rect.height <= 0) return 1;
    return Math.max(width / rect.width, height / rect.height);
  };

  const onPointerDown = (event: PointerEvent<HTMLDivElement>) => {
    drag.current = { x: event.clientX, y: event.clientY };
    event.currentTarget.setPointerCapture?.(event.pointerId);
  };
  const onPointerMove = (event: PointerEvent<HTMLDivElement>) => {
    const start = drag.current;
    if (!start) return;
    const scale = unitsPerPixel();
    const dx = (event.clientX - start.x) * scale;
    const dy = (event.clientY - start.y) * scale;
    drag.current = { x: event.clientX, y: event.clientY };
    setPan((current) => ({ x: current.x + dx, y: current.y + dy }));
  };
  const endDrag = () => {
    drag.current = null;
  };

  // Zoom acts around the centre of the drawing.
  const centre = { x: width / 2, y: height / 2 };
  const transform = `translate(${centre.x + pan.x} ${centre.y + pan.y}) scale(${zoom}) translate(${-centre.x} ${-centre.y})`;

  return (
    <section className="relationship-graph" aria-label="关系图谱">
      <header>
        <div>
          <h3>关系图谱</h3>
          <span className="muted-line">
            显示 {Math.min(characters.length, graphCharacterLimit)} / {characters.length} 人
          </span>
        </div>
        <div className="graph-zoom">
          <button
            type="button"
            className="icon-button small"
            aria-label="缩小"
            onClick={() => setZoom((current) => zoomBy(current, -buttonStep))}
          >
            −
          </button>
          <span className="zoom-value">{Math.round(zoom * 100)}%</span>
          <button
            type="button"
            className="icon-button small"
            aria-label="放大"
            onClick={() => setZoom((current) => zoomBy(current, buttonStep))}
          >
            ＋
          </button>
          <button
            type="button"
            className="secondary-button small"
            onClick={() => {
              setZoom(1);
              setPan({ x: 0, y: 0 });
            }}
          >
            复位
          </button>
        </div>
      </header>
      <div
        ref={canvas}
        className="graph-canvas"
        style={extra > 0 ? { ["--graph-extra" as string]: `${extra}px` } : undefined}
        onPointerDown={onPointerDown}
        onPointerMove={onPointerMove}
        onPointerUp={endDrag}
        onPointerCancel={endDrag}
      >
        <svg viewBox={`0 0 ${width} ${height}`} role="img" aria-label="人物关系图">
          <g transform={transform}>{layout && <GraphDrawing layout={layout} />}</g>
        </svg>
      </div>
    </section>
  );
}

/**
 * The lines with their labels, then the people over them; drawn again only
 * for a new layout, not on every step of a zoom or a drag. Within a new
 * layout only what changed is drawn again: an edit of one relationship keeps
 * the people and the other lines as they are.
 */
const GraphDrawing = memo(function GraphDrawing({ layout }: { layout: GraphLayout }) {
  return (
    <>
      {layout.edges.map((edge) => (
        <GraphEdgeView key={edge.relationship.id} edge={edge} />
      ))}
      <GraphNodes nodes={layout.nodes} radius={layout.nodeRadius} />
    </>
  );
});

/** Edges that draw the same: one relationship between the same two placed people, labelled alike. */
const sameEdge = ({ edge: a }: { edge: GraphEdge }, { edge: b }: { edge: GraphEdge }) =>
  a.relationship === b.relationship &&
  a.from === b.from &&
  a.to === b.to &&
  a.labelShown === b.labelShown &&
  a.labelOffset === b.labelOffset;

const GraphEdgeView = memo(function GraphEdgeView({ edge }: { edge: GraphEdge }) {
  return (
    <g className="graph-edge">
      <title>
        {edge.from.character.name} → {edge.to.character.name}：{edge.relationship.label}
      </title>
      <line
        x1={edge.from.x}
        y1={edge.from.y}
        x2={edge.to.x}
        y2={edge.to.y}
        stroke="#cfc4b9"
        strokeWidth={edge.width}
      />
      {edge.labelShown && (
        <text
          x={(edge.from.x + edge.to.x) / 2}
          y={(edge.from.y + edge.to.y) / 2 + edge.labelOffset}
          textAnchor="middle"
        >
          {edge.label}
        </text>
      )}
    </g>
  );
}, sameEdge);

const GraphNodes = memo(function GraphNodes({
  nodes,
  radius,
}: {
  nodes: readonly GraphNode[];
  radius: number;
}) {
  return (
    <>
      {nodes.map((node) => (
        <g key={node.character.id} className="graph-node">
          <title>{node.character.name}</title>
          <circle cx={node.x} cy={node.y} r={radius} fill={node.character.color} />
          <text x={node.x} y={node.y + 4} textAnchor="middle" className="node-letter">
            {avatarLetter(node.character.name)}
          </text>
          <text x={node.x} y={node.y + radius + nameGap} textAnchor="middle" className="node-name">
            {node.name}
          </text>
        </g>
      ))}
    </>
  );
});

/**
 * The canvas's size in whole pixels, without the height added for people who
 * did not fit (`extraHeight`, as the canvas has it now): measured before the
 * first frame is painted, so that the drawing is laid out once for its box,
 * and again whenever the box changes. A box without a size (not laid out)
 * counts as the default area.
 */
function useCanvasArea(
  canvas: RefObject<HTMLDivElement | null>,
  extraHeight: RefObject<number>,
): GraphArea | null {
  const [area, setArea] = useState<GraphArea | null>(null);
  useLayoutEffect(() => {
    const element = canvas.current;
    if (!element) return;
    const measure = (box: { width: number; height: number }) => {
      const width = Math.round(box.width);
      const height = Math.round(box.height - extraHeight.current);
      const next = width > 0 && height > 0 ? { width, height } : defaultGraphArea;
      setArea((current) =>
        current?.width === next.width && current.height === next.height ? current : next,
      );
    };
    measure(element.getBoundingClientRect());
    const observer = new ResizeObserver(([entry]) => measure(entry.contentRect));
    observer.observe(element);
    return () => observer.disconnect();
  }, [canvas, extraHeight]);
  return area;
}
