import { describe, expect, it } from "vitest";
import { createSampleNovel, newId, readWorkspaceValue } from ".";
import type { Novel } from "./types";
import { copyNovelWithNewIds, duplicateNovelRecord } from "./novelCopy";

/** Every id and id reference anywhere in the record. */
function idValues(value: unknown, key = "", out = new Set<string>()): Set<string> {
  if (Array.isArray(value)) {
    for (const item of value) {
      if (typeof item === "string" && key.endsWith("Ids")) out.add(item);
      else idValues(item, key, out);
    }
  } else if (value && typeof value === "object") {
    for (const [childKey, child] of Object.entries(value)) {
      if (childKey === "exportTemplates") continue;
      if (typeof child === "string" && (childKey === "id" || childKey.endsWith("Id")))
        out.add(child);
      else idValues(child, childKey, out);
    }
  }
  return out;
}

function richSample(): Novel {
  const sample = createSampleNovel();
  const [first, second] = sample.chapters;
  return {
    ...sample,
    chapters: sample.chapters.map((chapter) =>
      chapter.id === second.id
        ? {
            ...chapter,
            dependencyIds: [first.id],
            versions: [
              {
                id: "v-1",
                label: "手动版本 1",
                content: "<p>旧</p>",
                createdAt: chapter.updatedAt,
              },
            ],
            annotations: [
              { id: "a-1", text: "注", quote: "", resolved: false, createdAt: chapter.updatedAt },
            ],
          }
        : chapter,
    ),
    memoryIssueResolutions: [
      {
        issueKey: `missing-dependency:${second.id}:${first.id}`,
        issueFingerprint: "f",
        disposition: "ignored",
        note: "",
        resolvedAt: sample.updatedAt,
      },
    ],
  };
}

describe("duplicating a novel", () => {
  it('gives "雾港来信（副本）" with all-new ids and references remapped inside the copy', () => {
    const sample = richSample();
    // A story-fact draft that one of the source's tasks left waiting.
    const draft = { id: "d-1", createdAt: "", summary: "", items: [], sourceTaskId: "task-1" };
    const source = {
      ...sample,
      chapters: sample.chapters.map((chapter, index) =>
        index === 1 ? { ...chapter, intelligenceDraft: draft } : chapter,
      ),
    };
    const before = JSON.stringify(source);
    const copy = duplicateNovelRecord(source, newId, "2026-06-01T00:00:00.000Z");

    expect(copy.title).toBe("雾港来信（副本）");
    expect(copy.createdAt).toBe("2026-06-01T00:00:00.000Z");
    expect(copy.updatedAt).toBe("2026-06-01T00:00:00.000Z");
    expect(JSON.stringify(source)).toBe(before);

    const sourceIds = idValues(source);
    const copyIds = idValues(copy);
    expect(copyIds.size).toBeGreaterThan(10);
    for (const id of copyIds) {
      if (id === copy.activeExportTemplateId || source.chapters.some((c) => c.styleId === id))
        continue;
      expect(sourceIds.has(id), id).toBe(false);
    }

    // References point at the copy's own records.
    const chapterIds = new Set(copy.chapters.map((chapter) => chapter.id));
    const volumeIds = new Set(copy.volumes.map((volume) => volume.id));
    const characterIds = new Set(copy.characters.map((character) => character.id));
    for (const chapter of copy.chapters) {
      if (chapter.volumeId) expect(volumeIds.has(chapter.volumeId)).toBe(true);
      for (const id of chapter.characterIds ?? []) expect(characterIds.has(id)).toBe(true);
      for (const id of chapter.dependencyIds ?? []) expect(chapterIds.has(id)).toBe(true);
    }
    for (const relation of copy.relationships) {
      expect(characterIds.has(relation.sourceCharacterId)).toBe(true);
      expect(characterIds.has(relation.targetCharacterId)).toBe(true);
    }
    for (const event of copy.timeline)
      if (event.chapterId) expect(chapterIds.has(event.chapterId)).toBe(true);
    const [first, second] = copy.chapters;
    expect(copy.memoryIssueResolutions?.[0].issueKey).toBe(
      `missing-dependency:${second.id}:${first.id}`,
    );
    expect(second.versions[0].id).not.toBe("v-1");
    // The task is the source's: applying or discarding the copy's draft marks none.
    expect(second.intelligenceDraft).not.toHaveProperty("sourceTaskId");
    expect(second.annotations?.[0].id).not.toBe("a-1");
  });

  it("keeps shared texts: export template ids and the content of the chapters", () => {
    const source = { ...richSample(), activeExportTemplateId: "web-default" };
    const copy = copyNovelWithNewIds(source, newId);
    expect(copy.activeExportTemplateId).toBe("web-default");
    expect(copy.exportTemplates).toEqual(source.exportTemplates);
    expect(copy.chapters.map((chapter) => chapter.content)).toEqual(
      source.chapters.map((chapter) => chapter.content),
    );
    expect(copy.id).not.toBe(source.id);
  });
});

describe("loading a document whose novels share record ids", () => {
  /** Two novels: the second a copy of the first made outside the program, with its own id. */
  function sharedDocument() {
    const first = richSample();
    const second = { ...structuredClone(first), id: "second-novel", title: "抄本" };
    const [chapterA, chapterB] = second.chapters;
    const task = (novelId: string, chapterId: string, id: string) => ({
      id,
      novelId,
      chapterId,
      action: "continue",
      status: "completed",
      providerId: "p",
      createdAt: first.updatedAt,
      updatedAt: first.updatedAt,
    });
    return {
      first,
      second,
      document: {
        novels: [first, second],
        activeNovelId: second.id,
        activeChapterId: chapterB.id,
        generationTasks: [
          task(first.id, chapterA.id, "t-first"),
          task(second.id, chapterB.id, "t-second"),
        ],
        agentSessions: [],
      },
    };
  }

  it("gives the later novel's shared records new ids, with its references and tasks following them", () => {
    const { first, second, document } = sharedDocument();
    const loaded = readWorkspaceValue(JSON.parse(JSON.stringify(document)));
    const [keptFirst, separated] = loaded.novels;

    // The first novel is read as it was stored.
    expect(keptFirst.chapters.map((chapter) => chapter.id)).toEqual(
      first.chapters.map((chapter) => chapter.id),
    );
    // No id of the second novel is one of the first's any more.
    const firstIds = idValues(keptFirst);
    for (const id of idValues(separated)) {
      if (id === separated.activeExportTemplateId) continue;
      expect(firstIds.has(id), id).toBe(false);
    }
    expect(separated.id).toBe(second.id);
    expect(separated.chapters.map((chapter) => chapter.content)).toEqual(
      second.chapters.map((chapter) => chapter.content),
    );
    const characterIds = new Set(separated.characters.map((character) => character.id));
    for (const chapter of separated.chapters)
      for (const id of chapter.characterIds ?? []) expect(characterIds.has(id)).toBe(true);
    const [, separatedB] = separated.chapters;
    expect(separatedB.dependencyIds).toEqual([separated.chapters[0].id]);

    // Tasks and the active chapter follow their novel's records.
    const byId = new Map(loaded.generationTasks.map((task) => [task.id, task.chapterId]));
    expect(byId.get("t-first")).toBe(first.chapters[0].id);
    expect(byId.get("t-second")).toBe(separatedB.id);
    expect(loaded.activeNovelId).toBe(second.id);
    expect(loaded.activeChapterId).toBe(separatedB.id);
  });

  it("reads a document without shared ids unchanged, and separates two novels of one id", () => {
    const source = richSample();
    const other = copyNovelWithNewIds(source, newId);
    const plain = readWorkspaceValue(JSON.parse(JSON.stringify({ novels: [source, other] })));
    expect(plain.novels.map((novel) => novel.chapters[0].id)).toEqual([
      source.chapters[0].id,
      other.chapters[0].id,
    ]);

    const twins = readWorkspaceValue(JSON.parse(JSON.stringify({ novels: [source, source] })));
    expect(twins.novels[1].id).not.toBe(source.id);
    expect(twins.novels[1].chapters[0].id).not.toBe(source.chapters[0].id);
  });
});

describe("a record holding a field named __proto__", () => {
  // Written as JSON text: an object literal would take the key as its prototype.
  const hostileChapter = (id: string) =>
    JSON.parse(
      `{"id":${JSON.stringify(id)},"number":1,"title":"甲","status":"draft","content":"<p>甲</p>",` +
        `"__proto__":{"reviewReport":{"id":"r","summary":"","overallScore":1,"dimensions":5}}}`,
    ) as Novel["chapters"][number];
  const novelWith = (id: string) =>
    JSON.parse(JSON.stringify({ ...createSampleNovel(), id, chapters: [] })) as Novel &
      Record<string, unknown>;

  it.each([
    [
      "loading two novels that share a chapter id",
      () => {
        const first = { ...novelWith("n-1"), chapters: [hostileChapter("c-1")] };
        const second = { ...novelWith("n-2"), chapters: [hostileChapter("c-1")] };
        return readWorkspaceValue({ novels: [first, second] }).novels[1].chapters[0];
      },
    ],
    [
      "copying a novel (duplicate, package import)",
      () =>
        copyNovelWithNewIds({ ...novelWith("n-1"), chapters: [hostileChapter("c-1")] }, newId)
          .chapters[0],
    ],
  ])("%s keeps it as a field and inherits nothing from it", (_name, read) => {
    const chapter = read();
    expect(Object.getPrototypeOf(chapter)).toBe(Object.prototype);
    expect(chapter.reviewReport).toBeUndefined();
    expect(Object.hasOwn(chapter, "__proto__")).toBe(true);
    expect(JSON.stringify(chapter)).toContain('"__proto__":{"reviewReport"');
  });
});
