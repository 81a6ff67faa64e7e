import { useEffect, useRef, useState, type ReactNode } from "react";

export const listPageSize = 50;

/**
 * Shows the first items of a long list and more as the author reaches its
 * end, so that a page of hundreds of entries opens at once. The button also
 * loads more by hand; the list starts over when the page is opened again.
 */
export function ProgressiveList<T>({
  items,
  className,
  renderItem,
  pageSize = listPageSize,
}: {
  items: readonly T[];
  className: string;
  renderItem: (item: T, index: number) => ReactNode;
  pageSize?: number;
}) {
  const [shown, setShown] = useState(pageSize);
  const end = useRef<HTMLButtonElement>(null);
  const remaining = items.length - shown;

  useEffect(() => {
    const button = end.current;
    if (!button || typeof IntersectionObserver === "undefined") return;
    const observer = new IntersectionObserver((entries) => {
      if (entries.some((entry) => entry.isIntersecting)) setShown((count) => count + pageSize);
    });
    observer.observe(button);
    return () => observer.disconnect();
  }, [pageSize, remaining > 0]);

  return (
    <div className={className}>
      {items.slice(0, shown).map(renderItem)}
      {remaining > 0 && (
        <button
          ref={end}
          type="button"
          className="secondary-button show-more"
          onClick={() => setShown((count) => count + pageSize)}
        >
          {`显示更多（还有 ${remaining} 项）`}
        </button>
      )}
    </div>
  );
}
