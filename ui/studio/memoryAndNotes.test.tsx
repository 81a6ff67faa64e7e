import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { Novel } from "../../store/workspace/types";
import {
  makeCanonEntry,
  makeChapter,
  makeNovel,
  makeTimelineEvent,
} from "../../engine/testing/novelFixture";
import { onboardedWorkspace } from "../../store/workspace/testing/fixtures";
import { LabRuns } from "./labRun";
import { StudioConsole } from "./StudioConsole";
import { MemoryConsistencyCenter } from "./MemoryConsistencyCenter";
import { daysSinceLastEdit, reminderDays, travelTime } from "./studioTools";

afterEach(cleanup);

function mountCentre(initial: Novel, openChapter: (id: string) => void = () => {}) {
  const latest = { current: initial };
  function Harness() {
    const [novel, setNovel] = useState(initial);
    return (
      <MemoryConsistencyCenter
        novel={novel}
        updateNovel={(change) => setNovel((current) => (latest.current = change(current)))}
        openChapter={openChapter}
      />
    );
  }
  render(<Harness />);
  return latest;
}

const figure = (label: string) =>
  screen.getByText(label, { selector: ".studio-metric small" }).nextElementSibling?.textContent;

describe("memory and consistency centre", () => {
  const conflicting = () =>
    makeNovel({
      chapters: [makeChapter(1), makeChapter(2)],
      canonEntries: [
        makeCanonEntry("a", { title: "潮汐", content: "一日两次", sourceChapterId: null }),
        makeCanonEntry("b", { title: "潮汐", content: "一日三次", sourceChapterId: null }),
        makeCanonEntry("c", {
          title: "灯塔",
          content: "不灭",
          sourceChapterIds: ["gone-1", "gone-2"],
        }),
      ],
    });

  it("lowers a counter at once when an issue is resolved; editing an entry's evidence note keeps it resolved", () => {
    const novel = mountCentre(conflicting());
    expect([figure("阻塞冲突"), figure("待确认提醒")]).toEqual(["1", "1"]);
    const conflict = screen.getByText(/⛔/).closest("article") as HTMLElement;
    fireEvent.click(within(conflict).getByRole("button", { name: "确认已处理" }));
    expect(figure("阻塞冲突")).toBe("0");
    expect(novel.current.memoryIssueResolutions?.[0].disposition).toBe("acknowledged");
    // The note is the author's, not the conflict's text: the resolution holds.
    fireEvent.change(screen.getAllByPlaceholderText(/例如：第42章/)[0], {
      target: { value: "作者确认" },
    });
    expect(figure("阻塞冲突")).toBe("0");
  });

  it("choosing 作品级设定 clears every source chapter and the stale-source issue with them", () => {
    const novel = mountCentre(conflicting());
    const sources = screen.getAllByRole("combobox", { name: "主要来源" });
    fireEvent.click(sources[2]);
    fireEvent.click(screen.getByRole("option", { name: "作品级设定" }));
    expect(novel.current.canonEntries![2]).toMatchObject({
      sourceChapterId: null,
      sourceChapterIds: [],
    });
    expect(figure("待确认提醒")).toBe("0");
  });

  it("shows a kind the program does not know (a restored or older document) as 故事事实, as the context reads it", () => {
    const novel = mountCentre(
      makeNovel({
        canonEntries: [
          makeCanonEntry("a", { title: "潮汐", kind: "monster" as never }),
          makeCanonEntry("b", { title: "灯塔", kind: "location" }),
        ],
      }),
    );
    const kinds = screen.getAllByRole("combobox", { name: "知识类型" }) as HTMLSelectElement[];
    const shown = (select: HTMLSelectElement) => select.selectedOptions[0]?.textContent;
    expect(kinds.map(shown)).toEqual(["故事事实", "地点"]);
    fireEvent.change(kinds[0], { target: { value: "rule" } });
    expect(novel.current.canonEntries![0].kind).toBe("rule");
    expect(kinds[0].value).toBe("rule");
  });
});

describe("memory centre issue cards", () => {
  const issueCard = (title: RegExp) => screen.getByText(title).closest("article") as HTMLElement;

  it("locates only a chapter the novel holds: a deleted source gives way to the other entry's or to none", () => {
    const opened: string[] = [];
    mountCentre(
      makeNovel({
        chapters: [makeChapter(1), makeChapter(2)],
        canonEntries: [
          makeCanonEntry("a", { title: "潮汐", content: "一日两次", sourceChapterId: "gone" }),
          makeCanonEntry("b", { title: "潮汐", content: "一日三次", sourceChapterId: "chapter-1" }),
        ],
        timeline: [
          makeTimelineEvent("t1", { title: "夜航", chapterId: "gone", characterIds: ["nobody"] }),
          makeTimelineEvent("t2", { title: "晨雾", chapterId: "chapter-2", plotLineIds: ["none"] }),
        ],
      }),
      (id) => opened.push(id),
    );
    const locate = (title: RegExp) =>
      within(issueCard(title)).queryByRole("button", { name: "定位证据章节" });
    // Opening a chapter that is gone would show the first chapter instead.
    expect(locate(/时间线引用失效：夜航/)).toBeNull();
    fireEvent.click(locate(/权威知识冲突/)!);
    fireEvent.click(locate(/时间线引用失效：晨雾/)!);
    expect(opened).toEqual(["chapter-1", "chapter-2"]);
  });
});

describe("annotations in the console", () => {
  it("an edit answered with spaces only changes nothing; a locked chapter refuses with the message", () => {
    const chapter = makeChapter(1, {
      annotations: [
        {
          id: "n1",
          text: "加强动机",
          quote: "",
          resolved: false,
          createdAt: "2026-01-01T00:00:00.000Z",
        },
      ],
    });
    const latest = { current: onboardedWorkspace([makeNovel({ chapters: [chapter] })]) };
    function Harness() {
      const [workspace, setWorkspace] = useState(latest.current);
      const update = (change: (w: typeof workspace) => typeof workspace) =>
        setWorkspace((current) => (latest.current = change(current)));
      return (
        <StudioConsole
          workspace={workspace}
          novel={workspace.novels[0]}
          updateData={update}
          updateNovel={(change) => {
            update((w) => ({ ...w, novels: w.novels.map(change) }));
            return true;
          }}
          openChapter={() => {}}
          focusTarget={{
            id: chapter.id,
            searchKey: "k",
            hitType: "annotation",
            hitId: "n1",
            targetSection: "studio",
          }}
          currentWorkspace={() => latest.current}
          replaceWorkspace={() => {}}
          labRuns={new LabRuns()}
        />
      );
    }
    Element.prototype.scrollIntoView = vi.fn();
    render(<Harness />);
    // The search hit opened the editing tab on the annotation's chapter.
    const note = document.querySelector('[data-annotation-id="n1"]') as HTMLElement;
    window.prompt = vi.fn(() => "   ");
    fireEvent.click(within(note).getByRole("button", { name: "编辑" }));
    expect(window.prompt).toHaveBeenCalledTimes(1);
    expect(latest.current.novels[0].chapters[0].annotations![0].text).toBe("加强动机");

    latest.current = {
      ...latest.current,
      novels: latest.current.novels.map((n) => ({
        ...n,
        chapters: n.chapters.map((c) => ({ ...c, locked: true })),
      })),
    };
    cleanup();
    render(<Harness />);
    fireEvent.click(screen.getByRole("button", { name: "标为完成" }));
    expect(document.querySelector(".studio-message")?.textContent).toBe("章节已锁定或不存在。");
    expect(latest.current.novels[0].chapters[0].annotations![0].resolved).toBe(false);
  });
});

describe("quality tab tools", () => {
  it("warns once 72 hours have passed since the latest edit, not before", () => {
    const edited = Date.parse("2026-03-01T00:00:00.000Z");
    const chapters = [
      makeChapter(1, { updatedAt: "2026-02-01T00:00:00.000Z" }),
      makeChapter(2, { updatedAt: "2026-03-01T00:00:00.000Z" }),
    ];
    expect(daysSinceLastEdit(chapters, edited + 72 * 3_600_000 - 1)).toBe(2);
    expect(daysSinceLastEdit(chapters, edited + 72 * 3_600_000)).toBe(3);
    expect(daysSinceLastEdit([], edited)).toBe(0);
  });

  it.each([
    ["0", 1],
    ["-4", 1],
    ["5", 5],
    ["", null],
  ])("a reminder of %j days is stored as %j", (typed, stored) => {
    expect(reminderDays(typed)).toBe(stored);
  });

  it("takes a speed of 0 as 0.1", () => {
    expect(travelTime(100, 0)).toEqual({ hours: 1000, days: 1000 / 24 });
  });
});
