import { afterEach, describe, expect, it } from "vitest";
import {
  assertAiCallAllowed,
  currentAiCallBlockMessage,
  pendingPreviewBlockMessage,
  registerAiCallBlocker,
} from "./aiGate";

const removers: Array<() => void> = [];
const register = (blocker: () => string | null | undefined) => {
  const remove = registerAiCallBlocker(blocker);
  removers.push(remove);
  return remove;
};
afterEach(() => removers.splice(0).forEach((remove) => remove()));

describe("AI call gate", () => {
  it("is open while no blocker is registered or the blocker answers nothing", () => {
    expect(currentAiCallBlockMessage()).toBeNull();
    expect(() => assertAiCallAllowed()).not.toThrow();
    register(() => undefined);
    expect(currentAiCallBlockMessage()).toBeNull();
    register(() => "");
    expect(() => assertAiCallAllowed()).not.toThrow();
  });

  it("refuses with the blocker's message", () => {
    register(() => pendingPreviewBlockMessage);
    expect(currentAiCallBlockMessage()).toBe("请先确认或放弃当前 AI 预览，再发起其他 AI 生成。");
    expect(() => assertAiCallAllowed()).toThrow(new Error(pendingPreviewBlockMessage));
  });

  it("a stale remover leaves the newer blocker in place; the current remover empties the slot", () => {
    const removeOld = register(() => "旧");
    const removeNew = register(() => "新");
    removeOld();
    expect(currentAiCallBlockMessage()).toBe("新");
    removeNew();
    expect(currentAiCallBlockMessage()).toBeNull();
  });
});
