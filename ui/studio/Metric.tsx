/** One figure of the console: a label, a value and an optional note below it. */
export function Metric({ label, value, note }: { label: string; value: string; note?: string }) {
  return (
    <div className="studio-metric">
      <small>{label}</small>
      <strong>{value}</strong>
      {note && <span>{note}</span>}
    </div>
  );
}
