// The plot line page: every plot line's card and the selected one's form.
import { newId } from "../../store/workspace/constants";
import { deletePlotLine } from "../../store/workspace";
import type { Novel } from "../../store/workspace/types";
import { PageFrame } from "../PageFrame";
import { EmptyState } from "../common/EmptyState";
import { RecordActions } from "../common/RecordActions";
import { useRecordList } from "../common/useRecordList";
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
  const list = useRecordList(novel, updateNovel, "plotLines");
  const { selected } = list;
  return (
    <PageFrame
      eyebrow="故事推进"
      title="剧情线"
      action={
        <RecordActions
          addLabel="新建剧情线"
          deleteLabel="删除剧情线"
          onAdd={() => list.add(newPlotLine(newId()))}
          onDelete={() =>
            list.removeSelected(
              (plotLine) => plotTexts.confirmDelete(plotLine.name),
              deletePlotLine,
            )
          }
          canDelete={selected !== null}
        />
      }
    >
      <div className="record-page">
        <div className="record-list">
          {list.records.length === 0 && (
            <EmptyState title={plotTexts.emptyTitle} text={plotTexts.emptyText} />
          )}
          {list.records.map((plotLine) => (
            <PlotLineCard
              key={plotLine.id}
              plotLine={plotLine}
              active={plotLine.id === selected?.id}
              onSelect={() => list.select(plotLine.id)}
            />
          ))}
        </div>
        {selected && <PlotLineForm key={selected.id} plotLine={selected} onPatch={list.patch} />}
      </div>
    </PageFrame>
  );
}
