import { useMemo } from "react";
import { abResultLine, type AbTestResult } from "../../engine/writingLab";
import { providerLabel, unknownProviderName } from "../../gateway/providers";
import { onFirstClick } from "../common/firstClick";
import { PiecesList } from "../common/TextPieces";
import { ChapterSelect } from "./ChapterSelect";
import { useLab } from "./useLab";
import type { StudioTabProps } from "./studioProps";
import { labTabTexts as texts, studioTexts } from "./texts";

/** "AI 实验室": the side-by-side test, style learning and the revision loop. */
export function LabTab(props: StudioTabProps) {
  const lab = useLab(props);
  const { workspace, novel } = props;
  return (
    <div className="studio-grid">
      <section className="studio-card studio-wide">
        <h2>{texts.abHeading}</h2>
        <div className="studio-checklist inline">
          {workspace.aiProviders.map((provider) => (
            <label key={provider.id}>
              <input
                type="checkbox"
                checked={lab.chosen.includes(provider.id)}
                onChange={(event) =>
                  lab.setChosen((current) =>
                    event.target.checked
                      ? [...current, provider.id]
                      : current.filter((id) => id !== provider.id),
                  )
                }
              />
              {providerLabel(provider)}
            </label>
          ))}
        </div>
        <label className="form-field">
          <span>{texts.abTask}</span>
          <textarea
            rows={3}
            value={lab.task}
            onChange={(event) => lab.setTask(event.target.value)}
          />
        </label>
        <button
          type="button"
          className="primary-button"
          disabled={lab.busy}
          onClick={() => void lab.runTest()}
        >
          {lab.busy ? texts.abBusy : texts.abRun}
        </button>
        {lab.results.length > 0 && (
          <div className="studio-results">
            {lab.results.map((result) => (
              <ResultCard
                key={result.providerId}
                result={result}
                providerName={
                  workspace.aiProviders.find((item) => item.id === result.providerId)?.name ??
                  unknownProviderName
                }
              />
            ))}
          </div>
        )}
      </section>
      <section className="studio-card">
        <h2>{texts.styleHeading}</h2>
        <label className="form-field">
          <span>{texts.sample}</span>
          <textarea
            rows={7}
            placeholder={texts.samplePlaceholder}
            value={lab.sample}
            onChange={(event) => lab.setSample(event.target.value)}
          />
        </label>
        <button type="button" className="primary-button" onClick={onFirstClick(lab.learnStyle)}>
          {texts.learn}
        </button>
      </section>
      <section className="studio-card">
        <h2>{texts.loopHeading}</h2>
        <ChapterSelect
          label={texts.loopChapter}
          chapters={novel.chapters}
          optionLabel={(chapter) =>
            studioTexts.chapterLabel(chapter) + (chapter.locked ? texts.lockedMark : "")
          }
          value={lab.loopChapterId}
          onChange={lab.setLoopChapterId}
        />
        <p className="muted-line">{texts.loopLine}</p>
        <button
          type="button"
          className="primary-button"
          disabled={lab.busy}
          onClick={() => void lab.runLoop()}
        >
          {lab.busy ? texts.loopBusy : texts.loopRun}
        </button>
        {lab.loopMessage && <pre className="studio-pre studio-loop-message">{lab.loopMessage}</pre>}
        {lab.elsewhere && <p className="muted-line studio-lab-elsewhere">{lab.elsewhere}</p>}
      </section>
    </div>
  );
}

/** One provider's answer (its first pieces, the rest as the author reads on) or its failure. */
function ResultCard({ result, providerName }: { result: AbTestResult; providerName: string }) {
  const line = useMemo(() => abResultLine(result), [result]);
  return (
    <article className="studio-result" data-provider-id={result.providerId}>
      <header>
        <strong>{providerName}</strong>
        <small>{line}</small>
      </header>
      {result.error ? (
        <p className="studio-error">{result.error}</p>
      ) : (
        <PiecesList text={result.text} className="studio-pre" />
      )}
    </article>
  );
}
