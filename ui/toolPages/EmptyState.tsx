import "./toolPages.css";

/** What a page shows while its list is empty. */
export function EmptyState({ title, text }: { title: string; text: string }) {
  return (
    <div className="tool-empty">
      <strong>{title}</strong>
      <p>{text}</p>
    </div>
  );
}
