import type { ReactNode } from "react";

/** Frame of every screen. The navigation of the full shell is not built yet. */
export function AiFirstShell({ children }: { children?: ReactNode }) {
  return <div className="ai-first-shell">{children}</div>;
}
