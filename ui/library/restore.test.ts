import { describe, expect, it, vi } from "vitest";
import { createInitialWorkspace } from "../../store/workspace";
import { restoreWithProtection, type RestoreRequest } from "./restore";

function request(changes: Partial<RestoreRequest> = {}) {
  const current = createInitialWorkspace();
  const next = { ...createInitialWorkspace(), novels: [] };
  const order: string[] = [];
  const base: RestoreRequest = {
    current: () => current,
    next,
    fileName: "墨甸工作区备份-2026-01-01.json",
    confirm: vi.fn(() => {
      order.push("confirm");
      return true;
    }),
    alert: vi.fn(),
    writeProtection: vi.fn(async () => {
      order.push("backup");
    }),
    apply: vi.fn(() => {
      order.push("apply");
    }),
    ...changes,
  };
  return { base, order, current, next };
}

describe("restoring a backup from the library", () => {
  it("asks, writes the current document as a protection backup, then replaces", async () => {
    const { base, order, current, next } = request();
    expect(await restoreWithProtection(base)).toBe(true);
    expect(order).toEqual(["confirm", "backup", "apply"]);
    expect(base.writeProtection).toHaveBeenCalledWith(current);
    expect(base.apply).toHaveBeenCalledWith(next);
    expect(vi.mocked(base.confirm).mock.calls[0][0]).toContain("墨甸工作区备份-2026-01-01.json");
  });

  it("changes nothing when the author declines", async () => {
    const { base } = request({ confirm: () => false });
    expect(await restoreWithProtection(base)).toBe(false);
    expect(base.writeProtection).not.toHaveBeenCalled();
    expect(base.apply).not.toHaveBeenCalled();
  });

  it("keeps the current workspace when the protection backup fails", async () => {
    const { base } = request({
      writeProtection: async () => Promise.reject(new Error("备份目录不可写")),
    });
    expect(await restoreWithProtection(base)).toBe(false);
    expect(base.apply).not.toHaveBeenCalled();
    expect(base.alert).toHaveBeenCalledWith("恢复已取消：保护备份写入失败：备份目录不可写");
  });
});
