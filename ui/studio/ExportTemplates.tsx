import { useState } from "react";
import type { ExportPageSize, ExportTemplate } from "../../store/workspace/types";
import type { StudioTabProps } from "./studioProps";
import { deliveryTexts as texts } from "./texts";

type NumberKey = "fontSize" | "lineHeight" | "paragraphIndent";

/**
 * The number a template field takes, or null for what would break an export:
 * nothing, not a number, a size or line height of 0 or less, a negative
 * indent. Any other number is kept as typed.
 */
export function templateNumber(key: NumberKey, text: string): number | null {
  if (text.trim() === "") return null;
  const value = Number(text);
  if (!Number.isFinite(value)) return null;
  if (key === "paragraphIndent" ? value < 0 : value <= 0) return null;
  return value;
}

interface TemplateNumberFieldProps {
  field: NumberKey;
  label: string;
  value: number;
  step: number;
  onValue: (value: number) => void;
}

/**
 * A number of the template: what the author types stays in the field, and a
 * value that would break an export is not stored but named under it.
 */
function TemplateNumberField({ field, label, value, step, onValue }: TemplateNumberFieldProps) {
  const [draft, setDraft] = useState<string | null>(null);
  const refused = draft !== null && templateNumber(field, draft) === null;
  return (
    <label className="form-field">
      <span>{label}</span>
      <input
        type="number"
        step={step}
        value={draft ?? String(value)}
        aria-invalid={refused}
        onChange={(event) => {
          const text = event.target.value;
          setDraft(text);
          const typed = templateNumber(field, text);
          if (typed !== null) onValue(typed);
        }}
        onBlur={() => {
          if (!refused) setDraft(null);
        }}
      />
      {refused && (
        <small className="field-error" role="alert">
          {texts.refusedNumber[field]}
        </small>
      )}
    </label>
  );
}

/** "导出排版模板": the active template of the novel and its fields. */
export function ExportTemplates({ novel, updateNovel }: StudioTabProps) {
  const templates = novel.exportTemplates ?? [];
  const active = templates.find((template) => template.id === novel.activeExportTemplateId);
  const change = (patch: Partial<ExportTemplate>) => {
    if (!active) return;
    updateNovel((current) => ({
      ...current,
      exportTemplates: (current.exportTemplates ?? []).map((template) =>
        template.id === active.id ? { ...template, ...patch } : template,
      ),
    }));
  };
  const numberField = (key: NumberKey, label: string, step = 1) =>
    active && (
      <TemplateNumberField
        key={`${active.id}-${key}`}
        field={key}
        label={label}
        value={active[key]}
        step={step}
        onValue={(value) => change({ [key]: value })}
      />
    );

  return (
    <section className="studio-card">
      <h2>{texts.templatesHeading}</h2>
      {templates.length === 0 ? (
        <p className="studio-empty">{texts.noTemplates}</p>
      ) : (
        <label className="form-field">
          <span>{texts.currentTemplate}</span>
          <select
            value={novel.activeExportTemplateId ?? ""}
            onChange={(event) => {
              const id = event.target.value;
              updateNovel((current) => ({ ...current, activeExportTemplateId: id }));
            }}
          >
            {!active && <option value="">—</option>}
            {templates.map((template) => (
              <option key={template.id} value={template.id}>
                {template.name}
              </option>
            ))}
          </select>
        </label>
      )}
      {active && (
        <div className="studio-template">
          <label className="form-field">
            <span>{texts.name}</span>
            <input value={active.name} onChange={(event) => change({ name: event.target.value })} />
          </label>
          <label className="form-field">
            <span>{texts.pageSize}</span>
            <select
              value={active.pageSize}
              onChange={(event) => change({ pageSize: event.target.value as ExportPageSize })}
            >
              {texts.pageSizes.map((size) => (
                <option key={size}>{size}</option>
              ))}
            </select>
          </label>
          <label className="form-field">
            <span>{texts.fontFamily}</span>
            <input
              value={active.fontFamily}
              onChange={(event) => change({ fontFamily: event.target.value })}
            />
          </label>
          {numberField("fontSize", texts.fontSize)}
          {numberField("lineHeight", texts.lineHeight, 0.1)}
          {numberField("paragraphIndent", texts.paragraphIndent)}
        </div>
      )}
    </section>
  );
}
