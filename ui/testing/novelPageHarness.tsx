// Renders a page of one novel as the application root would: the novel is held
// in state and `updateNovel` applies updaters to the latest one.
import { render } from "@testing-library/react";
import { useCallback, useState, type ReactNode } from "react";
import type { Id, Novel } from "../../store/workspace/types";

export interface NovelPageProps {
  novel: Novel;
  /** Changes the novel; a change aimed at another novel's id lands nowhere (false). */
  updateNovel: (updater: (novel: Novel) => Novel, novelId?: Id) => boolean;
}

export function renderNovelPage(initial: Novel, page: (props: NovelPageProps) => ReactNode) {
  const latest = { current: initial };
  function Harness() {
    const [novel, setNovel] = useState(initial);
    latest.current = novel;
    const updateNovel = useCallback((updater: (novel: Novel) => Novel, novelId?: Id) => {
      if (novelId !== undefined && novelId !== latest.current.id) return false;
      setNovel((current) => {
        const next = updater(current);
        latest.current = next;
        return next;
      });
      return true;
    }, []);
    return <>{page({ novel, updateNovel })}</>;
  }
  const result = render(<Harness />);
  return { ...result, novel: () => latest.current };
}
