import type { ExportPageSize, ExportTemplate } from "../../store/workspace/types";
import type { StudioTabProps } from "./studioProps";
import { deliveryTexts as texts } from "./texts";

type NumberKey = "fontSize" | "lineHeight" | "paragraphIndent";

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
  const numberField = (key: NumberKey, label: string, step = 1) => (
    <label className="form-field">
      <span>{label}</span>
      <input
        type="number"
        step={step}
        value={active?.[key] ?? 0}
        onChange={(event) => {
          const value = Number(event.target.value);
          if (Number.isFinite(value)) change({ [key]: value });
        }}
      />
    </label>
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
