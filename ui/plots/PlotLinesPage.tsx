// The plot line page: every plot line's card and the selected one's form.
import { Plus, Trash2 } from "lucide-react";
import { newId } from "../../store/workspace/constants";
import { deletePlotLine, firstOtherId, patchRecord } from "../../store/workspace";
import type { Novel, PlotLine } from "../../store/workspace/types";
import { PageFrame } from "../PageFrame";
import { EmptyState } from "../common/EmptyState";
import { useSelection } from "../common/useSelection";
import { PlotLineCard } from "./PlotLineCard";
import { PlotLineForm } from "./PlotLineForm";
import { newPlotLine } from "./newRecords";
import { plotTexts } from "./texts";
import "../common/storyPages.css";
import "./plots.css";

export interface PlotLinesPageProps {
  novel: Novel;
  updateNovel: (updater: (novel: Novel) => Novel) => void;
}

export function PlotLinesPage({ novel, updateNovel }: PlotLinesPageProps) {
  const { selected, select } = useSelection(novel.plotLines);

  const add = () => {
    const plotLine = newPlotLine(newId());
    updateNovel((current) => ({ ...current, plotLines: [...current.plotLines, plotLine] }));
    select(plotLine.id);
  };

  const remove = () => {
    if (!selected || !window.confirm(plotTexts.confirmDelete(selected.name))) return;
    select(firstOtherId(novel.plotLines, selected.id));
    updateNovel((current) => deletePlotLine(current, selected.id));
  };

  const patch = (fields: Partial<PlotLine>) => {
    if (!selected) return;
    updateNovel((current) => ({
      ...current,
      plotLines: patchRecord(current.plotLines, selected.id, fields),
    }));
  };

  return (
    <PageFrame
      eyebrow="故事推进"
      title="剧情线"
      action={
        <div className="page-actions">
          <button type="button" className="primary-button" onClick={add}>
            <Plus size={16} /> 新建剧情线
          </button>
          <button type="button" className="secondary-button" disabled={!selected} onClick={remove}>
            <Trash2 size={15} /> 删除剧情线
          </button>
        </div>
      }
    >
      <div className="record-page">
        <div className="record-list">
          {novel.plotLines.length === 0 && (
            <EmptyState title={plotTexts.emptyTitle} text={plotTexts.emptyText} />
          )}
          {novel.plotLines.map((plotLine) => (
            <PlotLineCard
              key={plotLine.id}
              plotLine={plotLine}
              active={plotLine.id === selected?.id}
              onSelect={() => select(plotLine.id)}
            />
          ))}
        </div>
        {selected && <PlotLineForm key={selected.id} plotLine={selected} onPatch={patch} />}
      </div>
    </PageFrame>
  );
}
