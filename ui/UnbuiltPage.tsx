import { Construction } from "lucide-react";
import { PageFrame } from "./PageFrame";
import { pageTitleOf, sectionTitles, type WorkspaceSection } from "./sections";

/**
 * Stands in for a section whose page is not built yet. It carries the page's
 * own frame title (or the workbench class) so that the shell's observer still
 * recognises the section.
 */
export function UnbuiltPage({ section }: { section: WorkspaceSection }) {
  const title = pageTitleOf(section);
  const note = (
    <div className="unbuilt-note">
      <Construction size={28} />
      <strong>此页面尚未实现</strong>
      <p>「{sectionTitles[section]}」将在后续版本中提供，作品数据不会受到影响。</p>
    </div>
  );
  if (!title) {
    return <div className="chapter-workbench unbuilt-workbench">{note}</div>;
  }
  return (
    <PageFrame eyebrow="即将推出" title={title}>
      {note}
    </PageFrame>
  );
}
