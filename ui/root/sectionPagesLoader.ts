// The section pages (the chapter workbench with its editor and every story
// page) come in a module of their own, loaded apart from the library screen:
// the library shows without them, and they load once it has painted.
import { useEffect, useState } from "react";
import { errorText } from "../../store/errorText";
import type { SectionPage } from "./sectionPages";

type SectionPageComponent = typeof SectionPage;

let loaded: SectionPageComponent | null = null;
let loading: Promise<SectionPageComponent> | null = null;

/** Loads the section pages' module once; a failed load is tried again on the next call. */
export function loadSectionPages(): Promise<SectionPageComponent> {
  loading ??= import("./sectionPages").then(
    (module) => (loaded = module.SectionPage),
    (error: unknown) => {
      loading = null;
      throw error;
    },
  );
  return loading;
}

/**
 * The section pages' component, null until its module is in (loaded at once
 * when `needed`), or the text of why it could not be loaded.
 */
export function useSectionPages(needed: boolean): SectionPageComponent | string | null {
  const [page, setPage] = useState<SectionPageComponent | string | null>(() => loaded);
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
