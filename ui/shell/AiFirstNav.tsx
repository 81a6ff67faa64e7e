// The dark side navigation of the AI-first shell. Its clicks are taken by the
// navigation router; each entry's own action (a reload) is the fallback.
import { FolderOpen, MoreHorizontal, Search, Settings, Sparkles } from "lucide-react";
import type { ReactNode } from "react";
import type { Provider } from "../../store/workspace/types";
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

function Entry(props: {
  label: string;
  section: WorkspaceSection;
  active: boolean;
  icon?: ReactNode;
}) {
  return (
    <button
      type="button"
      className={props.active ? "active" : undefined}
      onClick={() => reloadToSection(props.section)}
    >
      {props.icon}
      {props.label}
    </button>
  );
}

export function AiFirstNav(props: AiFirstNavProps) {
  const { section, moreToolsOpen, provider } = props;
  const group = navGroupOf(section);
  const modelText = provider
    ? `${provider.name} · ${provider.model || "未设置模型"}`
    : "尚未选择模型";
  return (
    <aside className="ai-first-nav" aria-label="AI 优先导航">
      <div className="nav-brand">
        <strong>Inkmeadow</strong>
        <span>说清想法，让 AI 完成主要创作。</span>
      </div>
      <Entry
        label="AI 创作"
        section="chapters"
        active={group === "creation"}
        icon={<Sparkles size={16} />}
      />
      <Entry
        label="作品资料"
        section="outline"
        active={group === "information"}
        icon={<FolderOpen size={16} />}
      />
      {group === "information" && (
        <div className="nav-sub">
          <Entry label="全书方案" section="outline" active={section === "outline"} />
          <Entry label="基础资料" section="settings" active={section === "settings"} />
          <Entry label="主要人物" section="characters" active={section === "characters"} />
          <Entry label="文风" section="style" active={section === "style"} />
        </div>
      )}
      <Entry
        label="全文搜索"
        section="search"
        active={group === "search"}
        icon={<Search size={16} />}
      />
      <button
        type="button"
        className={group === "tools" ? "active" : undefined}
        aria-expanded={moreToolsOpen}
        onClick={props.onToggleMoreTools}
      >
        <MoreHorizontal size={16} />
        更多工具
        <span className="nav-sign">{moreToolsOpen ? "−" : "+"}</span>
      </button>
      {moreToolsOpen && (
        <div className="more-tools">
          <p>这些能力继续保留，日常 AI 写作不必逐项维护。</p>
          {moreToolsSections.map((id) => (
            <Entry key={id} label={sectionTitles[id]} section={id} active={section === id} />
          ))}
        </div>
      )}
      <Entry
        label="设置"
        section="ai-settings"
        active={group === "settings"}
        icon={<Settings size={16} />}
      />
      {group === "settings" && (
        <div className="nav-sub">
          <Entry label="模型与 Key" section="ai-settings" active={section === "ai-settings"} />
          <Entry label="应用与备份" section="preferences" active={section === "preferences"} />
        </div>
      )}
      <div className="nav-status">
        <span>当前模型</span>
        <strong className="nav-model" title={modelText}>
          {modelText}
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
