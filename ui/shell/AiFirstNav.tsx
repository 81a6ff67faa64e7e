// The dark side navigation of the AI-first shell. Its clicks are taken by the
// navigation router; each entry's own action (a reload) is the fallback.
// Every entry has an icon and its label: beside the chapter workbench in a
// narrow window the navigation shrinks to a rail of icons (the shell's style),
// each entry keeping its label as its name and tooltip.
import {
  Anchor,
  BookText,
  Bot,
  CalendarClock,
  Feather,
  FileText,
  FolderOpen,
  GitBranch,
  HardDrive,
  History,
  KeyRound,
  Layers,
  LayoutDashboard,
  ListChecks,
  MoreHorizontal,
  Network,
  Search,
  Settings,
  ShieldCheck,
  Sparkles,
  Users,
  Wrench,
  type LucideIcon,
} from "lucide-react";
import { useEffect, useRef } from "react";
import type { Provider } from "../../store/workspace/types";
import { providerLabel, providerModelText } from "../../gateway/providers";
import { reloadToSection } from "../navigation";
import { moreToolsSections, navGroupOf, sectionTitles, type WorkspaceSection } from "../sections";

export interface AiFirstNavProps {
  section: WorkspaceSection;
  moreToolsOpen: boolean;
  onToggleMoreTools: () => void;
  provider: Provider | undefined;
  advancedOpen: boolean;
  onToggleAdvanced: () => void;
}

const toolIcons: Partial<Record<WorkspaceSection, LucideIcon>> = {
  versions: History,
  relations: Network,
  plots: GitBranch,
  timeline: CalendarClock,
  foreshadow: Anchor,
  volumes: Layers,
  studio: LayoutDashboard,
  quality: ShieldCheck,
  tasks: ListChecks,
  "agent-tasks": Bot,
  skills: Wrench,
};

function Entry(props: {
  label: string;
  section: WorkspaceSection;
  active: boolean;
  icon: LucideIcon;
  /** A sub-entry's icon shows only in the rail of icons. */
  sub?: boolean;
}) {
  const Icon = props.icon;
  return (
    <button
      type="button"
      className={props.active ? "active" : undefined}
      aria-label={props.label}
      title={props.label}
      onClick={() => reloadToSection(props.section)}
    >
      <Icon size={props.sub ? 15 : 16} className={props.sub ? "nav-sub-icon" : undefined} />
      <span className="nav-label">{props.label}</span>
    </button>
  );
}

export function AiFirstNav(props: AiFirstNavProps) {
  const { section, moreToolsOpen, provider } = props;
  const group = navGroupOf(section);
  const modelText = provider ? providerLabel(provider) : "尚未选择模型";
  const navRef = useRef<HTMLElement>(null);
  // The entry of the page on screen stays in sight: in a short window the
  // list of more tools runs under the model status held at the navigation's
  // foot, which would cover the lower entries.
  useEffect(() => {
    const nav = navRef.current;
    if (!nav) return;
    const reveal = () => {
      const active = nav.querySelector(".more-tools button.active");
      const status = nav.querySelector<HTMLElement>(".nav-status");
      if (!active || !status || status.offsetParent === null) return;
      const covered = active.getBoundingClientRect().bottom - status.getBoundingClientRect().top;
      if (covered > 0) nav.scrollTop += covered + 8;
    };
    reveal();
    window.addEventListener("resize", reveal);
    return () => window.removeEventListener("resize", reveal);
  }, [section, moreToolsOpen]);
  return (
    <aside ref={navRef} className="ai-first-nav" aria-label="AI 优先导航">
      <div className="nav-brand">
        <strong>Inkmeadow</strong>
        <span>说清想法，让 AI 完成主要创作。</span>
      </div>
      <Entry label="AI 创作" section="chapters" active={group === "creation"} icon={Sparkles} />
      <Entry
        label="作品资料"
        section="outline"
        active={group === "information"}
        icon={FolderOpen}
      />
      {group === "information" && (
        <div className="nav-sub">
          <Entry
            label="全书方案"
            section="outline"
            active={section === "outline"}
            icon={BookText}
            sub
          />
          <Entry
            label="基础资料"
            section="settings"
            active={section === "settings"}
            icon={FileText}
            sub
          />
          <Entry
            label="主要人物"
            section="characters"
            active={section === "characters"}
            icon={Users}
            sub
          />
          <Entry label="文风" section="style" active={section === "style"} icon={Feather} sub />
        </div>
      )}
      <Entry label="全文搜索" section="search" active={group === "search"} icon={Search} />
      <button
        type="button"
        className={group === "tools" ? "active" : undefined}
        aria-expanded={moreToolsOpen}
        aria-label="更多工具"
        title="更多工具"
        onClick={props.onToggleMoreTools}
      >
        <MoreHorizontal size={16} />
        <span className="nav-label">更多工具</span>
        <span className="nav-sign">{moreToolsOpen ? "−" : "+"}</span>
      </button>
      {moreToolsOpen && (
        <div className="more-tools">
          <p>这些能力继续保留，日常 AI 写作不必逐项维护。</p>
          {moreToolsSections.map((id) => (
            <Entry
              key={id}
              label={sectionTitles[id]}
              section={id}
              active={section === id}
              icon={toolIcons[id] ?? MoreHorizontal}
              sub
            />
          ))}
        </div>
      )}
      <Entry label="设置" section="ai-settings" active={group === "settings"} icon={Settings} />
      {group === "settings" && (
        <div className="nav-sub">
          <Entry
            label="模型与 Key"
            section="ai-settings"
            active={section === "ai-settings"}
            icon={KeyRound}
            sub
          />
          <Entry
            label="应用与备份"
            section="preferences"
            active={section === "preferences"}
            icon={HardDrive}
            sub
          />
        </div>
      )}
      <div className="nav-status">
        <span>当前模型</span>
        <strong className="nav-model" title={modelText}>
          {provider ? (
            // The provider and its model on lines of their own: a long provider
            // name never pushes the model's name out of sight.
            <>
              <span>{provider.name} ·</span> <span>{providerModelText(provider)}</span>
            </>
          ) : (
            modelText
          )}
        </strong>
        {section === "ai-settings" && (
          <button type="button" onClick={props.onToggleAdvanced}>
            {props.advancedOpen ? "隐藏高级模型设置" : "显示高级模型设置"}
          </button>
        )}
      </div>
    </aside>
  );
}
