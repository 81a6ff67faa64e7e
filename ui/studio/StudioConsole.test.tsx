import { act, cleanup, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { gate, installFakeModel, removeFakeModel } from "../../engine/testing/fakeModel";
import { defaultWritingStyles } from "../../store/workspace/builtinSkills";
import { makeChapter, makeNovel } from "../../engine/testing/novelFixture";
import { sceneCard } from "../../store/workspace/testing/fixtures";
import { field, message, mount, pickChapter, showTab } from "./testing/studioHarness";
import { testProvider } from "../workbench/testing/workspaceFixture";
import { defaultExportTemplates } from "../../store/workspace/defaults";
import { deliveryTexts, studioTabs } from "./texts";
import { downloadSavedEvent } from "../../frame/downloads";

afterEach(() => {
  cleanup();
  removeFakeModel();
});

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

  it("names each provider of the ranking by its name and model, one without a model as such", () => {
    const local = { ...testProvider, id: "local", name: "本地 OpenAI 兼容模型", model: "" };
    mount(book(), { workspace: { aiProviders: [testProvider, local] } });
    const rows = Array.from(
      document.querySelectorAll("tbody tr td:first-child"),
      (cell) => cell.textContent,
    );
    expect(rows).toEqual([
      `${testProvider.name} · ${testProvider.model}`,
      "本地 OpenAI 兼容模型 · 未设置模型",
    ]);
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
      "将在 3 处把“\u2068潮声\u2069”替换为“\u2068$&\u2069”，并为受影响章节建立版本。继续吗？",
    );
    await waitFor(() => expect(message()).toBe("已替换 1 处，涉及 1 章；锁定章节未改动。"));
    const [locked, open] = novel().chapters;
    expect(locked.content).toBe("<p>潮声，潮声</p>");
    expect(open.content).toBe("<p>$&amp;</p>");
    expect(novel().chapters.flatMap((chapter) => chapter.versions)).toHaveLength(1);
  });

  it("gives the page back before it writes the replacement, and replaces the text the author wrote meanwhile", async () => {
    const { novel, changeNovel } = mount(book());
    showTab("编辑工具");
    fireEvent.change(field("查找"), { target: { value: "潮声" } });
    fireEvent.change(field("替换为"), { target: { value: "浪声" } });
    await waitFor(() => expect(screen.getByText("找到 3 处；锁定章节会自动跳过。")).toBeTruthy());
    window.confirm = vi.fn(() => true);
    const button = screen.getByRole("button", { name: "预览数量并确认替换" });
    fireEvent.click(button);
    expect(button).toHaveProperty("disabled", true);
    // An edit handed over and a lock, before the replacement is written.
    changeNovel((current) => ({
      ...current,
      chapters: current.chapters.map((chapter) =>
        chapter.number === 3
          ? { ...chapter, content: "<p>潮声又起</p>" }
          : chapter.number === 2
            ? { ...chapter, locked: true }
            : chapter,
      ),
    }));
    await waitFor(() => expect(message()).toBe("已替换 1 处，涉及 1 章；锁定章节未改动。"));
    const [, locked, edited] = novel().chapters;
    expect(locked).toMatchObject({ content: "<p>潮声</p>", versions: [] });
    expect(edited.content).toBe("<p>浪声又起</p>");
    expect(edited.versions.map((version) => [version.label, version.content])).toEqual([
      ["批量替换前：潮声", "<p>潮声又起</p>"],
    ]);
    expect(window.confirm).toHaveBeenCalledTimes(1);
  });

  it("keeps 预览数量并确认替换 disabled while a replacement runs, across a visit to another tab", async () => {
    const chapters = Array.from({ length: 30 }, (_, i) =>
      makeChapter(i + 1, { content: "<p>潮声</p>" }),
    );
    const { novel } = mount(makeNovel({ chapters }));
    showTab("编辑工具");
    fireEvent.change(field("查找"), { target: { value: "潮声" } });
    fireEvent.change(field("替换为"), { target: { value: "潮声起" } });
    await waitFor(() => expect(screen.getByText("找到 30 处；锁定章节会自动跳过。")).toBeTruthy());
    // Every chapter a slice of its own: the replacement gives the page many turns.
    let clock = 0;
    const now = vi.spyOn(performance, "now").mockImplementation(() => (clock += 50));
    try {
      window.confirm = vi.fn(() => true);
      fireEvent.click(screen.getByRole("button", { name: "预览数量并确认替换" }));
      showTab("故事圣经");
      showTab("编辑工具");
      // The book counted again (its chapters as they were) while the walk goes on.
      await waitFor(() =>
        expect(screen.getByText("找到 30 处；锁定章节会自动跳过。")).toBeTruthy(),
      );
      const button = screen.getByRole("button", { name: "预览数量并确认替换" });
      expect(novel().chapters[0].content).toBe("<p>潮声</p>");
      // A second click would replace the first replacement's text again.
      expect(button).toHaveProperty("disabled", true);
      fireEvent.click(button);
      await waitFor(() => expect(message()).toBe("已替换 30 处，涉及 30 章；锁定章节未改动。"));
    } finally {
      now.mockRestore();
    }
    expect(novel().chapters[0].content).toBe("<p>潮声起</p>");
    expect(novel().chapters[0].versions).toHaveLength(1);
    expect(window.confirm).toHaveBeenCalledTimes(1);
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
    pickChapter("所属章节", 2);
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
      sceneCards: [sceneCard("scene-9", { title: "旧信" })],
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

  it.each([
    // [field, typed, stored afterwards, refused]
    ["字号", "26", { fontSize: 26 }, false],
    ["字号", "7.5", { fontSize: 7.5 }, false],
    ["字号", "", { fontSize: 16 }, true],
    ["字号", "0", { fontSize: 16 }, true],
    ["字号", "-3", { fontSize: 16 }, true],
    ["行距", "3.6", { lineHeight: 3.6 }, false],
    ["行距", "0", { lineHeight: 1.8 }, true],
    ["首行缩进", "0", { paragraphIndent: 0 }, false],
    ["首行缩进", "2.6", { paragraphIndent: 2.6 }, false],
    ["首行缩进", "-1", { paragraphIndent: 2 }, true],
  ] as const)(
    "takes the template's %s typed as %j as the author wrote it, or refuses it",
    (label, typed, stored, refused) => {
      const { novel } = mount({
        ...book(),
        exportTemplates: defaultExportTemplates(),
        activeExportTemplateId: "web-default",
      });
      showTab("交付与备份");
      fireEvent.change(field(label), { target: { value: typed } });
      const template = novel().exportTemplates!.find((item) => item.id === "web-default")!;
      expect(template).toMatchObject(stored);
      const alert = screen.queryByRole("alert");
      if (refused) {
        expect(alert?.textContent).toBe(
          Object.values(deliveryTexts.refusedNumber).find((text) => text.startsWith(label)),
        );
        // What was typed stays in the field, to be mended.
        expect(field(label).value).toBe(typed);
      } else {
        expect(alert).toBeNull();
      }
    },
  );
});

describe("writing lab", () => {
  const twoNovels = () => [
    makeNovel({
      id: "novel-a",
      title: "甲书",
      chapters: [makeChapter(1, { content: "<p>甲的旧稿</p>" })],
    }),
    makeNovel({
      id: "novel-b",
      title: "乙书",
      chapters: [makeChapter(1, { id: "b-1", content: "<p>乙的旧稿</p>" })],
    }),
  ];
  const loopButton = () =>
    within(screen.getByText("自动修稿闭环").closest("section")!).getByRole("button");
  const loopMessage = () => document.querySelector(".studio-loop-message")?.textContent ?? "";
  const replies = (first: Promise<void>) => [
    { hold: first, content: "初审 60 分" },
    { content: "修改后的全文" },
    { content: "复审 85 分" },
  ];

  it("stores the loop's branch in the novel it ran for when the author has opened another", async () => {
    const held = gate();
    const model = installFakeModel(replies(held.promise));
    const view = mount(twoNovels());
    showTab("AI 实验室");
    fireEvent.click(loopButton());
    await act(() => model.callsReached(1));
    expect(loopMessage()).toBe("第一次审稿中……");

    view.openNovel("novel-b");
    showTab("AI 实验室");
    // The run goes on: the other novel's lab waits for it and says whose it is.
    expect(loopButton().textContent).toBe("执行中……");
    expect(loopButton()).toHaveProperty("disabled", true);
    expect(screen.getByText("《甲书》的 AI 实验仍在进行，结束后才能开始新的实验。")).toBeTruthy();
    expect(loopMessage()).toBe("");

    await act(async () => held.open());
    await waitFor(() => expect(loopButton().textContent).toBe("运行修稿闭环"));
    const [a, b] = view.workspace().novels;
    expect(a.storyBranches?.map((branch) => [branch.name, branch.targetChapterId])).toEqual([
      ["第1章自动修稿候选", "chapter-1"],
    ]);
    expect(a.storyBranches?.[0].content).toBe("<p>修改后的全文</p>");
    expect(b.storyBranches ?? []).toEqual([]);
    expect(model.calls).toHaveLength(3);

    view.openNovel("novel-a");
    showTab("AI 实验室");
    expect(loopMessage()).toBe("修稿副本和复审报告已放入“剧情分支”，确认后再合并，不会污染原稿。");
  });

  it("keeps the lab busy when the author leaves the studio mid-run and comes back", async () => {
    const held = gate();
    const model = installFakeModel(replies(held.promise));
    const view = mount(twoNovels());
    showTab("AI 实验室");
    fireEvent.click(loopButton());
    await act(() => model.callsReached(1));
    view.leave(true);
    view.leave(false);
    showTab("AI 实验室");
    expect(loopButton()).toHaveProperty("disabled", true);
    expect(screen.getByRole("button", { name: "生成中……" })).toHaveProperty("disabled", true);
    expect(loopMessage()).toBe("第一次审稿中……");
    showTab("扩展能力");
    expect(screen.getByRole("button", { name: "生成简介/前情提要/卷末总结" })).toHaveProperty(
      "disabled",
      true,
    );
    await act(async () => held.open());
    showTab("AI 实验室");
    await waitFor(() => expect(loopButton()).toHaveProperty("disabled", false));
    expect(model.calls).toHaveLength(3);
    expect(view.novel().storyBranches).toHaveLength(1);
  });

  it.each([
    ["the side-by-side test", "AI 实验室", "同时生成并比较"],
    ["the publication copy", "扩展能力", "生成简介/前情提要/卷末总结"],
  ])("%s holds the lab's other runs until it ends", async (_, tab, name) => {
    const held = gate();
    const model = installFakeModel([{ hold: held.promise, content: "结果" }]);
    // The shell saves the copy's file in the downloads folder and says so.
    vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (
      this: HTMLAnchorElement,
    ) {
      const detail = { path: `/home/作者/下载/${this.download}`, uri: this.href };
      queueMicrotask(() => window.dispatchEvent(new CustomEvent(downloadSavedEvent, { detail })));
    });
    mount(twoNovels());
    showTab(tab);
    fireEvent.click(screen.getByRole("button", { name }));
    await act(() => model.callsReached(1));
    showTab("AI 实验室");
    expect(loopButton()).toHaveProperty("disabled", true);
    await act(async () => held.open());
    // As long as a busy machine needs to finish the run.
    await waitFor(() => expect(loopButton()).toHaveProperty("disabled", false), {
      timeout: 15_000,
    });
    expect(model.calls).toHaveLength(1);
  });

  it("says so and stores nothing when the loop fails or its novel was deleted meanwhile", async () => {
    installFakeModel([{ content: "初审" }, { err: "模型服务返回 500：忙" }]);
    const failed = mount(twoNovels());
    showTab("AI 实验室");
    fireEvent.click(loopButton());
    await waitFor(() => expect(loopMessage()).toBe("修稿闭环失败：模型服务返回 500：忙"));
    expect(failed.workspace().novels.flatMap((novel) => novel.storyBranches ?? [])).toEqual([]);
    cleanup();

    const held = gate();
    const model = installFakeModel(replies(held.promise));
    const deleted = mount(twoNovels());
    showTab("AI 实验室");
    fireEvent.click(loopButton());
    await act(() => model.callsReached(1));
    deleted.openNovel("novel-b");
    deleted.deleteNovel("novel-a");
    showTab("AI 实验室");
    await act(async () => held.open());
    const notice = await screen.findByRole("alert");
    expect(notice.querySelector("p")?.textContent).toBe("《甲书》已被删除，修稿副本没有保存。");
    expect(loopMessage()).toBe("");
    expect(deleted.workspace().novels.map((novel) => novel.storyBranches ?? [])).toEqual([[]]);
    // The revision and the second review of a deleted novel are not asked for (nor paid).
    expect(model.calls).toHaveLength(1);
  });

  it("stops calling the model and says so when the loop's chapter was deleted meanwhile", async () => {
    const held = gate();
    const model = installFakeModel(replies(held.promise));
    const view = mount([
      makeNovel({
        id: "novel-a",
        title: "甲书",
        chapters: [
          makeChapter(1, { content: "<p>甲的旧稿</p>" }),
          makeChapter(2, { content: "<p>甲的下一章</p>" }),
        ],
      }),
    ]);
    showTab("AI 实验室");
    fireEvent.click(loopButton());
    await act(() => model.callsReached(1));
    view.changeNovel((novel) => ({ ...novel, chapters: novel.chapters.slice(1) }));
    await act(async () => held.open());
    await waitFor(() => expect(loopButton().textContent).toBe("运行修稿闭环"));
    expect(loopMessage()).toBe("第1章已被删除，修稿副本没有保存。");
    expect(view.novel().storyBranches ?? []).toEqual([]);
    expect(model.calls).toHaveLength(1);
  });

  // The three calls take minutes: a chapter put before the loop's chapter
  // meanwhile renumbers it, and the branch is named for the number it has now.
  it("names the branch by the chapter's number when the loop ends", async () => {
    const held = gate();
    const model = installFakeModel(replies(held.promise));
    const view = mount([
      makeNovel({
        id: "novel-a",
        title: "甲书",
        chapters: [
          makeChapter(1, { content: "<p>甲的第一章</p>" }),
          makeChapter(2, { content: "<p>甲的旧稿</p>" }),
        ],
      }),
    ]);
    showTab("AI 实验室");
    pickChapter("章节", 2);
    fireEvent.click(loopButton());
    await act(() => model.callsReached(1));
    view.changeNovel((novel) => ({
      ...novel,
      chapters: [
        novel.chapters[0],
        makeChapter(2, { id: "inserted", content: "<p>新插入的一章</p>" }),
        { ...novel.chapters[1], number: 3 },
      ],
    }));
    await act(async () => held.open());
    await waitFor(() => expect(loopButton().textContent).toBe("运行修稿闭环"));
    expect(
      view.novel().storyBranches?.map((branch) => [branch.name, branch.targetChapterId]),
    ).toEqual([["第3章自动修稿候选", "chapter-2"]]);
    expect(model.calls[0].request.userPrompt).toContain("甲的旧稿");
  });

  // A model that ignores its token limit can answer megabytes: laid out at
  // once, a 9 MB answer held the window for eight seconds.
  it.each([
    ["lines", "雾港的汽笛响了三声。\n".repeat(3000)],
    ["one line of characters outside the BMP", "𠮷野".repeat(15000)],
  ])("shows a long test answer of %s a part at a time, whole once read on", async (_, answer) => {
    installFakeModel([{ content: answer }]);
    mount(twoNovels());
    showTab("AI 实验室");
    fireEvent.click(screen.getByRole("button", { name: "同时生成并比较" }));
    const shown = () => document.querySelector(".studio-result .studio-pre");
    await waitFor(() => expect(shown()).not.toBeNull());
    const first = shown()!.textContent!.replace(/显示更多（还有 \d+ 项）$/, "");
    expect(answer.startsWith(first)).toBe(true);
    expect(first.length).toBeLessThanOrEqual(10_000);
    for (let more = shown()!.querySelector("button"); more; more = shown()!.querySelector("button"))
      fireEvent.click(more);
    expect(shown()!.textContent).toBe(answer);
    // No piece holds half of a character.
    const pieces = Array.from(shown()!.querySelectorAll("span"), (piece) => piece.textContent!);
    expect(pieces.filter((piece) => /^[\udc00-\udfff]|[\ud800-\udbff]$/.test(piece))).toEqual([]);
  });

  // A locked chapter is final: only review and sync may run on it, and a
  // branch of it could not be merged.
  it("stops calling the model and says so when the loop's chapter was locked meanwhile", async () => {
    const held = gate();
    const model = installFakeModel(replies(held.promise));
    const view = mount(twoNovels());
    showTab("AI 实验室");
    fireEvent.click(loopButton());
    await act(() => model.callsReached(1));
    view.changeNovel((novel) => ({
      ...novel,
      chapters: novel.chapters.map((chapter) => ({ ...chapter, locked: true })),
    }));
    await act(async () => held.open());
    await waitFor(() => expect(loopButton().textContent).toBe("运行修稿闭环"));
    expect(loopMessage()).toBe("第1章已锁定，修稿副本没有保存。");
    expect(view.novel().storyBranches ?? []).toEqual([]);
    expect(model.calls).toHaveLength(1);
  });

  it("puts a learnt style first and makes it the active one, one card for a double click", () => {
    const [kept] = defaultWritingStyles();
    const view = mount(twoNovels(), {
      workspace: { writingStyles: [kept], activeStyleId: kept.id },
    });
    showTab("AI 实验室");
    fireEvent.change(field("写作样本"), { target: { value: "雾从海面爬上石阶。".repeat(25) } });
    // The sample stays in its field: the second click of a double click would learn it again.
    const learn = screen.getByRole("button", { name: "分析并创建文风卡" });
    fireEvent.click(learn, { detail: 1 });
    fireEvent.click(learn, { detail: 2 });
    expect(view.workspace().writingStyles).toHaveLength(2);
    const [learnt, old] = view.workspace().writingStyles;
    expect(old.id).toBe(kept.id);
    expect(learnt.name.startsWith("学习文风 ")).toBe(true);
    expect(view.workspace().activeStyleId).toBe(learnt.id);
    expect(message()).toBe(`已创建文风卡“${learnt.name}”。`);
  });

  it("saves a workflow as the active skill and clears its fields", () => {
    const view = mount(twoNovels());
    showTab("扩展能力");
    fireEvent.change(field("工作流名称"), { target: { value: "人物动机检查" } });
    fireEvent.change(field("执行说明"), { target: { value: "先检查人物动机" } });
    fireEvent.click(screen.getByRole("button", { name: "保存到 Agent 技能库" }));
    const skill = view.workspace().agentSkills.at(-1)!;
    expect(skill).toMatchObject({ name: "人物动机检查", instructions: "先检查人物动机" });
    expect(view.workspace().activeAgentSkillId).toBe(skill.id);
    expect([field("工作流名称").value, field("执行说明").value]).toEqual(["", ""]);
    expect(message()).toBe("自定义工作流已加入 Agent 技能库，所有写入仍需确认。");
  });
});

describe("scene cards", () => {
  it("ends the edit of a card when read-aloud picks another chapter, and keeps the draft as a card of that chapter", () => {
    const card = sceneCard("scene-1", { title: "夜雾", location: "码头" });
    const view = mount(
      makeNovel({
        chapters: [makeChapter(1, { sceneCards: [card] }), makeChapter(2)],
      }),
    );
    const before = view.novel();
    showTab("质量与场景");
    fireEvent.click(screen.getByRole("button", { name: "编辑" }));
    fireEvent.change(field("场景名"), { target: { value: "晨雾" } });
    showTab("扩展能力");
    pickChapter("朗读章节", 2);
    showTab("质量与场景");
    expect(screen.getByRole("combobox", { name: "所属章节" }).textContent).toMatch(/^第2章/);
    expect(field("场景名").value).toBe("晨雾");
    expect(screen.queryByRole("button", { name: "保存场景卡" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "添加场景卡" }));
    const [first, second] = view.novel().chapters;
    expect(first).toEqual(before.chapters[0]);
    expect(second.sceneCards?.map((item) => [item.title, item.location, item.order])).toEqual([
      ["晨雾", "码头", 1],
    ]);
  });

  it("bumps no time stamp when a card is saved unchanged", () => {
    const card = sceneCard("scene-1", { title: "夜雾" });
    const view = mount(makeNovel({ chapters: [makeChapter(1, { sceneCards: [card] })] }));
    const before = view.novel();
    showTab("质量与场景");
    fireEvent.click(screen.getByRole("button", { name: "编辑" }));
    fireEvent.click(screen.getByRole("button", { name: "保存场景卡" }));
    expect(view.novel()).toBe(before);
    expect(screen.getByRole("button", { name: "添加场景卡" })).toBeTruthy();
  });
});
