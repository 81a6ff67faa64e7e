import { afterEach, describe, expect, it, vi } from "vitest";
import { handOffToPlanner, observedScreen, observedSection } from "./observer";

afterEach(() => {
  document.body.innerHTML = "";
  window.history.replaceState(null, "", "/index.html");
});

function outlinePage(withPlannerButton: boolean): () => void {
  document.body.innerHTML = `
    <div class="page-frame"><header><div><span>作品</span><h1> 全书大纲 </h1></div></header>
    ${withPlannerButton ? "<button><svg></svg> AI 辅助构思 </button>" : ""}</div>`;
  const click = vi.fn();
  document.querySelector("button")?.addEventListener("click", click);
  return click;
}

describe("shell observer", () => {
  it("reads the screen and the section from the page", () => {
    document.body.innerHTML = `<div class="library-page"></div>`;
    expect(observedScreen(document)).toBe("library");
    document.body.innerHTML = `<div class="page-frame"><header><h1>人物档案</h1></header></div>`;
    expect(observedScreen(document)).toBe("workspace");
    expect(observedSection(document)).toBe("characters");
    document.body.innerHTML = `<div class="page-frame"><header><h1>别的标题</h1></header></div>`;
    expect(observedSection(document)).toBeUndefined();
    document.body.innerHTML = `<div class="chapter-workbench"></div>`;
    expect(observedSection(document)).toBe("chapters");
  });

  it("opens the AI planner once after a reload with planner=1 and drops the key", () => {
    window.history.replaceState(null, "", "/index.html?screen=workspace&section=outline&planner=1");
    const click = outlinePage(true);
    handOffToPlanner(document);
    expect(click).toHaveBeenCalledOnce();
    expect(window.location.search).toBe("?screen=workspace&section=outline");
    handOffToPlanner(document);
    expect(click).toHaveBeenCalledOnce();
  });

  it("waits until the stored library has replaced the built-in one", () => {
    window.history.replaceState(null, "", "/index.html?screen=workspace&section=outline&planner=1");
    const click = outlinePage(true);
    const frame = document.createElement("div");
    frame.className = "desktop-frame";
    frame.setAttribute("aria-busy", "true");
    document.body.append(frame);
    handOffToPlanner(document);
    expect(click).not.toHaveBeenCalled();
    frame.setAttribute("aria-busy", "false");
    handOffToPlanner(document);
    expect(click).toHaveBeenCalledOnce();
  });

  it("waits for the planner button and does nothing on other pages", () => {
    window.history.replaceState(null, "", "/index.html?screen=workspace&section=outline&planner=1");
    outlinePage(false);
    handOffToPlanner(document);
    expect(window.location.search).toContain("planner=1");
    const click = outlinePage(true);
    document.body.insertAdjacentHTML("beforeend", `<div class="blueprint-dialog"></div>`);
    handOffToPlanner(document);
    expect(click).not.toHaveBeenCalled();
  });
});
