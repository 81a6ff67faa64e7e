import { describe, expect, it } from "vitest";
import { readWorkspaceValue } from "../../store/workspace/backup";
import { novel, workspace } from "../../store/workspace/testing/fixtures";
import { restoreCanonVersion } from "./canon";

const now = "2026-03-01T00:00:00.000Z";

/** A story-bible entry with `history` as a backup stored it, read back as the page reads it. */
function restored(history: unknown[]) {
  const entry = {
    id: "canon-1",
    category: "允许演化",
    title: "灯塔",
    content: "现在的设定",
    sourceChapterId: null,
    locked: false,
    updatedAt: now,
    history,
  };
  const stored = JSON.parse(JSON.stringify(workspace([novel("novel-1")])));
  stored.novels[0].canonEntries = [entry];
  return readWorkspaceValue(stored).novels[0];
}

describe("the history of a restored story-bible entry", () => {
  it("restores each version it lists to the text that version holds", () => {
    const loaded = restored([
      { id: "v-1", content: "第一版", createdAt: now },
      { id: "v-1", content: "第二版", createdAt: now },
      { id: "v-2", content: 42, createdAt: { at: now } },
      { id: "v-3", content: null, createdAt: now },
      { id: "v-4", content: { text: "对象" }, createdAt: now },
      "不是记录",
    ]);
    const history = loaded.canonEntries![0].history!;
    expect(history.map((version) => version.content)).toEqual(["第一版", "第二版", "42"]);
    expect(new Set(history.map((version) => version.id)).size).toBe(history.length);
    for (const version of history) {
      expect(typeof version.createdAt).toBe("string");
      const after = restoreCanonVersion(loaded, "canon-1", version.id, "kept", now);
      expect(after.canonEntries![0].content).toBe(version.content);
    }
  });
});
