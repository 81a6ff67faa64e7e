// The zoomable drawing of the relationships between the first 50 characters.
// Its box shows with the page; the drawing (hundreds of lines and labels)
// follows the page's first frame.
import { memo, useEffect, useMemo, useRef, useState, type PointerEvent } from "react";
import type { Character, Relationship } from "../../store/workspace/types";
import { avatarLetter } from "../characters/Avatar";
import { useAfterFirstPaint } from "../common/useAfterFirstPaint";
import { graphCentre, graphLayout, graphSize, zoomBy } from "./graphLayout";

const buttonStep = 0.15;
const wheelStep = 0.1;

export function RelationshipGraph({
  characters,
  relationships,
}: {
  characters: readonly Character[];
  relationships: readonly Relationship[];
}) {
  const layout = useMemo(() => graphLayout(characters, relationships), [characters, relationships]);
  const [zoom, setZoom] = useState(1);
  const [pan, setPan] = useState({ x: 0, y: 0 });
  const drag = useRef<{ x: number; y: number } | null>(null);
  const canvas = useRef<HTMLDivElement>(null);
  const painted = useAfterFirstPaint();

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

  /** Units of the drawing per screen pixel. */
  const unitsPerPixel = () => {
    const svg = canvas.current?.querySelector("svg");
    const rect = svg?.getBoundingClientRect();
    const side = rect ? Math.min(rect.width, rect.height) : 0;
    return side > 0 ? graphSize / side : 1;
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

  const transform = `translate(${graphCentre + pan.x} ${graphCentre + pan.y}) scale(${zoom}) translate(${-graphCentre} ${-graphCentre})`;

  return (
    <section className="relationship-graph" aria-label="关系图谱">
      <header>
        <div>
          <h3>关系图谱</h3>
          <span className="muted-line">
            显示 {layout.shown} / {layout.total} 人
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
        onPointerDown={onPointerDown}
        onPointerMove={onPointerMove}
        onPointerUp={endDrag}
        onPointerCancel={endDrag}
      >
        <svg viewBox={`0 0 ${graphSize} ${graphSize}`} role="img" aria-label="人物关系图">
          <g transform={transform}>{painted && <GraphDrawing layout={layout} />}</g>
        </svg>
      </div>
    </section>
  );
}

/**
 * The lines with their labels, then the people over them; drawn again only
 * for a new layout, not on every step of a zoom or a drag.
 */
const GraphDrawing = memo(function GraphDrawing({
  layout,
}: {
  layout: ReturnType<typeof graphLayout>;
}) {
  return (
    <>
      {layout.edges.map((edge) => (
        <g key={edge.relationship.id} className="graph-edge">
          <line
            x1={edge.from.x}
            y1={edge.from.y}
            x2={edge.to.x}
            y2={edge.to.y}
            stroke="#cfc4b9"
            strokeWidth={edge.width}
          />
          <text
            x={(edge.from.x + edge.to.x) / 2}
            y={(edge.from.y + edge.to.y) / 2 + edge.labelOffset}
            textAnchor="middle"
          >
            {edge.label}
          </text>
        </g>
      ))}
      {layout.nodes.map((node) => (
        <g key={node.character.id} className="graph-node">
          <circle cx={node.x} cy={node.y} r={24} fill={node.character.color} />
          <text x={node.x} y={node.y + 4} textAnchor="middle" className="node-letter">
            {avatarLetter(node.character.name)}
          </text>
          <text x={node.x} y={node.y + 37} textAnchor="middle" className="node-name">
            {node.character.name}
          </text>
        </g>
      ))}
    </>
  );
});
