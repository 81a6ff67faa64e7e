// The first column of the settings page: the theme, the automatic backup
// settings, the backup commands and the two lists of backup files.
import { Archive, Database, FileArchive, FolderInput } from "lucide-react";
import { isProtectionBackup, type BackupFileEntry } from "../../backup/recovery";
import { themePreferences } from "../../store/workspace/defaults";
import type { Preferences } from "../../store/workspace/types";
import { NumberField } from "../NumberField";
import { backupMinutesFrom, maxBackupsFrom } from "../../store/workspace/preferenceValues";
import { BackupFileList } from "./BackupFileList";
import { kilobytes, megabytes } from "./preferenceFields";
import { appSettingsTexts as texts } from "./texts";

export interface BackupColumnProps {
  preferences: Preferences;
  setPreference: (patch: Partial<Preferences>) => void;
  autoBackups: BackupFileEntry[];
  snapshots: BackupFileEntry[];
  busy: boolean;
  onJsonSnapshot: () => void;
  onSqliteSnapshot: () => void;
  onExportPackage: () => void;
  onRestorePackage: (file: File) => void;
  onRestoreAutoBackup: (filename: string) => void;
  onRestoreSnapshot: (filename: string) => void;
}

const autoBackupDetails = (entry: BackupFileEntry) =>
  isProtectionBackup(entry)
    ? `${kilobytes(entry.size)} · ${texts.protectionBackup}`
    : kilobytes(entry.size);

const snapshotDetails = (entry: BackupFileEntry) => `${megabytes(entry.size)} · ${entry.filename}`;

export function BackupColumn(props: BackupColumnProps) {
  const { preferences, setPreference, busy } = props;
  return (
    <section className="settings-section app-settings-column">
      <h2>{texts.backupColumn}</h2>
      <div className="form-field">
        <span id="theme-choice-label">{texts.theme}</span>
        <div className="theme-choice" role="radiogroup" aria-labelledby="theme-choice-label">
          {themePreferences.map((theme) => (
            <button
              key={theme}
              type="button"
              role="radio"
              aria-checked={preferences.theme === theme}
              className={preferences.theme === theme ? "selected" : ""}
              onClick={() => setPreference({ theme })}
            >
              {texts.themes[theme]}
            </button>
          ))}
        </div>
      </div>
      <div className="backup-fields">
        <NumberField
          label={texts.backupMinutes}
          value={preferences.autoBackupMinutes}
          onChange={(text) => setPreference({ autoBackupMinutes: backupMinutesFrom(Number(text)) })}
        />
        <NumberField
          label={texts.maxBackups}
          value={preferences.maxAutoBackups}
          whenDone
          onChange={(text) => setPreference({ maxAutoBackups: maxBackupsFrom(Number(text)) })}
        />
      </div>
      <div className="backup-commands">
        <button
          type="button"
          className="secondary-button"
          disabled={busy}
          onClick={props.onJsonSnapshot}
        >
          <Archive size={15} />
          {texts.jsonSnapshot}
        </button>
        <button
          type="button"
          className="secondary-button"
          disabled={busy}
          onClick={props.onSqliteSnapshot}
        >
          <Database size={15} />
          {texts.sqliteSnapshot}
        </button>
        <button
          type="button"
          className="secondary-button"
          disabled={busy}
          onClick={props.onExportPackage}
        >
          <FileArchive size={15} />
          {texts.exportPackage}
        </button>
        <label className={`secondary-button file-button${busy ? " disabled" : ""}`}>
          <FolderInput size={15} />
          {texts.restorePackage}
          <input
            type="file"
            accept=".zip,application/zip"
            disabled={busy}
            onChange={(event) => {
              const file = event.target.files?.[0];
              event.target.value = "";
              if (file) props.onRestorePackage(file);
            }}
          />
        </label>
      </div>
      <h3>{texts.autoBackups}</h3>
      {props.autoBackups.length === 0 ? (
        <p className="settings-empty">{texts.noAutoBackups}</p>
      ) : (
        <BackupFileList
          className="auto-backup-list"
          entries={props.autoBackups}
          details={autoBackupDetails}
          busy={busy}
          onRestore={props.onRestoreAutoBackup}
        />
      )}
      <h3>{texts.snapshots}</h3>
      {props.snapshots.length === 0 ? (
        <p className="settings-empty">{texts.noSnapshots}</p>
      ) : (
        <BackupFileList
          className="snapshot-list"
          entries={props.snapshots}
          details={snapshotDetails}
          busy={busy}
          onRestore={props.onRestoreSnapshot}
        />
      )}
    </section>
  );
}
