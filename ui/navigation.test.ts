import { afterEach, describe, expect, it, vi } from "vitest";
import {
  installAiFirstNavRouter,
  installLibraryCreateInterceptor,
  navigateToSection,
  type NavigationRuntime,
} from "./navigation";

function runtimeWith(buttons: HTMLButtonElement[]): NavigationRuntime & {
  replaced: string[];
  reloaded: string[];
} {
  const replaced: string[] = [];
  const reloaded: string[] = [];
  return {
    pathname: "/index.html",
    replaced,
    reloaded,
    replaceHistory: (url) => replaced.push(url),
    reload: (url) => reloaded.push(url),
    sidebarButtons: () => buttons,
  };
}

function button(text: string, onClick = () => {}): HTMLButtonElement {
  const element = document.createElement("button");
  element.innerHTML = `<svg></svg><span>${text}</span>`;
  element.addEventListener("click", onClick);
  return element;
}

afterEach(() => {
  document.body.innerHTML = "";
});

describe("navigateToSection", () => {
  it("clicks the sidebar button in place and records the address", () => {
    const clicked = vi.fn();
    const runtime = runtimeWith([button("章节列表"), button("\n  质量检查 ", clicked)]);
    expect(navigateToSection("quality", {}, { runtime })).toBe("internal");
    expect(clicked).toHaveBeenCalledOnce();
    expect(runtime.replaced).toEqual(["/index.html?screen=workspace&section=quality"]);
  });

  it("reloads only when asked, else does nothing", () => {
    const runtime = runtimeWith([]);
    expect(navigateToSection("outline", { planner: "1" }, { runtime })).toBe("unavailable");
    expect(runtime.reloaded).toEqual([]);
    expect(navigateToSection("outline", { planner: "1" }, { runtime, reload: true })).toBe(
      "reloaded",
    );
    expect(runtime.reloaded).toEqual(["/index.html?screen=workspace&section=outline&planner=1"]);
  });
});

describe("navigation router", () => {
  it("turns a click in the AI-first navigation into a sidebar click and stops it", () => {
    const sidebarClick = vi.fn();
    const runtime = runtimeWith([button("质量检查", sidebarClick)]);
    const nav = document.createElement("aside");
    nav.className = "ai-first-nav";
    const ownAction = vi.fn();
    const entry = button("质量检查", ownAction);
    nav.append(entry);
    document.body.append(nav);
    const remove = installAiFirstNavRouter({ runtime });

    entry.querySelector("span")!.click();
    expect(sidebarClick).toHaveBeenCalledOnce();
    expect(ownAction).not.toHaveBeenCalled();
    expect(runtime.replaced).toEqual(["/index.html?screen=workspace&section=quality"]);

    remove();
    entry.click();
    expect(ownAction).toHaveBeenCalledOnce();
  });

  it("lets through buttons that are not navigation entries or lie outside the navigation", () => {
    const runtime = runtimeWith([button("质量检查")]);
    const nav = document.createElement("aside");
    nav.className = "ai-first-nav";
    const toggle = vi.fn();
    const more = button("更多工具 +", toggle);
    nav.append(more);
    const outsideClick = vi.fn();
    const outside = button("质量检查", outsideClick);
    document.body.append(nav, outside);
    const remove = installAiFirstNavRouter({ runtime });
    more.click();
    outside.click();
    remove();
    expect(toggle).toHaveBeenCalledOnce();
    expect(outsideClick).toHaveBeenCalledOnce();
    expect(runtime.replaced).toEqual([]);
  });
});

describe("library create interceptor", () => {
  it("turns the new-story card into a click on 创建新作品, on the library page only", () => {
    const create = vi.fn();
    const card = vi.fn();
    const page = document.createElement("div");
    page.className = "library-page";
    const createButton = button("创建新作品", create);
    const cardButton = button("开始一个新故事 <span>创建作品设定与大纲</span>", card);
    page.append(createButton, cardButton);
    document.body.append(page);
    const remove = installLibraryCreateInterceptor();

    cardButton.click();
    expect(create).toHaveBeenCalledOnce();
    expect(card).not.toHaveBeenCalled();

    // A novel's card whose title begins with the same words opens that novel.
    const open = vi.fn();
    const novelCard = document.createElement("div");
    novelCard.className = "book-card-wrap";
    novelCard.append(button("开始一个新故事 <span>第一章</span>", open));
    page.append(novelCard);
    novelCard.querySelector("span")!.click();
    expect(open).toHaveBeenCalledOnce();
    expect(create).toHaveBeenCalledOnce();

    page.classList.remove("library-page");
    cardButton.click();
    expect(card).toHaveBeenCalledOnce();
    remove();
  });
});
