import type { Chapter, Novel } from "../../../store/workspace/types";
import { WorkbenchDialog } from "../WorkbenchDialog";
import { estimateContextUsage } from "../../../engine/contextBuilder";
import { grouped } from "../numbers";

export interface ContextDrawerProps {
  novel: Novel;
  chapter: Chapter;
  onClose: () => void;
}

function Section({ title, lines }: { title: string; lines: string[] }) {
  const text = lines.join("\n").trim();
  return (
    <section className="context-section">
      <h4>{title}</h4>
      <pre>{text === "" ? "暂无内容" : text}</pre>
    </section>
  );
}

/** The pre-generation check of what the chapter's context holds; never calls a model. */
export function ContextDrawer({ novel, chapter, onClose }: ContextDrawerProps) {
  const usage = estimateContextUsage(novel, chapter);
  const total = Math.max(1, usage.estimatedTokens);
  const openForeshadows = novel.foreshadows.filter((item) => item.status !== "已回收");
  const earlier = novel.chapters.filter((item) => item.number < chapter.number).slice(-3);
  return (
    <WorkbenchDialog
      backdropClassName="context-backdrop"
      className="context-drawer"
      headerClassName="drawer-header"
      drawer
      label="本章上下文预览"
      kicker="生成前检查"
      title="本章上下文预览"
      onClose={onClose}
    >
      <div className="drawer-body">
        <p className="context-total">
          <strong>预计约 {grouped(usage.estimatedTokens)} tokens</strong>
          <span>
            占 {grouped(usage.budgetTokens)} token 预算的 {usage.percent}%
          </span>
        </p>
        {usage.categories.map((category) => (
          <div
            key={category.label}
            className={`context-bar${category.included ? "" : " excluded"}`}
            title={category.reason}
          >
            <div className="context-bar-head">
              <span>{category.label}</span>
              <span>{grouped(category.estimatedTokens)}</span>
            </div>
            <div className="context-track">
              <div
                className="context-fill"
                style={{
                  width: `${Math.max(2, (category.estimatedTokens / total) * 100)}%`,
                }}
              />
            </div>
            <small>{category.included ? category.reason : `已裁剪：${category.reason}`}</small>
          </div>
        ))}
        <Section title="作品核心设定" lines={[`${novel.premise}\n\n${novel.worldview}`]} />
        <Section
          title={`出场人物与最新状态 (${novel.characters.length})`}
          lines={novel.characters.map((c) => `${c.name}｜${c.identity}｜${c.status}`)}
        />
        <Section
          title={`剧情线 (${novel.plotLines.length})`}
          lines={novel.plotLines.map(
            (p) => `${p.type} · ${p.name}：${p.summary}；下一事件：${p.nextEvent}`,
          )}
        />
        <Section
          title={`待处理伏笔 (${openForeshadows.length})`}
          lines={openForeshadows.map((f) => `${f.title}：${f.description}`)}
        />
        <Section title="本章章纲" lines={[chapter.outline || "尚未填写本章章纲"]} />
        <Section
          title={`最近章节摘要 (${earlier.length})`}
          lines={earlier.map((c) => `第${c.number}章 ${c.title}：${c.summary || "暂无摘要"}`)}
        />
      </div>
      <footer className="drawer-footer">
        <small>上下文仅预览，不会在此处调用模型</small>
        <button type="button" className="primary-button" onClick={onClose}>
          确认
        </button>
      </footer>
    </WorkbenchDialog>
  );
}
