// The settings page's self-check on a damaged database file, through the
// program's own SQL bridge: the author reads that the file is damaged, the
// diagnostic log keeps what SQLite found.

import { mkdtempSync, openSync, rmSync, writeSync, closeSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterEach, expect, it } from "vitest";
import { causePhrases } from "./errorCauses";
import { checkDatabaseIntegrity, integrityNeedsRepair } from "./integrity";
import { installBridgeShell } from "./persistence/testing/bridgeShell";
import { removeFakeShell } from "./persistence/testing/fakeShell";
import { RealSqlBridge } from "./testing/realSqlBridge";

const folders: string[] = [];
afterEach(() => {
  removeFakeShell();
  for (const folder of folders.splice(0)) rmSync(folder, { recursive: true, force: true });
});

it("names a damaged file in plain words and logs SQLite's finding", async () => {
  const folder = mkdtempSync(join(tmpdir(), "inkmeadow-damaged-"));
  folders.push(folder);
  // A migrated database with rows in `novels`, then its table's first page overwritten.
  const first = new RealSqlBridge(folder);
  for (let row = 0; row < 40; row += 1) {
    await first.execute(
      "INSERT INTO novels (id, title, created_at, updated_at) VALUES ($1, $2, '', '')",
      [`n${row}`, "长篇".repeat(60)],
    );
  }
  const [{ rootpage, size }] = await first.select<{ rootpage: number; size: number }>(
    "SELECT rootpage, (SELECT page_size FROM pragma_page_size) AS size FROM sqlite_master WHERE name = 'novels'",
  );
  await first.stop();
  const file = openSync(join(folder, "inkmeadow.db"), "r+");
  writeSync(file, Buffer.alloc(64, 0xa5), 0, 64, (rootpage - 1) * size);
  closeSync(file);

  const bridge = new RealSqlBridge(folder);
  try {
    installBridgeShell(bridge, bridge.appCommands(["write_diagnostic_log", "read_diagnostic_log"]));
    const view = { health: "", status: "" };
    await checkDatabaseIntegrity({
      setHealthText: (text) => (view.health = text),
      setStatusLine: (text) => (view.status = text),
    });
    expect(view.health).toBe(`需要修复：${causePhrases.databaseDamaged}`);
    expect(integrityNeedsRepair(view.health)).toBe(true);
    let log = "";
    for (let attempt = 0; attempt < 100 && !log.includes("integrity check found"); attempt += 1) {
      log = await bridge.callApp<string>("read_diagnostic_log");
      await new Promise((done) => setTimeout(done, 20));
    }
    // SQLite lists what it found, then fails at the page it cannot read.
    expect(log).toContain(
      "[ERROR] The database integrity check found: error returned from database: (code: 11) database disk image is malformed",
    );
  } finally {
    await bridge.stop();
  }
});
