// The address names the screen and section shown, however they were reached
// (a novel opened from the library, a search hit, a task's chapter, the title
// bar's settings, going home), so that a reload (the window loads the page
// again when its web process dies) opens what the author is looking at.
import { useEffect } from "react";
import type { WorkspaceSection } from "../sections";

/** The page's address with the screen and section of the view; other keys stay. */
export function addressOfView(
  pathname: string,
  search: string,
  view: { library: boolean; section: WorkspaceSection },
): string {
  const query = new URLSearchParams(search);
  if (view.library) {
    query.delete("screen");
    query.delete("section");
  } else {
    query.set("screen", "workspace");
    query.set("section", view.section);
  }
  const rest = query.toString();
  return pathname + (rest ? `?${rest}` : "");
}

/**
 * Keeps the address on the view while `following` (the library is read);
 * until then it stays as the page was opened with, which the view is still
 * to show.
 */
export function useAddressOfView(following: boolean, library: boolean, section: WorkspaceSection) {
  useEffect(() => {
    if (!following) return;
    const { pathname, search } = window.location;
    const next = addressOfView(pathname, search, { library, section });
    if (next !== pathname + search) window.history.replaceState(window.history.state, "", next);
  }, [following, library, section]);
}
