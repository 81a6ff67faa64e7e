import { describe, expect, it } from "vitest";
import type { AgentSession } from "../store/workspace/types";
import { loadAgentSession } from "../store/workspace/agentSessionLoad";
import { agentStatusLabel } from "./agentSession";
import { undoSession, undoSessionIn } from "./agentSessionUndo";
import { applyAgentProposal } from "./agentApply";
import { buildEditPreview } from "./preview";
import { makeChapter, makeCharacter, makeGenerationTask, makeNovel } from "./testing/novelFixture";
import { onboardedWorkspace } from "../store/workspace/testing/fixtures";
import { normalizeWorkspace } from "../store/workspace/normalize";
import { deleteChapter } from "../store/workspace/library";

const now = "2026-03-03T00:00:00.000Z";

/** A completed agent task record of `novelId` as stored, whose undo holds `changes`. */
function storedUndoRecord(novelId: string, changes: unknown[]): AgentSession {
  return {
    id: "s",
    novelId,
    chapterId: "chapter-1",
    status: "completed",
    createdAt: "t",
    updatedAt: "t",
    steps: [],
    toolCalls: [],
    undoSnapshot: { previousChapters: [], createdChapterIds: [], changes },
  } as unknown as AgentSession;
}

describe("loading a stored agent task record", () => {
  it("leaves out what is no list or no record, so the pages can show and undo it", () => {
    const good = {
      kind: "chapter",
      id: "chapter-1",
      created: false,
      fields: ["outline"],
      before: { outline: "旧纲" },
      after: { outline: "新纲" },
    };
    const stored = {
      id: "s",
      novelId: "novel-1",
      chapterId: "chapter-1",
      providerId: "p",
      request: "r",
      status: "completed",
      createdAt: "t",
      updatedAt: "t",
      steps: "broken",
      toolCalls: [
        1,
        { id: "t", name: "read_chapter", status: "completed", summary: "读", createdAt: "t" },
      ],
      proposal: {
        summary: 7,
        changes: ["x", { id: "a", outline: "纲", plotLineNames: "甲", chapterId: 5 }],
        characterChanges: [null, { id: "c", name: "林照" }],
        timelineChanges: [{ id: "t", title: "夜航", chapterId: "chapter-1" }],
        settingChange: 3,
      },
      undoSnapshot: {
        previousChapters: "x",
        createdChapterIds: ["a", 2],
        changes: [{ kind: "chapter" }, "x", good],
      },
    } as unknown as AgentSession;
    const loaded = loadAgentSession(stored, now);
    expect(loaded.steps).toEqual([]);
    expect(loaded.toolCalls).toHaveLength(1);
    expect(loaded.proposal).toEqual({
      summary: "",
      changes: [
        {
          id: "a",
          operation: "update",
          title: "",
          goal: "",
          conflict: "",
          turningPoint: "",
          outline: "纲",
          characterNames: [],
          plotLineNames: [],
          foreshadowTitles: [],
        },
      ],
      characterChanges: [{ id: "c", name: "林照", operation: "update" }],
      timelineChanges: [
        {
          id: "t",
          title: "夜航",
          operation: "update",
          chapterId: "chapter-1",
          characterNames: [],
          plotLineNames: [],
        },
      ],
    });
    expect(loaded.undoSnapshot).toEqual({
      previousChapters: [],
      createdChapterIds: ["a"],
      changes: [good],
    });

    const novel = makeNovel({ chapters: [makeChapter(1, { outline: "新纲" })] });
    expect(agentStatusLabel(loaded)).toBe("已应用");
    const undone = undoSession(novel, loaded, now);
    expect(undone?.novel?.chapters[0].outline).toBe("旧纲");
    // The record says it was undone, also after it was stored and loaded again.
    const reloaded = loadAgentSession(JSON.parse(JSON.stringify(undone?.session)), now);
    expect(reloaded).toMatchObject({ status: "completed", undoneAt: now });
    expect(agentStatusLabel(reloaded)).toBe("已撤销");
    expect(undoSession(undone!.novel!, reloaded, now)).toBeNull();
  });

  it.each(["volume", "toString", "__proto__"])(
    "leaves out a change of a kind it does not know (%s) and undoes the rest",
    (kind) => {
      const novel = makeNovel({ chapters: [makeChapter(1, { outline: "新纲" })] });
      const change = (fields: object) => ({ created: false, before: {}, after: {}, ...fields });
      const stored = storedUndoRecord(novel.id, [
        change({ kind, id: "chapter-1", fields: ["title"], after: { title: "标题1" } }),
        change({
          kind: "chapter",
          id: "chapter-1",
          fields: ["outline"],
          before: { outline: "旧纲" },
          after: { outline: "新纲" },
        }),
      ]);
      const undone = undoSession(novel, loadAgentSession(stored, now), now);
      expect(undone?.novel?.chapters[0].outline).toBe("旧纲");
      expect(undone?.message).toContain("已还原：第1章。");
    },
  );

  describe("writes back only the fields an apply records for the kind", () => {
    // The author's book as a restored backup holds it: the agent set chapter
    // 1's outline, the premise and 林照's bio; the record also names fields
    // no apply writes.
    const base = makeNovel({
      premise: "新设",
      chapters: [
        makeChapter(1, {
          outline: "新纲",
          versions: [{ id: "v", createdAt: "t", label: "旧稿", content: "<p>旧</p>" }],
        }),
        makeChapter(2),
      ],
      characters: [makeCharacter("character-1", { name: "林照", bio: "新传" })],
    });
    const stored = normalizeWorkspace(JSON.parse(JSON.stringify(onboardedWorkspace([base]))), now)
      .novels[0];
    const change = (kind: string, id: string, before: object, after: object) => ({
      kind,
      id,
      created: false,
      fields: Object.keys(after),
      before,
      after,
    });
    const chapterOne = stored.chapters[0];
    const outline = change(
      "chapter",
      "chapter-1",
      { outline: "旧纲" },
      { outline: chapterOne.outline },
    );
    it.each([
      [
        "a chapter's id and number",
        change(
          "chapter",
          "chapter-1",
          { outline: "旧纲", id: "chapter-2", number: 2 },
          { outline: "新纲", id: "chapter-1", number: 1 },
        ),
      ],
      [
        "a chapter's versions",
        change(
          "chapter",
          "chapter-1",
          { outline: "旧纲", versions: [] },
          { outline: "新纲", versions: chapterOne.versions },
        ),
      ],
      [
        "the book's chapters and characters",
        change(
          "setting",
          base.id,
          { premise: "旧设", chapters: [], characters: [] },
          { premise: "新设", chapters: stored.chapters, characters: stored.characters },
        ),
      ],
      [
        "a character's id and memories",
        change(
          "character",
          "character-1",
          { bio: "旧传", id: "character-2", memories: [{ id: "m" }] },
          { bio: "新传", id: "character-1", memories: [] },
        ),
      ],
    ])("%s are left as they are", (_, hostile) => {
      const changes = [
        outline,
        change("setting", base.id, { premise: "旧设" }, { premise: "新设" }),
        change("character", "character-1", { bio: "旧传" }, { bio: "新传" }),
        hostile,
        // Nothing an apply writes: no record to put back.
        change("chapter", "chapter-2", { number: 1 }, { number: 2 }),
      ];
      const session = storedUndoRecord(base.id, changes);
      const loaded = normalizeWorkspace(
        JSON.parse(JSON.stringify(onboardedWorkspace([stored], { agentSessions: [session] }))),
        now,
      );
      const undone = undoSession(loaded.novels[0], loaded.agentSessions[0], now);
      const novel = undone!.novel!;
      expect({
        premise: novel.premise,
        chapters: novel.chapters.map((c) => [c.id, c.number, c.outline, c.versions?.length]),
        characters: novel.characters.map((c) => [c.id, c.bio, c.memories]),
      }).toEqual({
        premise: "旧设",
        chapters: [
          ["chapter-1", 1, "旧纲", 1],
          ["chapter-2", 2, "", 0],
        ],
        characters: [["character-1", "旧传", []]],
      });
      expect(undone!.message).not.toContain("第2章");
    });
  });

  it("pins a waiting proposal stored before changes named their chapter to the chapters it names now", () => {
    // As an earlier version stored it: chapters named by number alone.
    const waiting = {
      id: "s",
      novelId: "novel-1",
      chapterId: "chapter-3",
      providerId: "p",
      request: "改第三章",
      status: "awaiting_confirmation",
      createdAt: now,
      updatedAt: now,
      steps: [],
      toolCalls: [],
      proposal: {
        summary: "改第三章",
        changes: [
          {
            id: "a",
            selected: true,
            operation: "update",
            chapterNumber: 3,
            title: "",
            goal: "",
            conflict: "",
            turningPoint: "",
            outline: "新纲三",
            characterNames: [],
            plotLineNames: [],
            foreshadowTitles: [],
          },
        ],
        timelineChanges: [
          {
            id: "t",
            selected: true,
            operation: "update",
            title: "灯塔熄灭",
            date: "第二天",
            description: "",
            chapterNumber: 3,
            characterNames: [],
            plotLineNames: [],
          },
        ],
      },
    };
    const novel = makeNovel({
      chapters: [1, 2, 3, 4].map((number) => makeChapter(number, { outline: `旧纲${number}` })),
      timeline: [
        {
          id: "t1",
          title: "灯塔熄灭",
          date: "",
          description: "",
          chapterId: null,
          characterIds: [],
          plotLineIds: [],
        },
      ],
    });
    const loaded = normalizeWorkspace(
      JSON.parse(
        JSON.stringify(onboardedWorkspace([novel], { agentSessions: [waiting as never] })),
      ),
      now,
    );
    // The author deletes the second chapter: the third is now numbered 2, the fourth 3.
    const later = deleteChapter(loaded.novels[0], "chapter-2", now);
    const result = applyAgentProposal(later, loaded.agentSessions[0].proposal!, { now });
    const outlines = result.novel.chapters.map((chapter) => [chapter.id, chapter.outline]);
    expect(outlines).toEqual([
      ["chapter-1", "旧纲1"],
      ["chapter-3", "新纲三"],
      ["chapter-4", "旧纲4"],
    ]);
    expect(result.novel.timeline[0].chapterId).toBe("chapter-3");
  });

  it("reads a stored proposal with items short of fields as the apply can take it, never failing", () => {
    const novel = makeNovel({
      chapters: [makeChapter(1, { outline: "旧纲" })],
      plotLines: [
        {
          id: "p1",
          name: "旧信之谜",
          type: "主线",
          status: "进行中",
          progress: 10,
          summary: "旧",
          nextEvent: "",
          clues: ["信"],
          pendingEvents: [],
        },
      ],
    });
    const stored = {
      id: "s",
      novelId: novel.id,
      chapterId: "chapter-1",
      status: "awaiting_confirmation",
      createdAt: "t",
      updatedAt: "t",
      steps: [],
      toolCalls: [],
      proposal: {
        summary: "s",
        changes: [
          { id: "a", selected: true, operation: "update", chapterNumber: 1, outline: "新纲" },
          // No operation: read as an update of a chapter that is not there, never as a new chapter.
          { id: "b", selected: true, chapterNumber: 9, outline: "纲九" },
        ],
        characterChanges: [{ id: "c", selected: true, operation: "create" }],
        plotLineChanges: [{ id: "p", selected: true, operation: "update", name: "旧信之谜" }],
        timelineChanges: [{ id: "t", selected: true, operation: "create", title: "夜航" }],
      },
    } as unknown as AgentSession;
    const loaded = loadAgentSession(stored, now);
    const result = applyAgentProposal(novel, loaded.proposal!, { now });
    expect(result.novel.chapters.map((chapter) => [chapter.number, chapter.outline])).toEqual([
      [1, "新纲"],
    ]);
    expect(result.novel.characters).toEqual([]);
    expect(result.novel.plotLines[0].clues).toEqual(["信"]);
    expect(result.novel.timeline.map((event) => [event.title, event.characterIds])).toEqual([
      ["夜航", []],
    ]);
  });

  it("drops a snapshot or proposal that is no record, an undo time that is no text, and fails a run cut off by a restart", () => {
    const loaded = loadAgentSession(
      {
        status: "planning",
        proposal: "x",
        undoSnapshot: [],
        undoneAt: 5,
        steps: [],
        toolCalls: [],
      } as unknown as AgentSession,
      now,
    );
    expect("proposal" in loaded || "undoSnapshot" in loaded || "undoneAt" in loaded).toBe(false);
    expect(loaded).toMatchObject({ status: "failed", updatedAt: now });
  });
});

describe("undoing an agent apply in the whole workspace", () => {
  it("takes the tasks and the pending preview of a chapter it removes with that chapter", () => {
    const base = makeNovel({ chapters: [makeChapter(1)] });
    const applied = applyAgentProposal(
      base,
      {
        summary: "",
        changes: [
          {
            id: "c",
            selected: true,
            operation: "create",
            title: "新章",
            goal: "",
            conflict: "",
            turningPoint: "",
            outline: "新章纲",
            characterNames: [],
            plotLineNames: [],
            foreshadowTitles: [],
          },
        ],
      },
      { now, makeId: () => "chapter-2" },
    );
    const session: AgentSession = {
      id: "s",
      novelId: base.id,
      chapterId: "chapter-1",
      providerId: "main",
      request: "新增一章",
      status: "completed",
      undoSnapshot: applied.snapshot,
      createdAt: now,
      updatedAt: now,
      steps: [],
      toolCalls: [],
    };
    const workspace = onboardedWorkspace([applied.novel], {
      agentSessions: [session],
      generationTasks: [
        makeGenerationTask("running", { chapterId: "chapter-2", status: "running" }),
        makeGenerationTask("kept", { chapterId: "chapter-1" }),
      ],
    });
    const preview = buildEditPreview("continue", "续上的一段", "");
    const pendingOn = (chapterId: string) => ({
      novelId: base.id,
      chapterId,
      taskId: "t",
      preview,
    });

    const undone = undoSessionIn(workspace, "s", now, pendingOn("chapter-2"));
    expect(undone?.workspace.novels[0].chapters.map((chapter) => chapter.id)).toEqual([
      "chapter-1",
    ]);
    expect(undone?.workspace.generationTasks.map((task) => task.id)).toEqual(["kept"]);
    expect(undone?.pending).toBeNull();
    // A preview of a chapter that stays, stays.
    const other = pendingOn("chapter-1");
    expect(undoSessionIn(workspace, "s", now, other)?.pending).toBe(other);
  });
});
