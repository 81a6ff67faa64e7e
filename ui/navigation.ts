// Section changes of the AI-first shell. The shell does not own the root's
// state: it changes sections by clicking the root's (hidden) classic sidebar
// buttons, or by reloading the page with a new query string.
import { aiNavTargets, collapseText, sectionTitles, type WorkspaceSection } from "./sections";

export type NavigationOutcome = "internal" | "reloaded" | "unavailable";

/** What `navigateToSection` needs of a page; tests pass their own. */
export interface NavigationRuntime {
  pathname: string;
  replaceHistory(url: string): void;
  reload(url: string): void;
  sidebarButtons(): HTMLButtonElement[];
}

export interface NavigateOptions {
  reload?: boolean;
  runtime?: NavigationRuntime;
}

export function sectionQuery(
  section: WorkspaceSection,
  extra: Record<string, string> = {},
): string {
  const query = new URLSearchParams({ screen: "workspace", section, ...extra });
  return `?${query.toString()}`;
}

function pageRuntime(doc: Document): NavigationRuntime {
  const win = doc.defaultView ?? window;
  return {
    pathname: win.location.pathname,
    replaceHistory: (url) => win.history.replaceState(win.history.state, "", url),
    reload: (url) => win.location.assign(url),
    sidebarButtons: () =>
      Array.from(doc.querySelectorAll<HTMLButtonElement>(".sidebar nav button")),
  };
}

/** The query key of a reload that asks the outline page to open the AI planner once. */
export const plannerQueryKey = "planner";

/** Whether the address still asks for the AI planner (the hand-off has not happened). */
export function asksForPlanner(search: string): boolean {
  return new URLSearchParams(search).get(plannerQueryKey) === "1";
}

/** Reloads the page on a section; the root starts there. */
export function reloadToSection(
  section: WorkspaceSection,
  extra: Record<string, string> = {},
): void {
  window.location.search = sectionQuery(section, extra);
}

/** Switches section in place through the classic sidebar, or reloads when asked. */
export function navigateToSection(
  section: WorkspaceSection,
  extra: Record<string, string> = {},
  options: NavigateOptions = {},
): NavigationOutcome {
  const runtime = options.runtime ?? pageRuntime(document);
  const url = runtime.pathname + sectionQuery(section, extra);
  const label = sectionTitles[section];
  const button = runtime
    .sidebarButtons()
    .find((candidate) => collapseText(candidate.textContent) === label);
  if (button) {
    runtime.replaceHistory(url);
    button.click();
    return "internal";
  }
  if (options.reload) {
    runtime.reload(url);
    return "reloaded";
  }
  return "unavailable";
}

function installCaptureClick(doc: Document, listener: (event: MouseEvent) => void): () => void {
  doc.addEventListener("click", listener, true);
  return () => doc.removeEventListener("click", listener, true);
}

function closestButton(target: EventTarget | null): HTMLButtonElement | null {
  const element = target as Element | null;
  return element && typeof element.closest === "function" ? element.closest("button") : null;
}

export interface NavRouterOptions {
  document?: Document;
  runtime?: NavigationRuntime;
}

/** Takes over clicks on the AI-first navigation's entries. */
export function installAiFirstNavRouter(options: NavRouterOptions = {}): () => void {
  const doc = options.document ?? document;
  return installCaptureClick(doc, (event) => {
    const button = closestButton(event.target);
    if (!button || !button.closest(".ai-first-nav")) return;
    const section = aiNavTargets[collapseText(button.textContent)];
    if (!section) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    navigateToSection(section, {}, { runtime: options.runtime ?? pageRuntime(doc) });
  });
}

/** Turns a click on the library's "开始一个新故事" card into one on "创建新作品". */
export function installLibraryCreateInterceptor(): () => void {
  return installCaptureClick(document, (event) => {
    const library = document.querySelector(".library-page");
    if (!library) return;
    const button = closestButton(event.target);
    // A novel's card (its title may begin with the same words) opens the novel.
    if (!button || button.closest(".book-card-wrap")) return;
    const text = collapseText(button.textContent);
    if (!text.startsWith("开始一个新故事") || text === "创建新作品") return;
    event.preventDefault();
    event.stopImmediatePropagation();
    const create = Array.from(library.querySelectorAll("button")).find(
      (candidate) => collapseText(candidate.textContent) === "创建新作品",
    );
    create?.click();
  });
}
