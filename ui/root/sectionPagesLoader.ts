// The section pages (the chapter workbench with its editor and every story
// page) come in a module of their own, loaded apart from the library screen:
// the library shows without them, and they load once it has painted; then,
// while the library stays on the screen, the workbench does ahead what its
// first opening would do for the first time.
import { useEffect, useState, type ReactElement } from "react";
import { afterNextPaint } from "../common/afterNextPaint";
import { errorText } from "../../store/errorText";
import type { SectionPage } from "./sectionPages";

type SectionPageComponent = typeof SectionPage;
type SectionPagesModule = typeof import("./sectionPages");

let loaded: SectionPageComponent | null = null;
let loading: Promise<SectionPagesModule> | null = null;

function loadModule(): Promise<SectionPagesModule> {
  loading ??= import("./sectionPages").then(
    (module) => {
      loaded = module.SectionPage;
      return module;
    },
    (error: unknown) => {
      loading = null;
      throw error;
    },
  );
  return loading;
}

/** Loads the section pages' module once; a failed load is tried again on the next call. */
export async function loadSectionPages(): Promise<SectionPageComponent> {
  return (await loadModule()).SectionPage;
}

/**
 * Loads the section pages' module; once it is in and a frame has been painted,
 * the workbench prepares its first opening while `onLibrary()` holds, on the
 * screen `opened(SectionPage)` (null when there is no novel to guess).
 */
export async function loadSectionPagesAhead(
  onLibrary: () => boolean,
  opened: (page: SectionPageComponent) => ReactElement | null,
): Promise<void> {
  const module = await loadModule();
  afterNextPaint(() => module.prepareWorkbench(onLibrary, () => opened(module.SectionPage)));
}

/**
 * The section pages' component, null until its module is in (loaded at once
 * when `needed`), or the text of why it could not be loaded. A module loaded
 * ahead since the screen was first rendered is there in the render that first
 * needs it: the screen does not commit and paint an empty stage first.
 */
export function useSectionPages(needed: boolean): SectionPageComponent | string | null {
  const [state, setPage] = useState<SectionPageComponent | string | null>(() => loaded);
  const page = state ?? loaded;
  useEffect(() => {
    if (!needed || page !== null) return;
    let active = true;
    loadSectionPages().then(
      (component) => active && setPage(() => component),
      (error: unknown) => active && setPage(`页面载入失败：${errorText(error)}`),
    );
    return () => {
      active = false;
    };
  }, [needed, page]);
  return page;
}
