// Undo of an agent task record stored by an earlier version of the program,
// whose undo snapshot holds a copy of the whole novel as it was before the
// apply instead of the fields the apply set.
import { describe, expect, it } from "vitest";
import type { AgentProposal, AgentSession, Novel } from "../store/workspace/types";
import { normalizeNovel, normalizeWorkspace } from "../store/workspace/normalize";
import { onboardedWorkspace } from "../store/workspace/testing/fixtures";
import { applyAgentProposal } from "./agentApply";
import { parseAgentProposal } from "./agentProposal";
import { undoSession } from "./agentSessionUndo";
import { keptReasons } from "./agentUndo";
import {
  makeChapter,
  makeCharacter,
  makeNovel,
  makePlotLine,
  makeTimelineEvent,
} from "./testing/novelFixture";

const applyTime = "2026-03-03T03:03:03.000Z";
const undoTime = "2026-04-04T04:04:04.000Z";

function original(): Novel {
  return makeNovel({
    premise: "旧信牵出十年前的海难。",
    chapters: [
      makeChapter(1, { title: "雨夜", outline: "旧纲一", content: "<p>第一章原文</p>" }),
      makeChapter(2, { title: "灯塔", outline: "旧纲二", content: "<p>第二章原文</p>" }),
      makeChapter(3, { title: "码头", outline: "旧纲三" }),
    ],
    characters: [makeCharacter("c1", { name: "林照", status: "调查中" })],
    plotLines: [makePlotLine("p1", { name: "旧信之谜", summary: "旧" })],
    timeline: [makeTimelineEvent("t1", { title: "灯塔熄灭" })],
  });
}

const answer = {
  changes: [
    { operation: "update", chapterNumber: 1, outline: "新纲一", content: "新文一" },
    { operation: "update", chapterNumber: 3, outline: "新纲三" },
    { operation: "create", title: "新港", outline: "纲四" },
  ],
  characterChanges: [
    { operation: "update", name: "林照", status: "受伤" },
    { operation: "create", name: "哑巴船夫" },
  ],
  plotLineChanges: [{ operation: "create", name: "海难真相", summary: "沉船" }],
  timelineChanges: [
    {
      operation: "create",
      title: "船夫登岸",
      chapterNumber: 4,
      characterNames: ["哑巴船夫"],
      plotLineNames: ["海难真相"],
    },
  ],
  settingChange: { premise: "新思路" },
};

/**
 * A completed record as the earlier version stored it and the novel as its
 * apply left it, both as a load reads them.
 */
function storedRecord() {
  const before = original();
  let counter = 0;
  const makeId = () => `made-${(counter += 1)}`;
  // The earlier version's proposal named its chapters by number alone.
  const proposal: AgentProposal = parseAgentProposal(JSON.stringify(answer), before, makeId);
  for (const change of proposal.changes) delete change.chapterId;
  for (const change of proposal.timelineChanges ?? []) delete change.chapterId;
  const applied = applyAgentProposal(before, proposal, { now: applyTime, makeId });
  const session = {
    id: "s",
    novelId: before.id,
    chapterId: "chapter-1",
    providerId: "main",
    request: "推进海难线",
    status: "completed",
    proposal,
    undoSnapshot: {
      previousChapters: applied.snapshot.previousChapters,
      createdChapterIds: applied.snapshot.createdChapterIds,
      previousNovel: before,
    },
    createdAt: applyTime,
    updatedAt: applyTime,
    steps: [],
    toolCalls: [],
  };
  const stored = onboardedWorkspace([applied.novel], { agentSessions: [session as AgentSession] });
  const loaded = normalizeWorkspace(JSON.parse(JSON.stringify(stored)), undoTime);
  return { before, after: loaded.novels[0], session: loaded.agentSessions[0] };
}

describe("undoing an agent apply stored by an earlier version", () => {
  it("puts back the characters, plot lines, timeline and setting it changed, not the chapters alone", () => {
    const { after, session, ...stored } = storedRecord();
    // As a load reads the novel before the apply.
    const before = normalizeNovel(stored.before);
    const undone = undoSession(after, session, undoTime);
    const novel = undone?.novel;
    expect(
      novel?.chapters.map((chapter) => [chapter.id, chapter.outline, chapter.content]),
    ).toEqual(before.chapters.map((chapter) => [chapter.id, chapter.outline, chapter.content]));
    expect(novel?.characters).toEqual(before.characters);
    expect(novel?.plotLines).toEqual(before.plotLines);
    expect(novel?.timeline).toEqual(before.timeline);
    expect(novel?.premise).toBe(before.premise);
    expect(undone?.session?.undoSnapshot).toBeUndefined();
    // The record keeps no copy of the book's text.
    const kept = JSON.stringify(session.undoSnapshot?.previousNovel);
    expect(kept).not.toContain("第二章原文");
  });

  it("leaves what the author changed since the apply, and says so", () => {
    const { after, session } = storedRecord();
    const edited: Novel = {
      ...after,
      chapters: after.chapters.map((chapter) =>
        chapter.number === 3 ? { ...chapter, content: "<p>作者后来写下的三千字</p>" } : chapter,
      ),
      characters: after.characters.map((character) =>
        character.name === "林照" ? { ...character, status: "作者改的状态" } : character,
      ),
    };
    const undone = undoSession(edited, session, undoTime);
    const novel = undone?.novel;
    const chapter3 = novel?.chapters.find((chapter) => chapter.number === 3);
    // The outline the apply set goes back; the text the author wrote since stays.
    expect(chapter3?.content).toBe("<p>作者后来写下的三千字</p>");
    expect(chapter3?.outline).toBe("旧纲三");
    expect(novel?.characters.find((item) => item.name === "林照")?.status).toBe("作者改的状态");
    expect(novel?.chapters.find((chapter) => chapter.number === 1)?.outline).toBe("旧纲一");
    expect(undone?.message).toContain(`人物“林照”（${keptReasons.changed}）`);
  });
});
