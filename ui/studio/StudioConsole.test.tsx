import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { Novel, Workspace } from "../../store/workspace/types";
import { onboardedWorkspace } from "../../store/workspace/testing/fixtures";
import { installFakeModel, removeFakeModel } from "../../engine/testing/fakeModel";
import { makeChapter, makeNovel } from "../../engine/testing/novelFixture";
import { testProvider } from "../workbench/testing/workspaceFixture";
import type { SearchFocus } from "../root/sectionPages";
import { StudioConsole } from "./StudioConsole";
import { studioTabs } from "./texts";

afterEach(() => {
  cleanup();
  removeFakeModel();
});

function mount(
  novel: Novel,
  options: { focus?: SearchFocus; workspace?: Partial<Workspace> } = {},
) {
  const latest = {
    current: onboardedWorkspace([novel], {
      aiProviders: [testProvider],
      activeProviderId: testProvider.id,
      ...options.workspace,
    }),
  };
  const openChapter = vi.fn();
  function Harness() {
    const [workspace, setWorkspace] = useState(latest.current);
    const update = (change: (current: Workspace) => Workspace) =>
      setWorkspace((current) => (latest.current = change(current)));
    return (
      <StudioConsole
        workspace={workspace}
        novel={workspace.novels[0]}
        updateData={update}
        updateNovel={(change) =>
          update((current) => ({ ...current, novels: current.novels.map((item) => change(item)) }))
        }
        openChapter={openChapter}
        focusTarget={options.focus ?? null}
        currentWorkspace={() => latest.current}
        replaceWorkspace={(next) => update(() => next)}
      />
    );
  }
  render(<Harness />);
  return { novel: () => latest.current.novels[0], workspace: () => latest.current, openChapter };
}

const showTab = (label: string) => fireEvent.click(screen.getByRole("tab", { name: label }));
const message = () => document.querySelector(".studio-message")?.textContent ?? "";
const field = (label: string) =>
  screen
    .getByText(label, { selector: ".form-field > span" })
    .parentElement!.querySelector("input, textarea, select") as HTMLInputElement;

const book = () =>
  makeNovel({
    chapters: [
      makeChapter(1, { content: "<p>潮声，潮声</p>", locked: true }),
      makeChapter(2, { content: "<p>潮声</p>" }),
      makeChapter(3, { content: "<p>无关</p>" }),
      makeChapter(4, { content: "<p>无关</p>" }),
    ],
  });

describe("studio console", () => {
  it("shows every tab and keeps a half-filled form when the author switches tabs", () => {
    mount(book());
    expect(screen.getAllByRole("tab").map((tab) => tab.textContent)).toEqual(
      studioTabs.map(([, label]) => label),
    );
    for (const [, label] of studioTabs) {
      showTab(label);
      expect(screen.getByRole("tab", { name: label }).getAttribute("aria-selected")).toBe("true");
    }
    showTab("故事圣经");
    fireEvent.change(field("标题"), { target: { value: "潮汐规则" } });
    showTab("统计与预算");
    showTab("故事圣经");
    expect(field("标题").value).toBe("潮汐规则");
  });

  it("drops chapter 1 onto 3 on the board, and a locked chapter's workflow refuses with the message", () => {
    const novel = book();
    const { novel: current } = mount({
      ...novel,
      chapters: novel.chapters.map((chapter) => ({ ...chapter, locked: false })),
    });
    showTab("大纲看板");
    const card = (id: string) => document.querySelector(`[data-chapter-id="${id}"]`)!;
    const [c1, c2, c3, c4] = current().chapters.map((chapter) => chapter.id);
    const dataTransfer = { types: ["text/chapter"], getData: () => c1, setData: vi.fn() };
    fireEvent.dragOver(card(c3), { dataTransfer });
    fireEvent.drop(card(c3), { dataTransfer });
    expect(current().chapters.map((chapter) => [chapter.id, chapter.number])).toEqual([
      [c2, 1],
      [c3, 2],
      [c1, 3],
      [c4, 4],
    ]);

    fireEvent.click(within(card(c2) as HTMLElement).getByText("🔓 锁定"));
    fireEvent.change(within(card(c2) as HTMLElement).getByLabelText("写作状态"), {
      target: { value: "done" },
    });
    expect(message()).toBe("该章节已锁定，请先解除锁定。");
    expect(current().chapters[0].workflowStatus).not.toBe("done");
  });

  it("counts a find after typing settles and replaces only in the unlocked chapter", async () => {
    const { novel } = mount(book());
    showTab("编辑工具");
    fireEvent.change(field("查找"), { target: { value: "潮声" } });
    fireEvent.change(field("替换为"), { target: { value: "$&" } });
    const button = screen.getByRole("button", { name: "预览数量并确认替换" });
    expect(button).toHaveProperty("disabled", true);
    await waitFor(() => expect(screen.getByText("找到 3 处；锁定章节会自动跳过。")).toBeTruthy());
    window.confirm = vi.fn(() => true);
    fireEvent.click(button);
    expect(window.confirm).toHaveBeenCalledWith(
      "将在 3 处把“潮声”替换为“$&”，并为受影响章节建立版本。继续吗？",
    );
    const [locked, open] = novel().chapters;
    expect(locked.content).toBe("<p>潮声，潮声</p>");
    expect(open.content).toBe("<p>$&amp;</p>");
    expect(novel().chapters.flatMap((chapter) => chapter.versions)).toHaveLength(1);
  });

  it("creates a branch, edits it and merges it after a version of the old text", () => {
    const { novel } = mount(book());
    showTab("分支沙盘");
    fireEvent.change(field("分支名称"), { target: { value: "夜航" } });
    fireEvent.change(field("起点章节"), { target: { value: novel().chapters[1].id } });
    fireEvent.click(screen.getByRole("button", { name: "复制当前章开始试写" }));
    fireEvent.change(screen.getByLabelText("夜航 正文"), { target: { value: "<p>新稿</p>" } });
    window.confirm = vi.fn(() => true);
    fireEvent.click(screen.getByRole("button", { name: "合并到正式稿" }));
    expect(window.confirm).toHaveBeenCalledWith("把分支“夜航”合并到第2章？合并前会建立版本。");
    const chapter = novel().chapters[1];
    expect(chapter.content).toBe("<p>新稿</p>");
    expect(chapter.versions[0]).toMatchObject({
      label: "合并分支前：夜航",
      content: "<p>潮声</p>",
    });
    expect(screen.getByRole("button", { name: "合并到正式稿" })).toHaveProperty("disabled", true);
  });

  it("takes a speed of 0 as 0.1 in the travel calculator", () => {
    mount(book());
    showTab("质量与场景");
    fireEvent.change(field("速度（公里/小时）"), { target: { value: "0" } });
    expect(screen.getByText("约需 1000.0 小时 / 41.7 天")).toBeTruthy();
  });

  it("refuses a scene card on a locked chapter and disables the ends' moves", () => {
    const { novel } = mount(book());
    showTab("质量与场景");
    fireEvent.change(field("场景名"), { target: { value: "夜雾" } });
    fireEvent.click(screen.getByRole("button", { name: "添加场景卡" }));
    expect(message()).toBe("章节已锁定或不存在。");
    fireEvent.change(field("所属章节"), { target: { value: novel().chapters[1].id } });
    for (const title of ["夜雾", "码头"]) {
      fireEvent.change(field("场景名"), { target: { value: title } });
      fireEvent.click(screen.getByRole("button", { name: "添加场景卡" }));
    }
    expect(novel().chapters[1].sceneCards?.map((card) => card.title)).toEqual(["夜雾", "码头"]);
    const ups = screen.getAllByRole("button", { name: "上移" });
    const downs = screen.getAllByRole("button", { name: "下移" });
    expect([ups[0], downs[1]].map((button) => (button as HTMLButtonElement).disabled)).toEqual([
      true,
      true,
    ]);
  });

  it("sends nothing to the model for a locked chapter in the revision loop", async () => {
    const model = installFakeModel([]);
    mount(book());
    showTab("AI 实验室");
    fireEvent.click(screen.getByRole("button", { name: "运行修稿闭环" }));
    await act(async () => {});
    expect(model.calls).toHaveLength(0);
    expect(screen.getByText("请选择有正文且未锁定的章节，并设置当前模型。")).toBeTruthy();
  });

  it("opens the scene card a search hit names on the quality tab", async () => {
    const novel = book();
    const chapter = {
      ...novel.chapters[2],
      sceneCards: [
        {
          id: "scene-9",
          title: "旧信",
          location: "",
          time: "",
          viewpoint: "",
          goal: "",
          conflict: "",
          outcome: "",
          order: 1,
        },
      ],
    };
    const scrolled = vi.fn();
    Element.prototype.scrollIntoView = scrolled;
    mount(
      { ...novel, chapters: [novel.chapters[0], novel.chapters[1], chapter, novel.chapters[3]] },
      {
        focus: {
          id: chapter.id,
          searchKey: "k",
          hitType: "scene",
          hitId: "scene-9",
          targetSection: "studio",
        },
      },
    );
    expect(screen.getByRole("tab", { name: "质量与场景" }).getAttribute("aria-selected")).toBe(
      "true",
    );
    await waitFor(() => expect(scrolled).toHaveBeenCalledWith({ block: "center" }));
    expect(document.querySelector('[data-scene-id="scene-9"]')).toBeTruthy();
  });
});
