import { useState, type ReactNode } from "react";

export interface MemoryCardProps {
  icon: ReactNode;
  color: string;
  title: string;
  lines: string[];
}

/** One kind of story-memory change of the chapter; collapsed it shows the first line. */
export function MemoryCard({ icon, color, title, lines }: MemoryCardProps) {
  const [expanded, setExpanded] = useState(false);
  const shown = expanded ? lines : lines.slice(0, 1);
  return (
    <div className="memory-card">
      <button type="button" className="memory-card-toggle" onClick={() => setExpanded(!expanded)}>
        <span className="memory-card-icon" style={{ color }}>
          {icon}
        </span>
        <strong>{title}</strong>
        <span className="memory-card-state">{expanded ? "收起" : "展开"}</span>
        <span aria-hidden="true">{expanded ? "▴" : "▾"}</span>
      </button>
      <ul>
        {shown.map((line, index) => (
          <li key={index}>• {line}</li>
        ))}
      </ul>
      {!expanded && lines.length > 1 && (
        <p className="memory-card-more">还有 {lines.length - 1} 条，点击展开查看</p>
      )}
    </div>
  );
}
