import type { PlotLine } from "../../store/workspace/types";
import { ListField } from "../common/ListField";
import { RecordField } from "../common/RecordField";
import { textOptions } from "../common/SelectField";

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
  const field = { record: plotLine, onPatch };
  return (
    <div className="record-detail plot-detail">
      <div className="detail-heading">
        <h2>{plotLine.name}</h2>
      </div>
      <RecordField {...field} field="name" label="剧情线名称" />
      <div className="field-row">
        <RecordField {...field} field="type" label="类型" options={typeOptions} />
        <RecordField {...field} field="status" label="状态" options={statusOptions} />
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
        <RecordField {...field} field="summary" label="当前剧情摘要" multiline />
        <RecordField {...field} field="nextEvent" label="下一关键事件" multiline />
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
        <RecordField {...field} field="climax" label="高潮设计" multiline />
      </div>
    </div>
  );
}
