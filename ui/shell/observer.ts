// The shell learns which screen and section the root shows by reading the
// page's elements, and marks the advanced rows of the model settings form.
import { asksForPlanner, plannerQueryKey } from "../navigation";
import { collapseText, pageTitleSections, type Screen, type WorkspaceSection } from "../sections";

export function observedScreen(doc: Document): Screen {
  return doc.querySelector(".library-page") ? "library" : "workspace";
}

/** The section showing, or undefined when the page does not tell. */
export function observedSection(doc: Document): WorkspaceSection | undefined {
  if (doc.querySelector(".chapter-workbench")) return "chapters";
  const title = doc.querySelector(".page-frame header h1")?.textContent?.trim();
  return title ? pageTitleSections[title] : undefined;
}

const advancedPrefixes = ["接口协议", "当前模型专用提示词", "API 基础地址"];
const advancedFragments = [
  "保存提示词版本",
  "温度（0–2）",
  "最大输出 Tokens",
  "输入价格（元 / 百万 Tokens）",
  "输出价格（元 / 百万 Tokens）",
  "本地接口无需 API 密钥",
];

export function markAdvancedProviderFields(doc: Document): void {
  const form = doc.querySelector(".provider-form");
  if (!form) return;
  for (const child of Array.from(form.children)) {
    const text = collapseText(child.textContent);
    const advanced =
      advancedPrefixes.some((prefix) => text.startsWith(prefix)) ||
      advancedFragments.some((fragment) => text.includes(fragment));
    if (advanced && child.getAttribute("data-ai-advanced") !== "true")
      child.setAttribute("data-ai-advanced", "true");
  }
  for (const button of Array.from(form.querySelectorAll("button"))) {
    if (
      collapseText(button.textContent).includes("删除供应商") &&
      button.getAttribute("data-ai-advanced") !== "true"
    )
      button.setAttribute("data-ai-advanced", "true");
  }
}

export function findButtonByText(doc: Document, text: string): HTMLButtonElement | undefined {
  return Array.from(doc.querySelectorAll("button")).find(
    (button) => collapseText(button.textContent) === text,
  );
}

/**
 * After a reload with `planner=1` on the outline page, opens the AI planner
 * once and drops the key from the address. It waits for the stored library:
 * until then the page shows the built-in one, whose planner would plan
 * another novel and be gone once the stored one replaces it.
 */
export function handOffToPlanner(doc: Document): void {
  const win = doc.defaultView;
  if (!win) return;
  if (!asksForPlanner(win.location.search)) return;
  if (doc.querySelector(".desktop-frame")?.getAttribute("aria-busy") === "true") return;
  if (doc.querySelector(".page-frame header h1")?.textContent?.trim() !== "全书大纲") return;
  if (doc.querySelector(".blueprint-dialog")) return;
  const button = findButtonByText(doc, "AI 辅助构思");
  if (!button) return;
  const query = new URLSearchParams(win.location.search);
  button.click();
  query.delete(plannerQueryKey);
  const search = query.toString();
  win.history.replaceState(
    win.history.state,
    "",
    win.location.pathname + (search ? `?${search}` : ""),
  );
}
