import { describe, expect, it } from "vitest";
import { createInitialWorkspace, createNovel } from "../../store/workspace";
import { clampTargetWords, withCreatedNovel } from "./createNovel";

describe("create dialog", () => {
  it.each([
    ["20000", 30000],
    ["9000000", 5000000],
    ["", 1000000],
    ["0", 1000000],
    ["abc", 1000000],
    ["800000", 800000],
  ])("stores a target of %j as %i", (entered, stored) => {
    expect(clampTargetWords(entered)).toBe(stored);
  });

  it("appends the new novel, opens it on its first chapter and ends the onboarding", () => {
    const fresh = createInitialWorkspace();
    const next = withCreatedNovel(
      fresh,
      { title: "  ", genre: " 都市悬疑 ", idea: " 失忆法医 ", targetWords: "" },
      createNovel,
      "2026-02-02T00:00:00.000Z",
    );
    const created = next.novels.at(-1)!;
    expect(next.novels).toHaveLength(fresh.novels.length + 1);
    expect(created).toMatchObject({
      title: "未命名作品",
      genre: "都市悬疑",
      premise: "失忆法医",
      targetWords: 1000000,
      updatedAt: "2026-02-02T00:00:00.000Z",
    });
    expect(next.activeNovelId).toBe(created.id);
    expect(next.activeChapterId).toBe(created.chapters[0].id);
    expect(next.preferences.onboardingComplete).toBe(true);
  });
});
