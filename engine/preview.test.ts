import { describe, expect, it } from "vitest";
import { deepFreeze } from "../gateway/testing/deepFreeze";
import type { Chapter, Novel } from "../store/workspace/types";
import {
  applyContinueOrPolish,
  applyDraftPreview,
  applyOutlinePreview,
  applySelectionEdit,
  buildDraftPreview,
  buildEditPreview,
  buildOutlinePreview,
  planSelectionEdit,
  type EditPreview,
} from "./preview";
import { makeChapter, makeCharacter, makeNovel, makeSummary } from "./testing/novelFixture";

const time = "2026-05-05T05:05:05.000Z";
const text = "<p>旧的正文。</p>";

function novelWith(chapter: Partial<Chapter>): Novel {
  return deepFreeze(
    makeNovel({
      chapters: [makeChapter(3, { content: text, ...chapter }), makeChapter(8)],
      characters: [makeCharacter("c1", { name: "林岚" })],
      contextSummaries: [makeSummary(1, 5), makeSummary(6, 10)],
    }),
  );
}
const chapterOf = (novel: Novel) => novel.chapters[0];

describe("preview builders", () => {
  it("offers a non-JSON outline answer as a plain outline and keeps the chapter's fields", () => {
    const chapter = makeChapter(3, {
      title: "雨夜",
      goal: "查信",
      conflict: "",
      turningPoint: "转",
    });
    expect(buildOutlinePreview("  先到码头，再去钟楼。 ", chapter)).toEqual({
      action: "outline",
      title: "雨夜",
      goal: "查信",
      conflict: "",
      turningPoint: "转",
      outline: "先到码头，再去钟楼。",
      raw: "先到码头，再去钟楼。",
      fromChapter: { title: "雨夜", goal: "查信", conflict: "", turningPoint: "转" },
    });
  });

  it("takes the fields of a JSON outline, falling back to the chapter's for empty ones", () => {
    const answer =
      '{"title":"第12章 雨夜","goal":"","conflict":"冲突","turningPoint":"","outline":"场景一"}';
    expect(buildOutlinePreview(answer, makeChapter(12, { goal: "旧目标" }))).toMatchObject({
      title: "雨夜",
      goal: "旧目标",
      conflict: "冲突",
      outline: "场景一",
    });
  });

  it.each<[string, () => unknown, string]>([
    [
      "an empty outline",
      () => buildOutlinePreview(" ", makeChapter(1)),
      "模型没有返回可确认的章纲",
    ],
    ["an empty draft", () => buildDraftPreview("\n", makeChapter(1)), "模型没有返回可确认的正文"],
    ["an empty edit", () => buildEditPreview("polish", "  ", text), "模型没有返回可确认的编辑结果"],
    [
      "a selection edit without selection",
      () => buildEditPreview("rewrite", "改", text),
      "选区已经失效，请重新选择正文后再生成",
    ],
    [
      "a selection edit with an empty range",
      () => buildEditPreview("shrink", "改", text, { from: 4, to: 4, text: "x" }),
      "选区已经失效，请重新选择正文后再生成",
    ],
  ])("refuses %s", (_name, build, message) => {
    expect(build).toThrow(message);
  });

  it("a draft takes the model's title line and counts its text", () => {
    expect(
      buildDraftPreview("【章名：雾港来信】\n第一段。\n\n第二段。", makeChapter(3)),
    ).toMatchObject({
      title: "雾港来信",
      content: "第一段。\n\n第二段。",
      wordCount: 8,
    });
  });
});

describe("applying previews", () => {
  it.each([
    ["a placeholder title takes the model's title", "第3章", "雾港来信"],
    ["an own title stays", "雨夜", "雨夜"],
  ])("a draft: %s", (_name, title, expected) => {
    const novel = novelWith({ title });
    const preview = buildDraftPreview("【章名：雾港来信】\n新的一段 <b>。", chapterOf(novel));
    const next = applyDraftPreview(novel, "chapter-3", preview, "v1", time);
    const chapter = chapterOf(next);
    expect(chapter.title).toBe(expected);
    expect(chapter.content).toBe("<p>新的一段 &lt;b&gt;。</p>");
    expect(chapter.versions[0]).toEqual({
      id: "v1",
      label: "AI 生成正文前",
      content: text,
      createdAt: time,
    });
    expect(chapter.updatedAt).toBe(time);
    expect(next.updatedAt).toBe(time);
    expect(next.contextSummaries?.map((summary) => summary.stale)).toEqual([true, false]);
  });

  it("a polish replaces the whole text and keeps 'AI 润色前'", () => {
    const novel = novelWith({});
    const preview = buildEditPreview("polish", "润色后的正文。", text);
    const chapter = chapterOf(applyContinueOrPolish(novel, "chapter-3", preview, "v2", time));
    expect(chapter.content).toBe("<p>润色后的正文。</p>");
    expect(chapter.versions[0]).toMatchObject({ label: "AI 润色前", content: text });
  });

  it.each<[string, Partial<Chapter>, (preview: EditPreview) => EditPreview, string]>([
    ["a locked chapter", { locked: true }, (p) => p, "本章已锁定，不能确认写入 AI 结果"],
    [
      "a text changed since",
      { content: `${text}<p>一</p>` },
      (p) => p,
      "正文已在预览生成后发生变化，请放弃旧预览并重新生成",
    ],
    ["an edit emptied by the author", {}, (p) => ({ ...p, content: " " }), "编辑结果不能为空"],
    [
      "a selection edit",
      {},
      (p) => ({ ...p, action: "rewrite" }),
      "该编辑结果必须按原选区确认写入",
    ],
  ])("a continue is refused on %s", (_name, chapter, change, message) => {
    const novel = novelWith(chapter);
    const preview = change(buildEditPreview("continue", "续写的一段。", text));
    expect(() => applyContinueOrPolish(novel, "chapter-3", preview, "v", time)).toThrow(message);
  });

  it("an outline with no character match keeps the links; the chapter must exist", () => {
    const novel = novelWith({ characterIds: ["c9"], title: "雨夜" });
    const preview = buildOutlinePreview("只有场景，没有人名。", chapterOf(novel));
    const chapter = chapterOf(
      applyOutlinePreview(novel, "chapter-3", { ...preview, title: " " }, time),
    );
    expect(chapter).toMatchObject({
      outline: "只有场景，没有人名。",
      characterIds: ["c9"],
      title: "雨夜",
    });
    expect(chapter.versions).toEqual([]);
    const linked = applyOutlinePreview(
      novel,
      "chapter-3",
      { ...preview, outline: "林岚去码头。" },
      time,
    );
    expect(chapterOf(linked).characterIds).toEqual(["c1"]);
    expect(() => applyOutlinePreview(novel, "nope", preview, time)).toThrow("目标章节不存在");
    expect(() =>
      applyOutlinePreview(novel, "chapter-3", { ...preview, outline: " " }, time),
    ).toThrow("章纲不能为空");
  });

  it("a selection edit is planned against the exact text and written with the editor's HTML", () => {
    const novel = novelWith({});
    const preview = buildEditPreview("expand", "扩写的一段", text, {
      from: 3,
      to: 9,
      text: "旧的正文。",
    });
    expect(planSelectionEdit(chapterOf(novel), preview)).toEqual({
      from: 3,
      to: 9,
      content: "扩写的一段",
      versionLabel: "AI 扩写前",
      sourceContent: text,
    });
    expect(() =>
      planSelectionEdit(chapterOf(novel), buildEditPreview("polish", "x", text)),
    ).toThrow("该编辑结果不是选区修改任务");
    const chapter = chapterOf(
      applySelectionEdit(novel, "chapter-3", preview, "<p>扩写的一段</p>", "v3", time),
    );
    expect(chapter.content).toBe("<p>扩写的一段</p>");
    expect(chapter.versions[0]).toMatchObject({ id: "v3", label: "AI 扩写前", content: text });
  });
});
