// The records the plot line page creates.
import type { PlotLine } from "../../store/workspace/types";

export function newPlotLine(id: string): PlotLine {
  return {
    id,
    name: "新剧情线",
    type: "支线",
    status: "进行中",
    progress: 0,
    summary: "",
    nextEvent: "",
    clues: [],
  };
}
