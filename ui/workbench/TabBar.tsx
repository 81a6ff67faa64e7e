/** A row of tab buttons; `tabs` lists each tab's id and label in order. */
export function TabBar<Id extends string>({
  className,
  tabs,
  active,
  onSelect,
}: {
  className: string;
  tabs: ReadonlyArray<readonly [Id, string]>;
  active: Id;
  onSelect: (id: Id) => void;
}) {
  return (
    <nav className={className} role="tablist">
      {tabs.map(([id, label]) => (
        <button
          key={id}
          type="button"
          role="tab"
          aria-selected={active === id}
          className={active === id ? "active" : ""}
          onClick={() => onSelect(id)}
        >
          {label}
        </button>
      ))}
    </nav>
  );
}
