import { act, cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { defaultProviders } from "../../gateway/providers";
import { createNovel } from "../../store/workspace/newNovel";
import { gate, installFakeModel, removeFakeModel } from "../../engine/testing/fakeModel";
import { catalogueAnswer, skeletonAnswer } from "../../engine/planner/testing/planAnswers";
import { renderNovelPage } from "../testing/novelPageHarness";
import { OutlinePage } from "./OutlinePage";

afterEach(() => {
  cleanup();
  removeFakeModel();
});

const provider = { ...defaultProviders()[2], model: "local-model" };

function mount(activeProviderId: string | null = provider.id, changes = {}) {
  const novel = { ...createNovel("雾港"), genre: "悬疑", targetWords: 40000, ...changes };
  const page = renderNovelPage(novel, (props) => (
    <OutlinePage
      {...props}
      providers={[provider]}
      activeProviderId={activeProviderId}
      dropChapterWork={() => {}}
    />
  ));
  fireEvent.click(screen.getByRole("button", { name: "AI 辅助构思" }));
  return page;
}

const status = () => document.querySelector(".planner-status")?.textContent;
const button = (name: string) => screen.queryByRole("button", { name });

describe("OutlinePage", () => {
  it("edits the premise and outline and shows the progress figures", () => {
    const page = renderNovelPage({ ...createNovel("雾港"), targetWords: 1200000 }, (props) => (
      <OutlinePage {...props} providers={[]} activeProviderId={null} dropChapterWork={() => {}} />
    ));
    fireEvent.change(screen.getByLabelText("故事核心"), { target: { value: "失忆法医" } });
    expect(page.novel().premise).toBe("失忆法医");
    const figures = Array.from(
      document.querySelectorAll(".outline-progress dd"),
      (dd) => dd.textContent,
    );
    expect(figures).toEqual(["1,200,000", "1", "0", "0"]);
  });

  it("starts from the genre and refuses without a model or an idea", () => {
    mount(null);
    const idea = screen.getByLabelText(
      "题材、主角、核心冲突或你已经想到的故事",
    ) as HTMLTextAreaElement;
    expect(idea.value).toBe("悬疑：");
    expect(status()).toBe("输入你的创意，AI 会生成可修改的全书策划草案。");
    fireEvent.click(button("生成策划")!);
    expect(status()).toBe("请先在模型设置中选择当前模型。");
    cleanup();
    mount();
    fireEvent.change(screen.getByLabelText("题材、主角、核心冲突或你已经想到的故事"), {
      target: { value: "  " },
    });
    fireEvent.click(button("生成策划")!);
    expect(status()).toBe("请先输入题材、主角或核心冲突。");
  });

  it("opens on the premise as it is then, until the author writes an idea", () => {
    mount();
    const idea = () =>
      (screen.getByLabelText("题材、主角、核心冲突或你已经想到的故事") as HTMLTextAreaElement)
        .value;
    fireEvent.click(button("取消")!);
    fireEvent.change(screen.getByLabelText("故事核心"), { target: { value: "灯塔下的旧信" } });
    fireEvent.click(screen.getByRole("button", { name: "AI 辅助构思" }));
    expect(idea()).toBe("灯塔下的旧信");
    fireEvent.change(screen.getByLabelText("题材、主角、核心冲突或你已经想到的故事"), {
      target: { value: "我的想法" },
    });
    fireEvent.click(button("取消")!);
    fireEvent.change(screen.getByLabelText("故事核心"), { target: { value: "又改了" } });
    fireEvent.click(screen.getByRole("button", { name: "AI 辅助构思" }));
    expect(idea()).toBe("我的想法");
  });

  it("drafts the book, shows the draft and writes it into the novel only on confirmation", async () => {
    installFakeModel([{ content: skeletonAnswer() }, { content: catalogueAnswer(1, 12) }]);
    const page = mount();
    fireEvent.click(button("生成策划")!);
    await waitFor(() =>
      expect(status()).toBe(
        "草案已生成：3 卷、2 个人物、2 条剧情线、12 个章节。确认前不会修改作品。",
      ),
    );
    expect(screen.getByText("周沉 · 反派")).toBeTruthy();
    expect(screen.getByText("支线 · 港口势力")).toBeTruthy();
    expect(page.novel().chapters).toHaveLength(1);
    expect(button("重新生成")).toBeTruthy();
    fireEvent.click(button("确认写入作品")!);
    expect(page.novel().chapters).toHaveLength(12);
    expect(page.novel().volumes.map((volume) => volume.title)).toEqual(["雾起", "潮涌", "灯灭"]);
    expect(document.querySelector(".blueprint-dialog")).toBeNull();
  });

  it("fails a batch of the wrong size with the page's error text and leaves no draft", async () => {
    installFakeModel([{ content: skeletonAnswer() }, { content: catalogueAnswer(1, 11) }]);
    const page = mount();
    fireEvent.click(button("生成策划")!);
    await waitFor(() =>
      expect(status()).toBe("生成失败：第 1 批应生成 12 章，实际返回 11 章，请重新生成"),
    );
    expect(document.querySelector(".plan-preview")).toBeNull();
    expect(button("确认写入作品")).toBeNull();
    expect(page.novel().chapters).toHaveLength(1);
  });

  it("offers only Stop while running, keeps the dialog open, and ends with the back-end's stop text", async () => {
    const held = gate();
    const model = installFakeModel([{ content: skeletonAnswer() }, { hold: held.promise }]);
    mount();
    fireEvent.click(button("生成策划")!);
    await act(() => model.callsReached(2));
    expect(status()).toBe("正在分批生成章节目录：第 1 / 1 批（第 1–12 章）…");
    expect(button("生成策划")).toBeNull();
    expect(
      (screen.getByLabelText("题材、主角、核心冲突或你已经想到的故事") as HTMLTextAreaElement)
        .disabled,
    ).toBe(true);
    fireEvent.click(screen.getByRole("button", { name: "关闭" }));
    fireEvent.keyDown(window, { key: "Escape" });
    expect(document.querySelector(".blueprint-dialog")).not.toBeNull();
    fireEvent.click(button("停止生成")!);
    await waitFor(() => expect(status()).toBe("生成失败：生成任务已取消"));
    expect(model.calls).toHaveLength(2);
    expect(button("生成策划")).toBeTruthy();
    // Once the run has ended, Escape closes the dialog like its close button.
    fireEvent.keyDown(window, { key: "Escape" });
    expect(document.querySelector(".blueprint-dialog")).toBeNull();
  });
});
