// The application root with a large library.
// Run with: npx vitest bench --run bench/rootRender.bench.tsx
// Prints the median and 95th percentile of each case after the table.
// The page runs in happy-dom here, whose element operations are far slower
// than the web view's: the first render is dominated by happy-dom creating
// about 8,000 elements, so read it as a trend. Goal for the root's own work
// on one keystroke in a 300-chapter novel (a page's `updateNovel`, the
// re-render and the save timer): median under 5 ms, 95th percentile under
// one frame (16 ms). Measured by hand in the real window (WebKitGTK under
// Xvfb, software rendering): a stored library of 200 novels of 20 chapters
// (an 8.4 MB document) shows its 200 cards 2 to 3.4 s after navigation, the
// SQL read and normalisation included; a search keystroke that keeps the
// listed set costs about 3 ms of script.
import { act, cleanup, render } from "@testing-library/react";
import { afterAll, bench, describe, vi } from "vitest";
import type { Chapter, Novel, Workspace } from "../store/workspace/types";
import type { SectionContext } from "../ui/root/sectionPages";

const state = vi.hoisted(() => ({
  document: null as Workspace | null,
  context: null as SectionContext | null,
}));

vi.mock("../ui/root/services", async () => {
  const store = await vi.importActual<typeof import("../store/workspace")>("../store/workspace");
  return {
    createInitialWorkspace: store.createInitialWorkspace,
    createNovel: store.createNovel,
    deleteChapter: store.deleteChapter,
    deleteNovel: store.deleteNovel,
    newId: store.newId,
    normalizeNovel: store.normalizeNovel,
    parseWorkspaceBackup: store.parseWorkspaceBackup,
    nowIso: () => new Date().toISOString(),
    loadWorkspace: async () => state.document,
    saveWorkspace: async () => {},
    allowReplacingStoredWorkspace: () => {},
    registerAiCallBlocker: () => () => {},
    pendingPreviewBlockMessage: "",
    ...(await vi.importActual<typeof import("../engine/taskQueue")>("../engine/taskQueue")),
    downloadText: async () => "",
    invoke: async () => null,
    isDesktopShell: () => true,
    exportPdfDirect: async () => null,
    pdfFailedMessage: String,
    importFileToLibrary: async () => {},
  };
});

// Keeps hold of the patch operations the root hands to the section page.
vi.mock("../ui/root/sectionPages", () => ({
  SectionPage: ({ context }: { context: SectionContext }) => {
    state.context = context;
    return <div className="chapter-workbench" />;
  },
  // The editor made ahead while the library shows is not part of these renders.
  prepareWorkbench: () => {},
}));

const { App } = await import("../ui/App");
const { resetSessionForTests } = await import("../ui/root/session");
const { createInitialWorkspace } = await import("../store/workspace");

const paragraph = "海雾漫过旧码头，沈砚把信纸折好放回口袋，灯塔的影子落在潮湿的石阶上。".repeat(4);

function chapter(novelId: string, number: number): Chapter {
  return {
    id: `${novelId}-c${number}`,
    number,
    title: `第${number}章`,
    status: number % 3 === 0 ? "done" : "draft",
    targetWords: 2200,
    outline: "本章推进主线。",
    content: Array.from({ length: 12 }, () => `<p>${paragraph}</p>`).join(""),
    summary: "",
    updatedAt: "2026-01-01T00:00:00.000Z",
    volumeId: `${novelId}-v1`,
    versions: [],
  };
}

function novel(index: number, chapters: number): Novel {
  const id = `novel-${index}`;
  return {
    id,
    title: `第${index}部作品`,
    author: "作者",
    genre: "悬疑",
    premise: paragraph,
    worldview: "",
    targetWords: 200000,
    outline: "",
    createdAt: "2026-01-01T00:00:00.000Z",
    updatedAt: "2026-01-01T00:00:00.000Z",
    volumes: [{ id: `${id}-v1`, title: "第一卷", outline: "", order: 1 }],
    chapters: Array.from({ length: chapters }, (_, i) => chapter(id, i + 1)),
    characters: [],
    relationships: [],
    plotLines: [],
    timeline: [],
    foreshadows: [],
  };
}

function workspaceWith(novels: Novel[]): Workspace {
  const base = createInitialWorkspace();
  return {
    ...base,
    novels,
    activeNovelId: novels[0].id,
    activeChapterId: novels[0].chapters[0].id,
    preferences: { ...base.preferences, onboardingComplete: true },
  };
}

const samples: Record<string, number[]> = {};

function record(name: string, ms: number) {
  (samples[name] ??= []).push(ms);
}

function percentile(values: number[], p: number): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

afterAll(() => {
  for (const [name, values] of Object.entries(samples)) {
    console.log(
      `${name}: median ${percentile(values, 50).toFixed(2)} ms, p95 ${percentile(values, 95).toFixed(2)} ms (${values.length} runs)`,
    );
  }
});

const library = workspaceWith(Array.from({ length: 200 }, (_, i) => novel(i, 20)));
const longNovel = workspaceWith([
  novel(0, 300),
  ...Array.from({ length: 20 }, (_, i) => novel(i + 1, 5)),
]);

describe("application root", () => {
  bench(
    "first render of a library of 200 novels",
    async () => {
      resetSessionForTests();
      state.document = library;
      window.history.replaceState(null, "", "/index.html");
      const start = performance.now();
      await act(async () => {
        render(<App />);
      });
      if (document.querySelectorAll(".book-card-wrap").length !== 200)
        throw new Error("library not rendered");
      record("first render of 200 novels", performance.now() - start);
      cleanup();
    },
    { iterations: 12, time: 0 },
  );

  let typed = 0;
  bench(
    "one keystroke in a 300-chapter novel",
    async () => {
      const update = state.context!.updateNovel;
      const target = longNovel.novels[0].chapters[150].id;
      typed += 1;
      const start = performance.now();
      await act(async () => {
        update((current) => ({
          ...current,
          chapters: current.chapters.map((item) =>
            item.id === target ? { ...item, content: `${item.content}<p>${typed}</p>` } : item,
          ),
        }));
      });
      record("keystroke in 300 chapters", performance.now() - start);
    },
    {
      iterations: 300,
      time: 0,
      setup: async () => {
        cleanup();
        resetSessionForTests();
        state.document = longNovel;
        window.history.replaceState(null, "", "/index.html?screen=workspace&section=chapters");
        await act(async () => {
          render(<App />);
        });
      },
      teardown: () => cleanup(),
    },
  );
});
