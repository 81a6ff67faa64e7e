import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { chapter, novel, task } from "../../store/workspace/testing/fixtures";
import { defaultProviders } from "../../gateway/providers";
import { dashboardFigures, modelRanking, monthSpend } from "./dashboard";

const text = (length: number) => `<p>${"字".repeat(length)}</p>`;

describe("dashboard figures on the author's calendar", () => {
  // The author is in UTC+8 (no daylight saving), it is 07:30 on 1 March there.
  const originalTz = process.env.TZ;
  beforeEach(() => {
    process.env.TZ = "Asia/Shanghai";
  });
  afterEach(() => {
    process.env.TZ = originalTz;
  });

  it("counts a chapter written at 07:30 local time for today, not for the UTC day before", () => {
    const now = new Date("2026-02-28T23:30:00.000Z");
    const book = novel("n", {
      dailyWordGoal: 0,
      chapters: [
        chapter("today", 1, { content: text(30), updatedAt: "2026-02-28T23:00:00.000Z" }),
        chapter("yesterday", 2, { content: text(10), updatedAt: "2026-02-28T15:00:00.000Z" }),
        chapter("old", 3, {
          content: text(5),
          updatedAt: "2026-02-20T12:00:00.000Z",
          locked: true,
        }),
        chapter("done", 4, { content: "", workflowStatus: "review", status: "done" }),
      ],
    });
    const figures = dashboardFigures(book, now);
    expect(figures.today).toBe(30);
    expect(figures.trend.map((day) => day.label)).toEqual([
      "2/23",
      "2/24",
      "2/25",
      "2/26",
      "2/27",
      "2/28",
      "3/1",
    ]);
    expect(figures.trend.map((day) => day.value)).toEqual([0, 0, 0, 0, 0, 10, 30]);
    expect(figures.trend.map((day) => Math.round(day.height))).toEqual([3, 3, 3, 3, 3, 33, 100]);
    expect(figures).toMatchObject({ bookLength: 45, finished: 1, review: 1, locked: 1 });
    // A goal of 0 divides by 1.
    expect(figures.goalPercent).toBe(3000);
  });

  it("spend counts this novel's tasks of the local month", () => {
    const tasks = [
      { ...task("a", "n"), createdAt: "2026-02-28T16:30:00.000Z", estimatedCost: 0.5 },
      { ...task("b", "n"), createdAt: "2026-02-28T15:30:00.000Z", estimatedCost: 2 },
      { ...task("c", "other"), createdAt: "2026-03-01T02:00:00.000Z", estimatedCost: 4 },
    ];
    expect(monthSpend(tasks, "n", new Date("2026-02-28T23:30:00.000Z"))).toBe(0.5);
  });
});

describe("model ranking", () => {
  it("sorts by success, then by tasks; a provider without tasks shows 0", () => {
    const [a, b, c] = defaultProviders();
    const run = (id: string, providerId: string, status: "completed" | "failed") => ({
      ...task(id, "n"),
      providerId,
      status,
      promptTokens: 10,
      completionTokens: 5,
      estimatedCost: 0.001,
    });
    const rows = modelRanking(
      [a, b, c],
      [
        run("1", b.id, "completed"),
        run("2", c.id, "completed"),
        run("3", c.id, "completed"),
        { ...run("4", c.id, "failed"), novelId: "other" },
      ],
      "n",
    );
    expect(rows.map((row) => [row.provider.id, row.tasks, row.success, row.tokens])).toEqual([
      [c.id, 2, 100, 30],
      [b.id, 1, 100, 15],
      [a.id, 0, 0, 0],
    ]);
  });

  // The provider that ranks first is the second in the workspace's order, so
  // that an order kept by a tie cannot pass for the ranking.
  it.each([
    ["one task at 100 % above three at 67 %", [["c", "c", "f"], ["c"]], [1, 0]],
    ["three at 67 % above one at 0 %", [["f"], ["c", "c", "f"]], [1, 0]],
    ["two at 100 % above one at 100 %", [["c"], ["c", "c"]], [1, 0]],
  ] as const)("%s", (_, runs, order) => {
    const providers = defaultProviders().slice(0, 2);
    const tasks = runs.flatMap((statuses, index) =>
      statuses.map((status, k) => ({
        ...task(`${index}-${k}`, "n"),
        providerId: providers[index].id,
        status: status === "c" ? ("completed" as const) : ("failed" as const),
      })),
    );
    const rows = modelRanking(providers, tasks, "n");
    expect(rows.map((row) => row.provider.id)).toEqual(order.map((index) => providers[index].id));
  });
});
