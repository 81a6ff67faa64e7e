// The dialog "AI 全书策划": the author's idea, the planner's status, the draft
// and the buttons that run, stop and apply it.
import { useRef } from "react";
import { Sparkles, Square, X } from "lucide-react";
import type { BookPlan } from "../../engine/planner/bookPlan";
import { useEscapeToClose } from "../common/useEscapeToClose";
import { useInertPage } from "../common/useInertPage";
import { onFirstClick } from "../common/firstClick";
import type { BookPlanner } from "./useBookPlanner";

function DraftPreview({ draft }: { draft: BookPlan }) {
  return (
    <div className="plan-preview">
      <section>
        <h4>故事核心</h4>
        <p>{draft.premise}</p>
      </section>
      <section>
        <h4>世界观</h4>
        <p>{draft.worldview}</p>
      </section>
      <section>
        <h4>全书结构</h4>
        <p>{draft.outline}</p>
      </section>
      <div className="plan-lists">
        <section>
          <h4>{draft.volumes.length} 卷</h4>
          <ul>
            {draft.volumes.map((volume, index) => (
              <li key={index}>{volume.title}</li>
            ))}
          </ul>
        </section>
        <section>
          <h4>{draft.characters.length} 人物</h4>
          <ul>
            {draft.characters.map((character, index) => (
              <li key={index}>
                {character.name} · {character.role}
              </li>
            ))}
          </ul>
        </section>
        <section>
          <h4>{draft.plotLines.length} 剧情线</h4>
          <ul>
            {draft.plotLines.map((plotLine, index) => (
              <li key={index}>
                {plotLine.type} · {plotLine.name}
              </li>
            ))}
          </ul>
        </section>
      </div>
    </div>
  );
}

export function PlannerDialog({ planner }: { planner: BookPlanner }) {
  const { draft, running } = planner;
  // Closes only while no plan runs, like its close button.
  useEscapeToClose(planner.close);
  const backdrop = useRef<HTMLDivElement>(null);
  useInertPage(backdrop);
  return (
    <div className="modal-backdrop planner-backdrop" ref={backdrop}>
      <div className="blueprint-dialog" role="dialog" aria-label="AI 全书策划">
        <header className="modal-header">
          <div>
            <span className="panel-kicker">AI 全书策划</span>
            <h3>从一个创意建立长篇结构</h3>
          </div>
          <button
            type="button"
            className="icon-button"
            aria-label="关闭"
            disabled={running}
            onClick={planner.close}
          >
            <X size={17} />
          </button>
        </header>
        <div className="blueprint-body">
          <label className="form-field">
            <span>题材、主角、核心冲突或你已经想到的故事</span>
            <textarea
              value={planner.idea}
              disabled={running}
              placeholder="例如：近未来悬疑。失忆的法医发现每个死者都拥有自己丢失的一段记忆……"
              onChange={(event) => planner.setIdea(event.target.value)}
            />
          </label>
          <p className={running ? "planner-status running" : "planner-status"} role="status">
            {planner.status}
          </p>
          {draft && <DraftPreview draft={draft} />}
        </div>
        <footer className="blueprint-footer">
          {running ? (
            <button
              type="button"
              className="secondary-button"
              // It takes the place of 生成策划 as the run starts: the second
              // click of a double click on that button is no press of this one.
              onClick={onFirstClick(planner.stop)}
            >
              <Square size={14} /> 停止生成
            </button>
          ) : (
            <>
              <button type="button" className="secondary-button" onClick={planner.close}>
                取消
              </button>
              <button
                type="button"
                className={draft ? "secondary-button" : "primary-button"}
                onClick={planner.plan}
              >
                <Sparkles size={15} /> {draft ? "重新生成" : "生成策划"}
              </button>
              {draft && (
                <button type="button" className="primary-button" onClick={planner.apply}>
                  确认写入作品
                </button>
              )}
            </>
          )}
        </footer>
      </div>
    </div>
  );
}
