import type { PlotLine, PlotLineStatus, PlotLineType } from "../../store/workspace/types";
import { FormField } from "../FormField";
import { ListField } from "../common/ListField";
import { SelectField, textOptions } from "../common/SelectField";

const typeOptions = textOptions(["主线", "支线", "感情线", "势力线"]);
const statusOptions = textOptions(["进行中", "已完成", "暂停"]);

type ListKey = "completedEvents" | "pendingEvents" | "clues" | "turningPoints" | "truthReveals";

const listFields: Array<[ListKey, string]> = [
  ["completedEvents", "已完成事件（每行一条）"],
  ["pendingEvents", "待发生事件（每行一条）"],
  ["clues", "关键线索（每行一条）"],
  ["turningPoints", "转折节点（每行一条）"],
  ["truthReveals", "真相揭示（每行一条）"],
];

/** The detail form of the selected plot line; every control patches it at once. */
export function PlotLineForm({
  plotLine,
  onPatch,
}: {
  plotLine: PlotLine;
  onPatch: (patch: Partial<PlotLine>) => void;
}) {
  return (
    <div className="record-detail plot-detail">
      <div className="detail-heading">
        <h2>{plotLine.name}</h2>
      </div>
      <FormField label="剧情线名称" value={plotLine.name} onChange={(name) => onPatch({ name })} />
      <div className="field-row">
        <SelectField
          label="类型"
          value={plotLine.type}
          options={typeOptions}
          onChange={(type) => onPatch({ type: type as PlotLineType })}
        />
        <SelectField
          label="状态"
          value={plotLine.status}
          options={statusOptions}
          onChange={(status) => onPatch({ status: status as PlotLineStatus })}
        />
      </div>
      <label className="range-field">
        <span>
          当前进度 <b>{plotLine.progress}%</b>
        </span>
        <input
          type="range"
          min={0}
          max={100}
          value={plotLine.progress}
          onChange={(event) => onPatch({ progress: Number(event.target.value) })}
        />
      </label>
      <div className="field-row">
        <FormField
          label="当前剧情摘要"
          value={plotLine.summary}
          onChange={(summary) => onPatch({ summary })}
          multiline
        />
        <FormField
          label="下一关键事件"
          value={plotLine.nextEvent}
          onChange={(nextEvent) => onPatch({ nextEvent })}
          multiline
        />
      </div>
      <div className="field-row">
        {listFields.map(([key, label]) => (
          <ListField
            key={key}
            label={label}
            items={plotLine[key]}
            onChange={(items) => onPatch({ [key]: items })}
          />
        ))}
        <FormField
          label="高潮设计"
          value={plotLine.climax ?? ""}
          onChange={(climax) => onPatch({ climax })}
          multiline
        />
      </div>
    </div>
  );
}
