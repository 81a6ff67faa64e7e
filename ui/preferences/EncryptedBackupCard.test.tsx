import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { setWorkspaceLoadStatus } from "../../store/persistence/loadStatus";
import { installFakeShell, removeFakeShell } from "../../store/persistence/testing/fakeShell";
import { chapter, novel, workspace } from "../../store/workspace/testing/fixtures";
import type { Workspace } from "../../store/workspace/types";
import {
  EncryptedBackupCard,
  exportEncryptedBackup,
  restoreEncryptedBackup,
} from "./EncryptedBackupCard";
import { encryptedFileBytesFor } from "../../backup/encryptedBackupFile";
import {
  decryptWorkspaceBackup,
  encryptWorkspaceBackup,
  encryptedBackupTexts,
} from "../../backup/encryptedBackup";
import type { RecoveryScreen } from "../../backup/recovery";

const current = workspace([novel("n1", { title: "当前作品", chapters: [chapter("c1", 1)] })]);
const stored = workspace([novel("n2", { title: "备份里的作品", chapters: [chapter("c2", 1)] })]);

function recoveryScreen(confirm = true, events: string[] = []) {
  const replaced: Workspace[] = [];
  const statuses: string[] = [];
  const page: RecoveryScreen = {
    current: () => current,
    replace: (next) => {
      events.push("replace");
      replaced.push(next);
    },
    setStatus: (text) => statuses.push(text),
    confirm: vi.fn(() => confirm),
  };
  return { page, replaced, statuses };
}

function typePassphrase(text: string) {
  fireEvent.change(screen.getByLabelText("备份密码"), { target: { value: text } });
}

/** The text of an encrypted backup of `workspace`, as it is saved. */
const encryptedText = async (workspace: Workspace, key: string) =>
  (await encryptWorkspaceBackup(workspace, key)).text();

function chooseFile(content: string) {
  const input = document.querySelector<HTMLInputElement>(
    ".encrypted-backup-card input[type=file]",
  )!;
  fireEvent.change(input, {
    target: { files: [new File([content], "墨甸加密备份-2026-01-01.inkmeadow")] },
  });
}

/** The answer shown in the card itself, and whether it reads as a failure. */
function cardAnswer() {
  const line = document.querySelector(".encrypted-backup-card .card-answer");
  return line && { text: line.textContent, failed: line.classList.contains("failed") };
}

// Each derivation runs 180,000 rounds: slow on a busy machine.
const slow = { timeout: 20_000 };

afterEach(() => {
  cleanup();
  removeFakeShell();
  setWorkspaceLoadStatus({ state: "pending", message: null });
});

describe("EncryptedBackupCard", () => {
  it("keeps export disabled and ignores a chosen file while the passphrase is under eight characters", async () => {
    const { page, statuses } = recoveryScreen();
    render(<EncryptedBackupCard screen={page} />);
    const exportButton = screen.getByRole("button", { name: "导出加密备份" });
    typePassphrase("1234567");
    expect(exportButton).toHaveProperty("disabled", true);
    chooseFile(await encryptedText(stored, "1234567"));
    await new Promise((done) => setTimeout(done, 50));
    expect(page.confirm).not.toHaveBeenCalled();
    expect(statuses).toEqual([]);
    typePassphrase("12345678");
    expect(exportButton).toHaveProperty("disabled", false);
  });

  it("exports a file that opens with the passphrase", async () => {
    const { page, statuses } = recoveryScreen();
    const download = vi.fn(async (_name: string, _content: Blob) => "");
    render(<EncryptedBackupCard screen={page} download={download} />);
    typePassphrase("雾港来信潮声旧信");
    fireEvent.click(screen.getByRole("button", { name: "导出加密备份" }));
    await waitFor(() => expect(statuses).toEqual([encryptedBackupTexts.exported]), slow);
    expect(cardAnswer()).toEqual({ text: encryptedBackupTexts.exported, failed: false });
    const [fileName, content] = download.mock.calls[0];
    expect(fileName).toMatch(/^墨甸加密备份-\d{4}-\d{2}-\d{2}\.inkmeadow$/);
    expect(content.type).toBe("application/octet-stream");
    const text = await content.text();
    expect(text).not.toContain("当前作品");
    expect(
      (await decryptWorkspaceBackup(new Blob([text]), "雾港来信潮声旧信")).novels[0].title,
    ).toBe("当前作品");
  });

  it("refuses a file with one changed byte and changes nothing", async () => {
    const calls = installFakeShell({ write_auto_backup: () => ({}) });
    const { page, statuses, replaced } = recoveryScreen();
    render(<EncryptedBackupCard screen={page} />);
    const file = JSON.parse(await encryptedText(stored, "12345678"));
    file.data[3] ^= 0x20;
    typePassphrase("12345678");
    chooseFile(JSON.stringify(file));
    await waitFor(() => expect(statuses).toEqual(["密码错误或备份完整性校验失败。"]), slow);
    // Said at the card, where the author chose the file, as a failure.
    expect(cardAnswer()).toEqual({ text: "密码错误或备份完整性校验失败。", failed: true });
    expect(replaced).toEqual([]);
    expect(calls).toEqual([]);
  });

  it("keeps the current workspace as a backup before it replaces it", async () => {
    const events: string[] = [];
    const calls = installFakeShell({
      write_auto_backup: () => {
        events.push("protect");
        return {};
      },
    });
    const { page, statuses, replaced } = recoveryScreen(true, events);
    render(<EncryptedBackupCard screen={page} />);
    typePassphrase("12345678");
    chooseFile(await encryptedText(stored, "12345678"));
    await waitFor(() => expect(statuses).toEqual(["加密备份认证通过并已恢复。"]), slow);
    expect(page.confirm).toHaveBeenCalledWith("恢复会替换当前工作区，继续吗？");
    expect(JSON.parse(String(calls[0].args.payload)).novels[0].title).toBe("当前作品");
    expect(calls[0].args.beforeRestore).toBe(true);
    expect(events).toEqual(["protect", "replace"]);
    expect(replaced[0].novels[0].title).toBe("备份里的作品");
  });

  it("replaces nothing when the protection backup cannot be written or the author declines", async () => {
    installFakeShell({
      write_auto_backup: () => {
        throw "创建临时备份失败：No space left on device";
      },
    });
    const failing = recoveryScreen();
    render(<EncryptedBackupCard screen={failing.page} />);
    typePassphrase("12345678");
    const file = await encryptedText(stored, "12345678");
    chooseFile(file);
    await waitFor(
      () =>
        expect(failing.statuses).toEqual([
          "恢复已取消：保护备份写入失败：创建临时备份失败：磁盘空间不足",
        ]),
      slow,
    );
    expect(failing.replaced).toEqual([]);
    cleanup();

    const declined = recoveryScreen(false);
    render(<EncryptedBackupCard screen={declined.page} />);
    typePassphrase("12345678");
    chooseFile(file);
    await waitFor(() => expect(declined.page.confirm).toHaveBeenCalled(), slow);
    expect(declined.statuses).toEqual([]);
    expect(declined.replaced).toEqual([]);
  });

  it("restores nothing while saving is refused, where the restored library would never be stored", async () => {
    const calls = installFakeShell({ write_auto_backup: () => ({}) });
    setWorkspaceLoadStatus({ state: "failed", message: "database is locked" });
    const { page, statuses, replaced } = recoveryScreen();
    render(<EncryptedBackupCard screen={page} />);
    typePassphrase("12345678");
    chooseFile(await encryptedText(stored, "12345678"));
    await waitFor(
      () =>
        expect(statuses).toEqual([
          "恢复失败：数据库中的工作区尚未成功读取，为保护已保存的数据，暂不保存。",
        ]),
      slow,
    );
    expect(replaced).toEqual([]);
    expect(calls).toEqual([]);
  });

  it("names a size beyond the bounds, at export and at restore, never as a wrong passphrase", async () => {
    const text = JSON.stringify(current);
    const bytes = new TextEncoder().encode(text).length;
    // Bounds that hold this workspace exactly, and one byte less.
    const fits = { plaintextBytes: bytes, fileBytes: encryptedFileBytesFor(bytes) };
    const tight = { plaintextBytes: bytes - 1, fileBytes: encryptedFileBytesFor(bytes - 1) };
    const saved: Blob[] = [];
    const save = async (_name: string, content: Blob) => void saved.push(content);

    const exported = recoveryScreen();
    await exportEncryptedBackup("12345678", exported.page, save, tight);
    expect(exported.statuses).toEqual([
      "加密备份导出失败：工作区超过 1 MB，无法写成可恢复的加密备份，未导出。",
    ]);
    expect(saved).toEqual([]);
    await exportEncryptedBackup("12345678", exported.page, save, fits);
    expect(exported.statuses.at(-1)).toBe(encryptedBackupTexts.exported);

    const restoring = recoveryScreen();
    await restoreEncryptedBackup(saved[0], "12345678", restoring.page, tight);
    expect(restoring.statuses).toEqual([
      "加密备份文件超过 1 MB（其中工作区最多 1 MB），无法读取。",
    ]);
    expect(restoring.page.confirm).not.toHaveBeenCalled();
    installFakeShell({ write_auto_backup: () => ({}) });
    await restoreEncryptedBackup(saved[0], "12345678", restoring.page, fits);
    expect(restoring.replaced.map((next) => next.novels[0].title)).toEqual(["当前作品"]);
  }, 60_000);
});
