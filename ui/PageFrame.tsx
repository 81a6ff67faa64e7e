import type { ReactNode } from "react";

export interface PageFrameProps {
  eyebrow: string;
  title: string;
  action?: ReactNode;
  children?: ReactNode;
}

/** The frame every page of the workspace is built in: eyebrow, title, action, body. */
export function PageFrame({ eyebrow, title, action, children }: PageFrameProps) {
  return (
    <div className="page-frame">
      <header className="page-frame-header">
        <div>
          <span className="page-eyebrow">{eyebrow}</span>
          <h1>{title}</h1>
        </div>
        {action}
      </header>
      {children}
    </div>
  );
}
