// The 情报 view with a story-fact draft or review whose model ignored its
// length limit: a text far longer than any answer the prompt asks for is shown
// a piece at a time, never laid out whole.
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { makeChapter } from "../../../engine/testing/novelFixture";
import type {
  Chapter,
  IntelligenceDraft,
  IntelligenceItem,
  ReviewReport,
} from "../../../store/workspace/types";
import { IntelligencePanel } from "./IntelligencePanel";
import { ReviewReportView } from "./ReviewReportView";

afterEach(cleanup);

const line = "沈砚回到雾港，在旧宅找到铁皮盒。\n";
const runaway = line.repeat(120_000); // about 2,000,000 characters

const item = (description: string): IntelligenceItem => ({
  id: "item-1",
  type: "character_status",
  title: "沈砚开始调查",
  description,
  selected: true,
  characterName: "沈砚",
});

const draft = (summary: string, description = "沈砚决定查清来信"): IntelligenceDraft => ({
  id: "draft-1",
  createdAt: "2026-01-01T00:00:00.000Z",
  summary,
  items: [item(description)],
});

const report = (summary: string, issue = "节奏偏慢"): ReviewReport => ({
  id: "report-1",
  createdAt: "2026-01-01T00:00:00.000Z",
  overallScore: 80,
  summary,
  dimensions: [{ name: "叙事节奏", score: 80, issues: [issue], suggestions: ["加快节奏"] }],
});

function renderPanel(chapter: Partial<Chapter>) {
  const handlers = {
    onExtract: vi.fn(),
    onItemUpdate: vi.fn(),
    onConfirm: vi.fn(),
    onDiscard: vi.fn(),
    onReviewProposal: vi.fn(),
  };
  render(
    <IntelligencePanel
      chapter={makeChapter(1, { content: "<p>正文</p>", ...chapter })}
      appliedAt={null}
      generating={false}
      {...handlers}
    />,
  );
  return handlers;
}

/** The text laid out under `label`: a beginning of `whole`, far shorter than it. */
function expectPieces(label: string, whole: string) {
  const shown = screen.getByRole("region", { name: label });
  const text = shown.textContent!;
  expect(text.length).toBeGreaterThan(0);
  expect(text.length).toBeLessThan(20_000);
  expect(whole.startsWith(text.slice(0, 5_000))).toBe(true);
  expect(shown.querySelector(".show-more")).not.toBeNull();
}

describe("a runaway text in the 情报 view", () => {
  it.each([
    ["the draft's summary", { intelligenceDraft: draft(runaway) }, "章节摘要"],
    ["the chapter's summary", { summary: runaway }, "当前摘要"],
    ["a review's summary", { reviewReport: report(runaway) }, "总体评价"],
    ["a review's issue", { reviewReport: report("总体不错", runaway) }, "问题"],
  ])("shows %s a piece at a time", (_name, chapter, label) => {
    renderPanel(chapter);
    expectPieces(label, runaway);
  });

  it("shows an item's runaway description read-only, and the item can still be ticked off", () => {
    const handlers = renderPanel({ intelligenceDraft: draft("本章摘要", runaway) });
    expect(screen.queryByLabelText("情报说明", { selector: "textarea" })).toBeNull();
    expectPieces("情报说明", runaway);
    fireEvent.click(screen.getByRole("checkbox"));
    expect(handlers.onItemUpdate).toHaveBeenCalledWith("item-1", { selected: false });
  });

  it("shows an item's runaway title read-only, and its description stays to edit", () => {
    const long = draft("本章摘要");
    long.items[0].title = runaway;
    const handlers = renderPanel({ intelligenceDraft: long });
    expectPieces("情报标题", runaway);
    fireEvent.change(screen.getByLabelText("情报说明"), { target: { value: "新的说明" } });
    expect(handlers.onItemUpdate).toHaveBeenCalledWith("item-1", { description: "新的说明" });
  });

  it("keeps texts of a usual length as they were: the summary in a line, the description to edit", () => {
    const handlers = renderPanel({
      intelligenceDraft: draft("沈砚回到雾港。"),
      reviewReport: report("悬念清楚。"),
    });
    expect(screen.getByText("沈砚回到雾港。").tagName).toBe("P");
    expect(screen.getByText("悬念清楚。").tagName).toBe("P");
    expect(screen.getByText("问题：节奏偏慢").tagName).toBe("P");
    const field = screen.getByLabelText("情报说明") as HTMLTextAreaElement;
    fireEvent.change(field, { target: { value: "沈砚决定查清" } });
    expect(handlers.onItemUpdate).toHaveBeenCalledWith("item-1", { description: "沈砚决定查清" });
    expect(screen.queryByRole("region")).toBeNull();
  });
});

describe("the review view alone", () => {
  it("shows a runaway suggestion a piece at a time", () => {
    const long = report("总体不错");
    long.dimensions[0].suggestions = [runaway];
    render(<ReviewReportView report={long} />);
    expectPieces("建议", runaway);
  });
});

describe("a review of runaway length", () => {
  it("lays out the first issues, suggestions and dimensions and the rest as the author reads on", () => {
    const many = (prefix: string) => Array.from({ length: 1_000 }, (_, i) => `${prefix}${i + 1}`);
    const long = report("总体不错");
    long.dimensions = Array.from({ length: 60 }, (_, i) => ({
      name: `维度${i + 1}`,
      score: 60,
      issues: many("问题"),
      suggestions: many("建议"),
    }));
    const { container } = render(<ReviewReportView report={long} />);
    const rows = () => container.querySelectorAll(".review-issue, .review-suggestion").length;
    const dimensionsLaidOut = () => container.querySelectorAll(".review-dimension").length;
    const first = rows();
    expect(dimensionsLaidOut()).toBeGreaterThanOrEqual(6);
    expect(dimensionsLaidOut()).toBeLessThan(60);
    expect(first).toBeGreaterThan(0);
    expect(first).toBeLessThan(2_000);
    expect(screen.getAllByText("问题：问题1")).toHaveLength(dimensionsLaidOut());
    fireEvent.click(container.querySelector(".review-dimension .show-more")!);
    expect(rows()).toBeGreaterThan(first);
  });
});
