// The search hit a page is asked to show: the record, the words searched for,
// and the section it opens in.
import type { Id } from "../../store/workspace/types";
import type { WorkspaceSection } from "../sections";

export interface SearchFocus {
  id: Id;
  searchKey: string;
  hitType: "chapter" | "version" | "annotation" | "scene";
  hitId?: Id;
  targetSection?: WorkspaceSection;
}
