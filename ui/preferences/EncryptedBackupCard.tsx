// The encrypted backup card: a passphrase held only in this card's input
// while it is shown, an export that is checked to open before it is saved,
// and a restore that keeps a protection backup of the current workspace.
import { useRef, useState } from "react";
import { FileLock2, LockKeyhole } from "lucide-react";
import { isDesktopShell } from "../../frame/desktop";
import { errorText } from "../../store/errorText";
import type { Workspace } from "../../store/workspace/types";
import { downloadBlob } from "../textHelpers";
import {
  buildVerifiedEncryptedBackup,
  decryptWorkspaceBytes,
  EncryptedBackupSizeError,
  encryptedBackupExtension,
  encryptedBackupTexts,
  passphraseAccepted,
  readEncryptedBackupFile,
  type EncryptedBackupBytes,
  type EncryptedBackupLimits,
} from "../../backup/encryptedBackup";
import {
  recoveryTexts,
  replaceAfterProtection,
  restoreMayReplace,
  writeProtectionBackup,
  type RecoveryScreen,
} from "../../backup/recovery";
import { BackupPictureTooLargeError } from "../../backup/restoredBackup";
import { restoreRunningText, runRestoreAlone } from "../../backup/restoreTurn";
import { useCardAnswer } from "../common/useCardAnswer";

const backupSucceeded = (text: string) =>
  text === encryptedBackupTexts.exported || text === encryptedBackupTexts.restored;

/** Saves a file; the web view's download by default. */
export type SaveFile = (fileName: string, content: Blob) => Promise<unknown>;

export interface EncryptedBackupCardProps {
  screen: RecoveryScreen;
  download?: SaveFile;
}

export async function exportEncryptedBackup(
  passphrase: string,
  screen: RecoveryScreen,
  download: SaveFile,
  limits?: EncryptedBackupLimits,
): Promise<void> {
  try {
    const file = await buildVerifiedEncryptedBackup(
      screen.current(),
      passphrase,
      new Date(),
      limits,
    );
    await download(file.fileName, file.content);
    screen.setStatus(encryptedBackupTexts.exported);
  } catch (error) {
    const reason = error instanceof EncryptedBackupSizeError ? error.message : errorText(error);
    screen.setStatus(encryptedBackupTexts.exportFailed + reason);
  }
}

/** What the author is told of a backup that did not open: its size, or one text for the rest. */
function openFailure(error: unknown): string {
  return error instanceof EncryptedBackupSizeError || error instanceof BackupPictureTooLargeError
    ? error.message
    : encryptedBackupTexts.failed;
}

/** Replaces the workspace with an encrypted backup; a short passphrase does nothing. */
export async function restoreEncryptedBackup(
  file: Blob,
  passphrase: string,
  screen: RecoveryScreen,
  limits?: EncryptedBackupLimits,
): Promise<void> {
  if (!passphraseAccepted(passphrase)) return;
  const ran = await runRestoreAlone(() => restoreEncrypted(file, passphrase, screen, limits));
  if (!ran) screen.setStatus(restoreRunningText);
}

async function restoreEncrypted(
  file: Blob,
  passphrase: string,
  screen: RecoveryScreen,
  limits?: EncryptedBackupLimits,
): Promise<void> {
  let bytes: EncryptedBackupBytes;
  try {
    // Read before asking: the question then comes after the file choice's
    // change event has ended.
    bytes = await readEncryptedBackupFile(file, limits);
  } catch (error) {
    screen.setStatus(openFailure(error));
    return;
  }
  if (!screen.confirm(encryptedBackupTexts.confirmRestore)) return;
  let restored: Workspace;
  try {
    restored = await decryptWorkspaceBytes(bytes, passphrase);
  } catch (error) {
    screen.setStatus(openFailure(error));
    return;
  }
  if (!restoreMayReplace(screen)) return;
  const replace = () => screen.replace(restored);
  if (isDesktopShell()) {
    try {
      await replaceAfterProtection(() => screen.current(), writeProtectionBackup, replace);
    } catch (error) {
      screen.setStatus(recoveryTexts.protectionFailed + errorText(error));
      return;
    }
  } else {
    replace();
  }
  screen.setStatus(encryptedBackupTexts.restored);
}

export function EncryptedBackupCard({ screen, download = downloadBlob }: EncryptedBackupCardProps) {
  const [passphrase, setPassphrase] = useState("");
  const [busy, setBusy] = useState(false);
  const [cardScreen, answer] = useCardAnswer(screen, backupSucceeded);
  const picker = useRef<HTMLInputElement>(null);
  const accepted = passphraseAccepted(passphrase);
  const run = (operation: Promise<void>) => {
    setBusy(true);
    void operation.finally(() => setBusy(false));
  };
  return (
    <section className="settings-section recovery-card encrypted-backup-card">
      <h3>{encryptedBackupTexts.card}</h3>
      <label className="form-field">
        <span>{encryptedBackupTexts.passphrase}</span>
        <input
          type="password"
          autoComplete="new-password"
          value={passphrase}
          onChange={(event) => setPassphrase(event.target.value)}
        />
      </label>
      <p className="recovery-note">{encryptedBackupTexts.description}</p>
      <div className="recovery-actions">
        <button
          type="button"
          className="secondary-button"
          disabled={!accepted || busy}
          onClick={() => run(exportEncryptedBackup(passphrase, cardScreen, download))}
        >
          <LockKeyhole size={15} />
          {encryptedBackupTexts.exportButton}
        </button>
        <label className={`secondary-button file-button${busy ? " disabled" : ""}`}>
          <FileLock2 size={15} />
          {encryptedBackupTexts.restoreButton}
          <input
            ref={picker}
            type="file"
            accept={encryptedBackupExtension}
            disabled={busy}
            onChange={(event) => {
              const file = event.target.files?.[0];
              // The same file may be chosen again after a wrong passphrase.
              if (picker.current) picker.current.value = "";
              if (file) run(restoreEncryptedBackup(file, passphrase, cardScreen));
            }}
          />
        </label>
      </div>
      {answer}
    </section>
  );
}
