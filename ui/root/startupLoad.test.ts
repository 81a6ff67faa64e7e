import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Workspace } from "../../store/workspace/types";

const load = vi.hoisted(() => vi.fn<(initial: Workspace) => Promise<Workspace>>());
vi.mock("../../store/workspace/initialWorkspace", () => ({
  createInitialWorkspace: () => ({ novels: [] }) as unknown as Workspace,
}));
vi.mock("../../store/persistence/workspacePersistence", () => ({ loadWorkspace: load }));

const { beginStartupLoad, firstRenderWaitMs, startLoadBeforeFirstRender } =
  await import("./startupLoad");
const { loadAtStart, loadedAtStart, resetSessionForTests } = await import("./session");

const stored = { novels: [{ id: "n1" }] } as unknown as Workspace;

beforeEach(() => {
  vi.useFakeTimers();
  resetSessionForTests();
  load.mockReset();
});
afterEach(() => vi.useRealTimers());

describe("the start-up load before the first render", () => {
  it("waits for a quick load, whose document the first render then takes", async () => {
    load.mockResolvedValue(stored);
    await startLoadBeforeFirstRender();
    expect(loadedAtStart()).toBe(stored);
    // The root's and the shell's later calls share it.
    await expect(loadAtStart(() => Promise.reject(new Error("second load")))).resolves.toBe(stored);
    expect(load).toHaveBeenCalledOnce();
  });

  it("waits for the load the entry script began instead of reading the library again", async () => {
    let arrive: (workspace: Workspace) => void = () => {};
    load.mockReturnValue(new Promise((resolve) => (arrive = resolve)));
    void beginStartupLoad();
    let waited = false;
    void startLoadBeforeFirstRender().then(() => (waited = true));
    arrive(stored);
    await vi.advanceTimersByTimeAsync(0);
    expect(waited).toBe(true);
    expect(loadedAtStart()).toBe(stored);
    expect(load).toHaveBeenCalledOnce();
  });

  it("renders without it after the wait, and takes it once it arrives", async () => {
    let arrive: (workspace: Workspace) => void = () => {};
    load.mockReturnValue(new Promise((resolve) => (arrive = resolve)));
    let waited = false;
    void startLoadBeforeFirstRender().then(() => (waited = true));
    await vi.advanceTimersByTimeAsync(firstRenderWaitMs - 1);
    expect(waited).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(waited).toBe(true);
    expect(loadedAtStart()).toBeNull();
    arrive(stored);
    await vi.advanceTimersByTimeAsync(0);
    expect(loadedAtStart()).toBe(stored);
  });

  it("ends the wait on a failed load, leaving the failure to the root", async () => {
    load.mockRejectedValue(new Error("database is locked"));
    await startLoadBeforeFirstRender();
    expect(loadedAtStart()).toBeNull();
    await expect(loadAtStart(() => Promise.resolve(stored))).rejects.toThrow("database is locked");
  });
});
