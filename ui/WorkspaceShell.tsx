// The workspace screen's frame: the root's navigation beside the section's page.
import type { ReactNode } from "react";
import { ClassicSidebar } from "./ClassicSidebar";
import type { WorkspaceSection } from "./sections";

export function WorkspaceShell(props: {
  section: WorkspaceSection;
  setSection: (section: WorkspaceSection) => void;
  children: ReactNode;
}) {
  return (
    <div className="app-shell">
      <ClassicSidebar section={props.section} setSection={props.setSection} />
      <main className="main-stage">{props.children}</main>
    </div>
  );
}
