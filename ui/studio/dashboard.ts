// The figures of the console's dashboard. Every date is the author's local
// calendar date: a chapter written at 07:30 in UTC+8 counts for that local day,
// not for the UTC day before it.
import { studioTextLength } from "../../engine/studioText";
import type { GenerationTask, Novel, Provider } from "../../store/workspace/types";

export const defaultDailyWordGoal = 2000;
export const defaultMonthlyBudget = 100;

const two = (value: number) => String(value).padStart(2, "0");

/** The local calendar date of an instant as "YYYY-MM-DD". */
export function localDateKey(time: Date): string {
  return `${time.getFullYear()}-${two(time.getMonth() + 1)}-${two(time.getDate())}`;
}

/** The local date of a stored time; "" when it is no time. */
function localDateOf(iso: string): string {
  const time = new Date(iso);
  return Number.isNaN(time.getTime()) ? "" : localDateKey(time);
}

// Chapters are never changed in place (every edit makes a new record), so a
// chapter's length can be kept with the record: after an edit the dashboard
// counts only the chapter that changed.
const lengths = new WeakMap<object, number>();
function chapterLength(chapter: { content: string }): number {
  let length = lengths.get(chapter);
  if (length === undefined) {
    length = studioTextLength(chapter.content);
    lengths.set(chapter, length);
  }
  return length;
}

export interface TrendDay {
  key: string;
  label: string;
  value: number;
  /** Bar height in per cent, at least 3. */
  height: number;
}

export interface DashboardFigures {
  bookLength: number;
  finished: number;
  chapterCount: number;
  today: number;
  review: number;
  locked: number;
  goal: number;
  /** Share of the daily goal reached, in per cent (not clamped). */
  goalPercent: number;
  trend: TrendDay[];
}

/** The novel's figures at the instant `now`; one pass over the chapters. */
export function dashboardFigures(novel: Novel, now: Date): DashboardFigures {
  const days: Array<{ key: string; label: string }> = [];
  for (let k = 6; k >= 0; k -= 1) {
    const day = new Date(now.getFullYear(), now.getMonth(), now.getDate() - k, 12);
    days.push({ key: localDateKey(day), label: `${day.getMonth() + 1}/${day.getDate()}` });
  }
  const perDay = new Map(days.map((day) => [day.key, 0]));
  const todayKey = days[6].key;
  let bookLength = 0;
  let finished = 0;
  let review = 0;
  let locked = 0;
  for (const chapter of novel.chapters) {
    const length = chapterLength(chapter);
    bookLength += length;
    if (chapter.workflowStatus === "done" || chapter.status === "done") finished += 1;
    if (chapter.workflowStatus === "review") review += 1;
    if (chapter.locked) locked += 1;
    const day = localDateOf(chapter.updatedAt);
    const sum = perDay.get(day);
    if (sum !== undefined) perDay.set(day, sum + length);
  }
  const today = perDay.get(todayKey) ?? 0;
  const goal = novel.dailyWordGoal ?? defaultDailyWordGoal;
  const largest = Math.max(1, ...perDay.values());
  return {
    bookLength,
    finished,
    chapterCount: novel.chapters.length,
    today,
    review,
    locked,
    goal,
    goalPercent: (today / Math.max(1, goal)) * 100,
    trend: days.map((day) => {
      const value = perDay.get(day.key) ?? 0;
      return { ...day, value, height: Math.max(3, (value / largest) * 100) };
    }),
  };
}

export interface RankingRow {
  provider: Provider;
  tasks: number;
  success: number;
  tokens: number;
  cost: number;
}

/** One row per provider over this novel's tasks: best success first, then most tasks. */
export function modelRanking(
  providers: readonly Provider[],
  tasks: readonly GenerationTask[],
  novelId: string,
): RankingRow[] {
  const rows = providers.map((provider) => {
    const own = tasks.filter((task) => task.novelId === novelId && task.providerId === provider.id);
    const completed = own.filter((task) => task.status === "completed").length;
    return {
      provider,
      tasks: own.length,
      success: own.length === 0 ? 0 : Math.round((completed / own.length) * 100),
      tokens: own.reduce(
        (sum, task) => sum + (task.promptTokens ?? 0) + (task.completionTokens ?? 0),
        0,
      ),
      cost: own.reduce((sum, task) => sum + (task.estimatedCost ?? 0), 0),
    };
  });
  // Array.prototype.sort is stable: ties keep the providers' order.
  return rows.sort((a, b) => b.success - a.success || b.tasks - a.tasks);
}

/** This novel's estimated spend in the local calendar month of `now`. */
export function monthSpend(tasks: readonly GenerationTask[], novelId: string, now: Date): number {
  const month = localDateKey(now).slice(0, 7);
  return tasks
    .filter((task) => task.novelId === novelId && localDateOf(task.createdAt).startsWith(month))
    .reduce((sum, task) => sum + (task.estimatedCost ?? 0), 0);
}

/** A length or count with digit groups ("12,345"). */
export function groupDigits(value: number): string {
  return value.toLocaleString("en-US");
}

/** A typed number stored as max(0, it); null when the text is no number. */
export function nonNegativeNumber(text: string): number | null {
  const value = Number(text);
  return text.trim() === "" || !Number.isFinite(value) ? null : Math.max(0, value);
}
