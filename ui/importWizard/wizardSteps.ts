// The four step views of the import wizard. Each builds its part of the dialog
// from the wizard's state and binds its controls; edits of texts change the
// state as typed without rebuilding the dialog.
import {
  entityKindLabels,
  newEntityMapping,
  newImportRelationship,
  validateImport,
  type EntityKind,
  type EntityMapping,
  type ImportRelationshipDraft,
  type MappingHitStat,
} from "../../io/entityMapping";
import type { ImportChapterDraft, ImportDraft } from "../../io/importDraftTypes";
import { wizardTexts as t } from "./texts";
import type { ImportMode } from "../../io/importOutput";
import type { MappingHitCache } from "../../io/mappingHitCache";
import { button, checkBox, field, h, previewSnippet, splitAliases } from "./wizardDom";
import { windowedRows } from "./windowedRows";

export interface WizardState {
  draft: ImportDraft | null;
  mappings: EntityMapping[];
  relationships: ImportRelationshipDraft[];
  step: number;
  mode: ImportMode;
  busy: boolean;
  status: string;
}

export interface StepContext {
  state: WizardState;
  draft: ImportDraft;
  hits: MappingHitCache;
  /** Rebuilds the dialog from the state. */
  render(): void;
}

const firstVolume = "第一卷";

function table(
  className: string,
  columns: readonly string[],
  rows: Node[],
  empty?: string,
): HTMLElement {
  const body = h("tbody", {});
  if (rows.length === 0 && empty)
    body.append(h("tr", {}, h("td", { className: "qv1ia-empty", colspan: columns.length }, empty)));
  else body.append(...rows);
  return h(
    "div",
    { className: "qv1ia-table-wrap" },
    h(
      "table",
      { className: `qv1ia-table ${className}` },
      h("thead", {}, h("tr", {}, ...columns.map((column) => h("th", {}, column)))),
      body,
    ),
  );
}

function card(title: string, ...children: Node[]): HTMLElement {
  return h("section", { className: "qv1ia-card" }, h("h3", {}, title), ...children);
}

function metric(value: string, caption: string): HTMLElement {
  return h("div", { className: "qv1ia-metric" }, h("strong", {}, value), h("span", {}, caption));
}

const included = (draft: ImportDraft) => draft.chapters.filter((chapter) => chapter.include);

export function fileStep({ draft }: StepContext): HTMLElement {
  const title = field(
    { value: draft.title, "aria-label": t.titleLabel },
    (value) => (draft.title = value),
  );
  const author = field(
    { value: draft.author, placeholder: t.authorPlaceholder, "aria-label": t.authorLabel },
    (value) => (draft.author = value),
  );
  const chosen = included(draft);
  const volumes = new Set(chosen.map((chapter) => chapter.volumeTitle));
  const warnings = draft.warnings.length
    ? h(
        "ul",
        { className: "qv1ia-warnings" },
        ...draft.warnings.map((warning) => h("li", {}, warning)),
      )
    : h("p", { className: "qv1ia-quiet" }, t.noWarnings);
  const sample = draft.chapters
    .slice(0, 10)
    .map((chapter) =>
      h(
        "tr",
        { className: chapter.include ? "" : "qv1ia-excluded" },
        h("td", {}, chapter.include ? t.included : t.excluded),
        h("td", {}, String(chapter.number)),
        h("td", {}, chapter.volumeTitle),
        h("td", {}, chapter.title),
        h("td", { className: "qv1ia-preview" }, previewSnippet(chapter.html, 90)),
      ),
    );
  return h(
    "div",
    { className: "qv1ia-step" },
    h(
      "div",
      { className: "qv1ia-cards" },
      card(
        t.bookCard,
        h("label", { className: "qv1ia-field" }, h("span", {}, t.titleLabel), title),
        h("label", { className: "qv1ia-field" }, h("span", {}, t.authorLabel), author),
        h(
          "div",
          { className: "qv1ia-metrics" },
          metric(String(chosen.length), t.includedChapters),
          metric(String(volumes.size), t.volumes),
          metric(draft.totalCharacters.toLocaleString("zh-CN"), t.characters),
        ),
      ),
      card(
        t.fileCard,
        h(
          "dl",
          { className: "qv1ia-facts" },
          h("dt", {}, t.fileLabel),
          h("dd", {}, draft.fileName),
          h("dt", {}, t.formatLabel),
          h("dd", {}, draft.format.toUpperCase()),
          h("dt", {}, t.encodingLabel),
          h("dd", {}, draft.encoding),
          h("dt", {}, t.imagesLabel),
          h("dd", {}, String(draft.imageCount)),
        ),
        warnings,
      ),
    ),
    h("h3", { className: "qv1ia-section-title" }, t.sample),
    table("qv1ia-sample", t.sampleColumns, sample),
  );
}

function chapterRow(chapter: ImportChapterDraft, updateCount: () => void): HTMLElement {
  const include = checkBox(
    chapter.include,
    `${t.chapterColumns[0]} ${chapter.title}`,
    (checked) => {
      chapter.include = checked;
      updateCount();
    },
  );
  const number = field(
    { type: "number", min: 1, value: chapter.number, "aria-label": t.chapterColumns[1] },
    (text) => {
      // An empty, zero or non-numeric entry counts as 1; a fraction stays.
      const value = Number(text);
      chapter.number =
        text.trim() !== "" && Number.isFinite(value) && value !== 0 ? Math.max(1, value) : 1;
    },
  );
  const volume = field(
    { value: chapter.volumeTitle, "aria-label": t.chapterColumns[2] },
    (value) => (chapter.volumeTitle = value.trim() === "" ? firstVolume : value),
  );
  const title = field(
    { value: chapter.title, "aria-label": t.chapterColumns[3] },
    (value) => (chapter.title = value),
  );
  return h(
    "tr",
    {},
    h("td", { className: "qv1ia-check" }, include),
    h("td", { className: "qv1ia-number" }, number),
    h("td", { className: "qv1ia-volume" }, volume),
    h("td", {}, title),
    h("td", { className: "qv1ia-preview" }, previewSnippet(chapter.html, 110)),
  );
}

export function chapterStep({ draft }: StepContext): HTMLElement {
  const count = h("strong", { className: "qv1ia-count" });
  const updateCount = () =>
    (count.textContent = t.selectedCount(included(draft).length, draft.chapters.length));
  updateCount();
  const rows = table("qv1ia-chapters", t.chapterColumns, []);
  const chapters = [...draft.chapters];
  windowedRows(rows.querySelector("tbody")!, chapters.length, (index) =>
    chapterRow(chapters[index], updateCount),
  );
  return h(
    "div",
    { className: "qv1ia-step" },
    h("div", { className: "qv1ia-toolbar" }, h("p", {}, t.orderNote), count),
    rows,
  );
}

/** Enabled person mappings with a new name: the people a relationship may join. */
export function relationshipPeople(mappings: readonly EntityMapping[]): EntityMapping[] {
  return mappings.filter(
    (mapping) => mapping.enabled && mapping.kind === "person" && mapping.target.trim() !== "",
  );
}

function textCell(
  value: string,
  placeholder: string,
  label: string,
  onInput: (value: string) => void,
): HTMLElement {
  return h("td", {}, field({ value, placeholder, "aria-label": label }, onInput));
}

/** A mapping's hit cell: its count with the examples as tooltip, or a note while they are counted. */
function showHits(cell: HTMLElement, stat: MappingHitStat | null): void {
  cell.textContent = stat ? t.hits(stat.count) : t.hitsCounting;
  cell.title = stat ? stat.examples.join("\n") : "";
}

function mappingRow(
  mapping: EntityMapping,
  context: StepContext,
  hits: HTMLElement,
  typed: { names(): void; target(): void },
): HTMLElement {
  const { state, render } = context;
  const enabled = checkBox(
    mapping.enabled,
    `${t.mappingColumns[0]} ${mapping.source}`,
    (checked) => {
      mapping.enabled = checked;
      render();
    },
  );
  const kind = h(
    "select",
    { "aria-label": t.mappingColumns[1] },
    ...(Object.keys(entityKindLabels) as EntityKind[]).map((value) =>
      h("option", { value, selected: value === mapping.kind }, entityKindLabels[value]),
    ),
  );
  kind.value = mapping.kind;
  kind.addEventListener("change", () => {
    mapping.kind = kind.value as EntityKind;
    render();
  });
  const remove = button(
    t.remove,
    () => {
      state.mappings = state.mappings.filter((item) => item !== mapping);
      state.relationships = state.relationships.filter(
        (relation) =>
          relation.sourceMappingId !== mapping.id && relation.targetMappingId !== mapping.id,
      );
      render();
    },
    { className: "qv1ia-button qv1ia-danger" },
  );
  return h(
    "tr",
    { className: mapping.enabled ? "" : "qv1ia-disabled" },
    h("td", { className: "qv1ia-check" }, enabled),
    h("td", { className: "qv1ia-kind" }, kind),
    textCell(mapping.source, t.sourcePlaceholder, t.mappingColumns[2], (value) => {
      mapping.source = value;
      showHits(hits, null);
      typed.names();
    }),
    textCell(mapping.target, t.targetPlaceholder, t.mappingColumns[3], (value) => {
      mapping.target = value;
      typed.target();
    }),
    textCell(mapping.aliases.join("、"), t.aliasPlaceholder, t.mappingColumns[4], (value) => {
      mapping.aliases = splitAliases(value);
      showHits(hits, null);
      typed.names();
    }),
    hits,
    h("td", { className: "qv1ia-row-action" }, remove),
  );
}

function relationshipRow(
  relation: ImportRelationshipDraft,
  people: EntityMapping[],
  context: StepContext,
): HTMLElement {
  const { state, render } = context;
  const person = (selected: string, label: string, apply: (id: string) => void) => {
    const known = people.some((mapping) => mapping.id === selected);
    const select = h(
      "select",
      { "aria-label": label },
      known ? null : h("option", { value: "", selected: true }, ""),
      ...people.map((mapping) =>
        h(
          "option",
          { value: mapping.id, selected: mapping.id === selected },
          mapping.target.trim(),
        ),
      ),
    );
    select.value = known ? selected : "";
    select.addEventListener("change", () => apply(select.value));
    return select;
  };
  const label = field(
    {
      value: relation.label,
      placeholder: t.labelPlaceholder,
      "aria-label": t.relationshipColumns[2],
    },
    (value) => (relation.label = value),
  );
  const closeness = field(
    {
      type: "number",
      min: 0,
      max: 100,
      value: relation.closeness,
      "aria-label": t.relationshipColumns[3],
    },
    (text) => {
      const value = Number(text);
      relation.closeness = text.trim() === "" || Number.isNaN(value) ? 0 : value;
    },
  );
  const note = field(
    {
      value: relation.note,
      placeholder: t.notePlaceholder,
      "aria-label": t.relationshipColumns[4],
    },
    (value) => (relation.note = value),
  );
  const remove = button(
    t.remove,
    () => {
      state.relationships = state.relationships.filter((item) => item !== relation);
      render();
    },
    { className: "qv1ia-button qv1ia-danger" },
  );
  return h(
    "tr",
    {},
    h(
      "td",
      {},
      person(
        relation.sourceMappingId,
        t.relationshipColumns[0],
        (id) => (relation.sourceMappingId = id),
      ),
    ),
    h(
      "td",
      {},
      person(
        relation.targetMappingId,
        t.relationshipColumns[1],
        (id) => (relation.targetMappingId = id),
      ),
    ),
    h("td", {}, label),
    h("td", { className: "qv1ia-number" }, closeness),
    h("td", {}, note),
    h("td", { className: "qv1ia-row-action" }, remove),
  );
}

export function mappingStep(context: StepContext): HTMLElement {
  const { state, draft, hits, render } = context;
  // Known counts show at once; others are counted a slice at a time and
  // filled in, so a long book's step opens and takes edits meanwhile.
  const known = hits.known(draft.chapters, state.mappings);
  const hitCells = state.mappings.map((_, index) => {
    const cell = h("td", { className: "qv1ia-hits" });
    showHits(cell, known?.[index] ?? null);
    return cell;
  });
  const count = () =>
    void hits.counted(draft.chapters, state.mappings).then((stats) => {
      // A dialog rebuilt meanwhile counts for its own rows.
      if (!stats || !hitCells[0].isConnected) return;
      hitCells.forEach((cell, index) => showHits(cell, stats[index]));
    });
  if (!known && hitCells.length > 0) count();
  const addMapping = button(t.addMapping, () => {
    state.mappings = [...state.mappings, newEntityMapping("", true)];
    render();
  });
  const people = relationshipPeople(state.mappings);
  const addRelationship = button(
    t.addRelationship,
    () => {
      const current = relationshipPeople(state.mappings);
      if (current.length < 2) return;
      state.relationships = [
        ...state.relationships,
        newImportRelationship(current[0].id, current[1].id),
      ];
      render();
    },
    { disabled: people.length < 2 },
  );
  const relationshipTable = (choices: EntityMapping[]) =>
    table(
      "qv1ia-relationships",
      t.relationshipColumns,
      state.relationships.map((relation) => relationshipRow(relation, choices, context)),
      choices.length >= 2 ? t.noRelationships : t.needTwoPersons,
    );
  let relationships = relationshipTable(people);
  // A new name typed (or cleared) without a rebuild of the dialog still
  // decides whether two people can be joined, and the relationship rows show
  // the people by their names as typed.
  const targetTyped = () => {
    const current = relationshipPeople(state.mappings);
    addRelationship.disabled = current.length < 2;
    const rebuilt = relationshipTable(current);
    relationships.replaceWith(rebuilt);
    relationships = rebuilt;
  };
  return h(
    "div",
    { className: "qv1ia-step" },
    h("div", { className: "qv1ia-toolbar" }, h("p", {}, t.mappingNote), addMapping),
    table(
      "qv1ia-mappings",
      t.mappingColumns,
      state.mappings.map((mapping, index) =>
        // A name or alias typed is counted anew; a count still under way gives way to it.
        mappingRow(mapping, context, hitCells[index], { names: count, target: targetTyped }),
      ),
      t.noMappings,
    ),
    h("div", { className: "qv1ia-toolbar" }, h("p", {}, t.relationshipNote), addRelationship),
    relationships,
  );
}

function modeChoice(
  mode: ImportMode,
  [title, note]: readonly string[],
  context: StepContext,
): HTMLElement {
  const { state, render } = context;
  const radio = h("input", {
    type: "radio",
    name: "qv1ia-mode",
    value: mode,
    checked: state.mode === mode,
  });
  radio.addEventListener("change", () => {
    if (!radio.checked) return;
    state.mode = mode;
    render();
  });
  return h(
    "label",
    { className: state.mode === mode ? "qv1ia-mode qv1ia-selected" : "qv1ia-mode" },
    radio,
    h("span", {}, h("strong", {}, title), h("small", {}, note)),
  );
}

export function outputStep(context: StepContext): HTMLElement {
  const { state, draft } = context;
  const issues = validateImport(draft, state.mappings, state.relationships);
  const fact = (label: string, value: string) => [h("dt", {}, label), h("dd", {}, value)];
  return h(
    "div",
    { className: "qv1ia-step" },
    h(
      "div",
      { className: "qv1ia-modes", role: "radiogroup" },
      modeChoice("direct", t.directMode, context),
      modeChoice("remix", t.remixMode, context),
    ),
    h(
      "div",
      { className: "qv1ia-cards" },
      card(
        t.outputCard,
        h(
          "dl",
          { className: "qv1ia-facts" },
          ...fact(t.outputWork, draft.title),
          ...fact(t.outputChapters, String(included(draft).length)),
          ...fact(
            t.outputMappings,
            String(state.mappings.filter((mapping) => mapping.enabled).length),
          ),
          ...fact(t.outputRelationships, String(state.relationships.length)),
          ...fact(t.outputAi, t.outputAiValue),
          ...fact(t.outputFile, t.outputFileValue),
        ),
      ),
      card(
        t.checkCard,
        issues.length
          ? h(
              "ul",
              { className: "qv1ia-issues" },
              ...issues.map((issue) => h("li", {}, issue.message)),
            )
          : h("p", { className: "qv1ia-quiet" }, t.checkPassed),
      ),
    ),
  );
}
