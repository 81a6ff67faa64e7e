import { memo } from "react";
import type { LucideIcon } from "lucide-react";
import {
  Bot,
  BookMarked,
  BookOpen,
  Cpu,
  Database,
  FileText,
  Gauge,
  GitBranch,
  History,
  Layers,
  ListChecks,
  Network,
  Palette,
  Search,
  Settings,
  Sparkles,
  Clock,
  Users,
  Wand2,
} from "lucide-react";
import { isDesktopShell } from "../frame/desktop";
import { sectionTitles, sidebarOrder, type WorkspaceSection } from "./sections";

const sectionIcons: Record<WorkspaceSection, LucideIcon> = {
  settings: BookMarked,
  characters: Users,
  relations: Network,
  outline: FileText,
  volumes: Layers,
  chapters: BookOpen,
  plots: GitBranch,
  timeline: Clock,
  foreshadow: Sparkles,
  style: Palette,
  studio: Wand2,
  versions: History,
  "ai-settings": Cpu,
  tasks: ListChecks,
  "agent-tasks": Bot,
  skills: Gauge,
  search: Search,
  quality: ListChecks,
  preferences: Settings,
};

export interface ClassicSidebarProps {
  section: WorkspaceSection;
  setSection: (section: WorkspaceSection) => void;
}

/** The root's full section list; hidden inside the AI-first shell, which clicks its buttons. */
export const ClassicSidebar = memo(function ClassicSidebar({
  section,
  setSection,
}: ClassicSidebarProps) {
  return (
    <aside className="sidebar">
      <div className="nav-caption">作品管理</div>
      <nav>
        {sidebarOrder.map((id) => {
          const Icon = sectionIcons[id];
          return (
            <button
              type="button"
              key={id}
              className={id === section ? "active" : undefined}
              onClick={() => setSection(id)}
            >
              <Icon size={16} />
              <span>{sectionTitles[id]}</span>
            </button>
          );
        })}
      </nav>
      <div className="local-badge">
        <Database size={14} />
        <div>
          <strong>{isDesktopShell() ? "SQLite 数据库" : "浏览器本地存储"}</strong>
          <span>所有更改已保存</span>
        </div>
      </div>
    </aside>
  );
});
