import type { PlotLine } from "../../store/workspace/types";
import { plotTexts } from "./texts";

/** One plot line in the list; its class names its type. */
export function PlotLineCard({
  plotLine,
  active,
  onSelect,
}: {
  plotLine: PlotLine;
  active: boolean;
  onSelect: () => void;
}) {
  const classes = ["record-card", "plot-card", `plot-${plotLine.type}`, active ? "active" : ""];
  return (
    <button type="button" className={classes.join(" ").trim()} onClick={onSelect}>
      <span className="plot-card-text">
        <span className="plot-tags">
          <span className="plot-type">{plotLine.type}</span>
          <span className="plot-status">{plotLine.status}</span>
        </span>
        <strong>{plotLine.name}</strong>
        <span className="muted-line clamp-2">{plotLine.summary || plotTexts.noSummary}</span>
        <span className="meter-line">
          <span className="progress-track">
            <i style={{ width: `${plotLine.progress}%` }} />
          </span>
          <b>{plotLine.progress}%</b>
        </span>
        <span className="muted-line">{plotTexts.nextEvent(plotLine.nextEvent)}</span>
      </span>
    </button>
  );
}
