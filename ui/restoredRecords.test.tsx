// The record pages render a restored document whose records lack fields or
// hold values of another type: the document is read as a backup is, and no
// page throws while it renders.

import { cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { readWorkspaceValue } from "../store/workspace/backup";
import { CharactersPage } from "./characters/CharactersPage";
import { ForeshadowsPage } from "./foreshadow/ForeshadowsPage";
import { NovelSettingsPage } from "./novelSettings/NovelSettingsPage";
import { OutlinePage } from "./outline/OutlinePage";
import { PlotLinesPage } from "./plots/PlotLinesPage";
import { RelationsPage } from "./relations/RelationsPage";
import { GlobalSearchPage } from "./search/GlobalSearchPage";
import { QualityPage } from "./toolPages/QualityPage";
import { ReviewReportView } from "./workbench/panels/ReviewReportView";
import { AiSettingsPage } from "./settings/AiSettingsPage";
import { mount as mountStudio, showTab } from "./studio/testing/studioHarness";
import { renderNovelPage } from "./testing/novelPageHarness";
import { TimelinePage } from "./timeline/TimelinePage";
import { AgentTaskCenterPage } from "./toolPages/AgentTaskCenterPage";
import { GenerationTasksPage } from "./toolPages/GenerationTasksPage";
import { StyleLibraryPage } from "./toolPages/StyleLibraryPage";
import { VolumesPage } from "./volumes/VolumesPage";

afterEach(cleanup);

const sparse = {
  novels: [
    {
      id: "n1",
      volumes: [{ id: "v1" }],
      chapters: [
        { id: "c1", reviewReport: { id: "r" }, intelligenceDraft: { id: "d" } },
        { id: "c2", number: 2 },
      ],
      bookAuditReport: { id: "q" },
      characters: [{ id: "x1", name: "甲" }, { id: "x2" }],
      relationships: [
        { id: "r1", sourceCharacterId: "x1", targetCharacterId: "x2", history: [{ id: "h1" }] },
      ],
      plotLines: [{ id: "p1" }],
      timeline: [{ id: "t1" }],
      foreshadows: [{ id: "f1" }],
      canonEntries: [{ id: "k1" }],
      contextSummaries: [{ id: "s1" }],
      storyBranches: [{ id: "b1" }],
    },
  ],
  aiProviders: [{ id: "pv1" }],
  writingStyles: [{ id: "w1" }],
  generationTasks: [{ id: "g1" }],
  agentSessions: [{ id: "a1", novelId: "n1", chapterId: "c1", steps: [{}], toolCalls: [{}] }],
};

const mistyped = {
  novels: [
    {
      id: "n1",
      title: 5,
      premise: ["前提"],
      volumes: [{ id: "v1", title: 1, outline: 2, order: "一" }],
      chapters: [
        {
          id: "c1",
          number: "1",
          title: 5,
          outline: 3,
          content: 7,
          summary: 8,
          reviewReport: { id: "r", dimensions: [{ name: "节奏", issues: "慢" }, 3] },
        },
      ],
      bookAuditReport: { id: "q", issues: [{ title: 1, chapterNumbers: "3" }] },
      characters: [
        { id: "x1", name: 1, age: 29, bio: 5, color: 7 },
        { id: "x2", name: "乙" },
      ],
      relationships: [
        { id: "r1", sourceCharacterId: "x1", targetCharacterId: "x2", label: 1, closeness: "近" },
      ],
      plotLines: [{ id: "p1", name: 1, progress: "多", clues: "线索", turningPoints: {} }],
      timeline: [{ id: "t1", date: 1, title: 2 }],
      foreshadows: [{ id: "f1", title: 1, description: 3 }],
      canonEntries: [{ id: "k1", title: 3, history: "旧" }],
      storyBranches: [{ id: "b1", name: 1, content: ["段"] }],
    },
  ],
  aiProviders: [{ id: "pv1", name: 1, baseUrl: 2, temperature: "热" }],
  writingStyles: [{ id: "w1", name: 1, tropes: 3 }],
};

const noop = () => {};

const pages: Array<[string, (document: typeof sparse | typeof mistyped) => void]> = [
  ["characters", (stored) => novelPage(stored, (p) => <CharactersPage {...p} />)],
  ["foreshadows", (stored) => novelPage(stored, (p) => <ForeshadowsPage {...p} onOpen={noop} />)],
  ["plot lines", (stored) => novelPage(stored, (p) => <PlotLinesPage {...p} />)],
  ["relations", (stored) => novelPage(stored, (p) => <RelationsPage {...p} />)],
  ["timeline", (stored) => novelPage(stored, (p) => <TimelinePage {...p} onOpen={noop} />)],
  ["volumes", (stored) => novelPage(stored, (p) => <VolumesPage {...p} selectChapter={noop} />)],
  [
    "outline",
    (stored) => {
      const document = read(stored);
      renderNovelPage(document.novels[0], (p) => (
        <OutlinePage
          {...p}
          providers={document.aiProviders}
          activeProviderId={null}
          dropChapterWork={noop}
        />
      ));
    },
  ],
  [
    "novel settings",
    (stored) => novelPage(stored, (p) => <NovelSettingsPage {...p} onSave={async () => {}} />),
  ],
  [
    "studio branch sandbox",
    (stored) => {
      mountStudio(read(stored).novels[0]);
      showTab("分支沙盘");
    },
  ],
  [
    "chapter review",
    (stored) => {
      const report = read(stored).novels[0].chapters[0].reviewReport;
      if (report) render(<ReviewReportView report={report} onProposal={noop} />);
    },
  ],
  [
    "book audit",
    (stored) => {
      const document = read(stored);
      render(
        <QualityPage
          novel={document.novels[0]}
          providers={document.aiProviders}
          activeProviderId={null}
          updateNovel={() => true}
          onOpen={noop}
        />,
      );
    },
  ],
  [
    "search",
    (stored) => {
      render(<GlobalSearchPage novel={read(stored).novels[0]} onOpen={noop} />);
    },
  ],
  [
    "generation tasks",
    (stored) => {
      const document = read(stored);
      render(
        <GenerationTasksPage
          tasks={document.generationTasks}
          novels={document.novels}
          providers={document.aiProviders}
          onOpen={noop}
          onRetry={noop}
          onUpdate={noop}
          onBatch={() => null}
        />,
      );
    },
  ],
  [
    "agent runs",
    (stored) => {
      const document = read(stored);
      render(
        <AgentTaskCenterPage
          sessions={document.agentSessions}
          novel={document.novels[0]}
          onOpen={noop}
          onUpdate={noop}
          onUndo={() => null}
        />,
      );
    },
  ],
  [
    "styles",
    (stored) => {
      const document = read(stored);
      render(
        <StyleLibraryPage
          styles={document.writingStyles}
          activeStyleId={document.activeStyleId}
          updateData={noop}
        />,
      );
    },
  ],
  [
    "AI settings",
    (stored) => {
      const document = read(stored);
      render(
        <AiSettingsPage
          providers={document.aiProviders}
          activeProviderId={document.activeProviderId}
          updateData={noop}
          novel={document.novels[0]}
          chapter={document.novels[0].chapters[0]}
        />,
      );
    },
  ],
];

function read(stored: unknown) {
  return readWorkspaceValue(structuredClone(stored));
}

function novelPage(stored: unknown, page: Parameters<typeof renderNovelPage>[1]) {
  renderNovelPage(read(stored).novels[0], page);
}

describe("the record pages on a restored document", () => {
  it.each(pages)("%s render sparse records", (_name, show) => {
    expect(() => show(sparse)).not.toThrow();
  });

  it.each(pages)("%s render mistyped records", (_name, show) => {
    expect(() => show(mistyped)).not.toThrow();
  });
});
