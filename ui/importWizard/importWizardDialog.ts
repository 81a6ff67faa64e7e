// The import wizard's dialog: reading the chosen file into a draft, the four
// steps, and the confirmation that appends the new novels to the stored
// workspace (through ./importServices). Loaded after the page's first frame:
// the start needs only the launcher (its style sheet, ./importWizard.css,
// holds the dialog's rules too).
import { errorText } from "../../store/errorText";
import { isInputMethodKey } from "../common/inputMethodKey";
import { makePageInert } from "../common/useInertPage";
import { newEntityMapping, validateImport } from "../../io/entityMapping";
import type { ImportRead } from "../../io/importDraft";
import type { ImportDraft } from "../../io/importDraftTypes";
import { inImportOrder } from "../../io/importOrder";
import { wizardTexts as t } from "./texts";
import type { WizardServices } from "../../io/importServices";
import { MappingHitCache } from "../../io/mappingHitCache";
import { button, h } from "./wizardDom";
import {
  chapterStep,
  fileStep,
  mappingStep,
  outputStep,
  type StepContext,
  type WizardState,
} from "./wizardSteps";

/** How long the status line shows the outcome before the page reloads. */
export const reloadDelayMs = 120;

function initialState(): WizardState {
  return {
    draft: null,
    mappings: [],
    relationships: [],
    step: 1,
    mode: "remix",
    busy: false,
    status: "",
  };
}

export class ImportWizardDialog {
  private overlay: HTMLElement | null = null;
  private state = initialState();
  private hits = new MappingHitCache();
  private opening = 0;
  /** The step the dialog shows, 0 while it shows no step. */
  private renderedStep = 0;
  /** Gives up the read of the file being opened. */
  private reading: AbortController | null = null;
  /** Gives the page behind the dialog back its keys and pointer. */
  private releasePage: (() => void) | null = null;

  constructor(private readonly services: WizardServices) {}

  get isOpen(): boolean {
    return this.overlay !== null;
  }

  async open(file: File): Promise<void> {
    const attempt = ++this.opening;
    this.reading?.abort();
    const reading = new AbortController();
    this.reading = reading;
    this.state = initialState();
    this.hits.stop();
    this.hits = new MappingHitCache();
    this.show(
      this.frame(
        { kicker: t.kicker, heading: t.loadingHeading, note: file.name },
        this.loadingBody(),
        this.loadingFooter(),
      ),
    );
    let read: ImportRead;
    try {
      read = await this.services.readImportFile(file, reading.signal);
    } catch (error) {
      if (this.overlay && attempt === this.opening) this.showFailure(errorText(error));
      return;
    } finally {
      if (this.reading === reading) this.reading = null;
    }
    if (!this.overlay || attempt !== this.opening) return;
    this.state = {
      ...initialState(),
      draft: read.draft,
      mappings: read.names.map((name) => newEntityMapping(name, false)),
    };
    this.render();
  }

  /** Closes the dialog; a file still being read is given up. */
  close(): void {
    this.opening += 1;
    this.reading?.abort();
    this.reading = null;
    this.overlay?.remove();
    this.overlay = null;
    this.releasePage?.();
    this.releasePage = null;
    this.hits.stop();
    this.state = initialState();
  }

  private show(dialog: HTMLElement): void {
    this.renderedStep = 0;
    const overlay = h("div", { className: "qv1ia-backdrop" }, dialog);
    overlay.addEventListener("keydown", (event) => {
      if (event.key === "Escape" && !isInputMethodKey(event) && !this.state.busy) {
        event.stopPropagation();
        this.close();
      }
    });
    if (this.overlay) this.overlay.replaceWith(overlay);
    else {
      // Keys reach only the dialog: Tab cannot leave it for the page (the
      // launcher, the library's buttons) behind the backdrop.
      document.body.append(overlay);
      this.releasePage = makePageInert(overlay);
    }
    this.overlay = overlay;
    // Keys (Tab, Escape) stay with the dialog after it is rebuilt.
    dialog.focus({ preventScroll: true });
  }

  private closeButton(): HTMLButtonElement {
    const close = button(
      "×",
      () => {
        if (!this.state.busy) this.close();
      },
      { className: "qv1ia-close" },
    );
    close.setAttribute("aria-label", t.close);
    close.title = t.close;
    return close;
  }

  private frame(
    header: { kicker: string; heading: string; note: string },
    body: Node,
    footer?: Node,
  ): HTMLElement {
    return h(
      "section",
      {
        className: "qv1ia-dialog",
        role: "dialog",
        "aria-modal": "true",
        "aria-label": t.heading,
        tabindex: -1,
      },
      h(
        "header",
        { className: "qv1ia-header" },
        h(
          "div",
          {},
          h("span", { className: "qv1ia-kicker" }, header.kicker),
          h("h2", {}, header.heading),
          h("p", {}, header.note),
        ),
        this.closeButton(),
      ),
      h("div", { className: "qv1ia-body" }, body),
      footer ?? null,
    );
  }

  private loadingBody(): HTMLElement {
    return h(
      "div",
      { className: "qv1ia-loading" },
      h("strong", {}, t.loadingLine),
      h("p", {}, t.loadingNote),
    );
  }

  private loadingFooter(): HTMLElement {
    return h(
      "footer",
      { className: "qv1ia-footer" },
      h("span", { className: "qv1ia-status" }),
      h(
        "div",
        { className: "qv1ia-actions" },
        button(t.cancelReading, () => this.close()),
      ),
    );
  }

  private showFailure(message: string): void {
    const close = button(t.close, () => this.close());
    this.show(
      this.frame(
        { kicker: t.kicker, heading: t.failedHeading, note: t.failedNote },
        h("ul", { className: "qv1ia-issues" }, h("li", {}, message)),
        h(
          "footer",
          { className: "qv1ia-footer" },
          h("span", { className: "qv1ia-status" }),
          h("div", { className: "qv1ia-actions" }, close),
        ),
      ),
    );
  }

  private stepsBar(): HTMLElement {
    return h(
      "ol",
      { className: "qv1ia-steps" },
      ...t.steps.map(([title, note], index) =>
        h(
          "li",
          {
            className: index + 1 === this.state.step ? "qv1ia-active" : "",
            "aria-current": index + 1 === this.state.step ? "step" : null,
          },
          h("strong", {}, `${index + 1}. ${title}`),
          h("span", {}, note),
        ),
      ),
    );
  }

  private footer(draft: ImportDraft): HTMLElement {
    const { step, busy, status } = this.state;
    const actions = h("div", { className: "qv1ia-actions" });
    const primary = "qv1ia-button qv1ia-primary";
    if (step > 1) actions.append(button(t.previous, () => this.previous(), { disabled: busy }));
    if (step < 4) {
      actions.append(button(t.next, () => this.next(), { className: primary }));
    } else {
      const blocked =
        validateImport(draft, this.state.mappings, this.state.relationships).length > 0;
      actions.append(
        button(t.confirm, () => void this.confirm(), {
          className: primary,
          disabled: busy || blocked,
        }),
      );
    }
    return h(
      "footer",
      { className: "qv1ia-footer" },
      h("span", { className: "qv1ia-status", role: "status" }, status),
      actions,
    );
  }

  private render(): void {
    const draft = this.state.draft;
    if (!this.overlay || !draft) return;
    const context: StepContext = {
      state: this.state,
      draft,
      hits: this.hits,
      render: () => this.render(),
    };
    const views = [fileStep, chapterStep, mappingStep, outputStep];
    const scroll = this.overlay.querySelector(".qv1ia-body")?.scrollTop ?? 0;
    const sameStep = this.renderedStep === this.state.step;
    this.show(
      this.frame(
        { kicker: t.headerKicker, heading: t.heading, note: t.headerNote },
        h("div", {}, this.stepsBar(), views[this.state.step - 1](context)),
        this.footer(draft),
      ),
    );
    // A change within a step keeps the author's place; a new step starts at the top.
    if (sameStep) this.overlay!.querySelector(".qv1ia-body")!.scrollTop = scroll;
    this.renderedStep = this.state.step;
  }

  private next(): void {
    const draft = this.state.draft!;
    if (draft.title.trim() === "") return this.setStatus(t.titleRequired);
    if (this.state.step === 2) {
      draft.chapters = inImportOrder(draft.format, draft.chapters);
      if (!draft.chapters.some((chapter) => chapter.include))
        return this.setStatus(t.chapterRequired);
    }
    this.state.status = "";
    this.state.step = Math.min(4, this.state.step + 1);
    this.render();
  }

  private previous(): void {
    this.state.status = "";
    this.state.step = Math.max(1, this.state.step - 1);
    this.render();
  }

  private setStatus(status: string): void {
    this.state.status = status;
    this.render();
  }

  private async confirm(): Promise<void> {
    const state = this.state;
    const draft = state.draft;
    if (state.busy || !draft) return;
    const issues = validateImport(draft, state.mappings, state.relationships);
    if (issues.length > 0) return this.setStatus(issues[0].message);
    state.busy = true;
    this.setStatus(t.writing);
    try {
      const written = await this.services.writeImport({ ...state, draft });
      this.setStatus(t.written(written));
      setTimeout(() => this.services.reload(), reloadDelayMs);
    } catch (error) {
      state.busy = false;
      this.setStatus(t.writeFailed(errorText(error)));
    }
  }
}
