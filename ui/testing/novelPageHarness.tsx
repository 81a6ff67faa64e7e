// Renders a page of one novel as the application root would: the novel is held
// in state and `updateNovel` applies updaters to the latest one.
import { render } from "@testing-library/react";
import { useCallback, useState, type ReactNode } from "react";
import type { Novel } from "../../store/workspace/types";

export interface NovelPageProps {
  novel: Novel;
  updateNovel: (updater: (novel: Novel) => Novel) => void;
}

export function renderNovelPage(initial: Novel, page: (props: NovelPageProps) => ReactNode) {
  const latest = { current: initial };
  function Harness() {
    const [novel, setNovel] = useState(initial);
    latest.current = novel;
    const updateNovel = useCallback(
      (updater: (novel: Novel) => Novel) =>
        setNovel((current) => {
          const next = updater(current);
          latest.current = next;
          return next;
        }),
      [],
    );
    return <>{page({ novel, updateNovel })}</>;
  }
  const result = render(<Harness />);
  return { ...result, novel: () => latest.current };
}
