// The settings page's self-check on a stored document damaged inside its rows
// (a flipped bit, a tool writing to the file): SQLite's own check finds the
// file sound, but the document cannot be read, so the author is told it needs
// repair, through the program's own SQL bridge on a real file.

import { afterAll, beforeAll, expect, it } from "vitest";
import { checkDatabaseIntegrity, integrityNeedsRepair } from "./integrity";
import { loadWorkspace } from "./persistence/workspacePersistence";
import { installBridgeShell } from "./persistence/testing/bridgeShell";
import { removeFakeShell } from "./persistence/testing/fakeShell";
import { RealSqlBridge } from "./testing/realSqlBridge";
import { workspace } from "./workspace/testing/fixtures";

let bridge: RealSqlBridge;
beforeAll(async () => {
  bridge = new RealSqlBridge();
  installBridgeShell(bridge, bridge.appCommands(["write_diagnostic_log"]));
  await bridge.execute("INSERT INTO workspace_pieces (id, text) VALUES (1, '{\"novels\":[]}')");
});
afterAll(async () => {
  removeFakeShell();
  await bridge.stop();
});

async function check(): Promise<string> {
  const view = { health: "尚未检查" };
  await checkDatabaseIntegrity({
    setHealthText: (text) => (view.health = text),
    setStatusLine: () => undefined,
  });
  return view.health;
}

async function storeParts(parts: string): Promise<void> {
  await bridge.execute(
    "INSERT OR REPLACE INTO workspace_state (id, payload, updated_at, parts, generation) VALUES (1, '', '2026-01-01T00:00:00Z', $1, 1)",
    [parts],
  );
}

it.each([
  ["a list cut short", "[1, ", "需要修复：工作区数据的片段清单无法读取"],
  ["a JSON text instead of a list", '"[1]"', "需要修复：工作区数据的片段清单无法读取"],
  ["a list holding an object", '[{"id":1}]', "需要修复：工作区数据的片段清单无法读取"],
  ["a list holding a negative number", "[-1]", "需要修复：工作区数据的片段清单无法读取"],
  ["a list naming a piece not stored", "[1, 2]", "需要修复：工作区数据缺少 1 个片段"],
  ["a sound list", '[1, "\\n"]', "数据库完整，核心表正常"],
])("calls a document whose parts are %s what it is", async (_case, parts, health) => {
  await storeParts(parts);
  expect(await check()).toBe(health);
});

it("calls a document the load could not read damaged, until a load reads it", async () => {
  await storeParts("[1]");
  // A flipped bit in the stored piece: "{" became "z".
  await bridge.execute("UPDATE workspace_pieces SET text = 'z\"novels\":[]}' WHERE id = 1");
  await expect(loadWorkspace(workspace([]))).rejects.toMatch(/^数据库中的工作区数据无法读取/);
  const health = await check();
  expect(health).toBe("需要修复：工作区数据无法读取，启动时未能载入");
  expect(integrityNeedsRepair(health)).toBe(true);

  // The restored library loads as the page starts again.
  await bridge.execute("UPDATE workspace_pieces SET text = '{\"novels\":[]}' WHERE id = 1");
  await loadWorkspace(workspace([]));
  expect(await check()).toBe("数据库完整，核心表正常");
});

it("calls a document in pieces without its table of pieces damaged", async () => {
  await storeParts("[1]");
  await bridge.execute("DROP TABLE workspace_pieces");
  const health = await check();
  expect(health).toBe("需要修复：缺少数据表 workspace_pieces");
  expect(integrityNeedsRepair(health)).toBe(true);
});
