// The application settings page (section "preferences"): appearance, the
// automatic backup settings, backups and snapshots with their restores, the
// database self-check, updates, the error centre and the diagnostic log. The
// sync folder and the encrypted backups are the studio console's.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import {
  createAutoBackupNow,
  createDatabaseSnapshot,
  exportWorkspacePackage,
  refreshSettingsLists,
  restoreAutoBackup,
  restoreSnapshotWithChecks,
  restoreWorkspacePackage,
  type RecoveryScreen,
  type SettingsLists,
} from "../../backup/recovery";
import { onAutoBackupWritten } from "../../store/persistence/autoBackup";
import {
  checkDatabaseIntegrity,
  integrityNeedsRepair,
  integrityNotCheckedText,
} from "../../store/integrity";
import type { Preferences, Workspace } from "../../store/workspace/types";
import { PageFrame } from "../PageFrame";
import { abandonReload, holdRootForReplacement } from "../root/session";
import { BackupColumn } from "./BackupColumn";
import { DiagnosticsColumn } from "./DiagnosticsColumn";
import { errorCentreEntries } from "./preferenceFields";
import { appSettingsTexts as texts } from "./texts";
import "./appSettings.css";

export interface AppSettingsPageProps {
  workspace: Workspace;
  updateData: (update: (workspace: Workspace) => Workspace) => void;
  /** The latest workspace, for operations that run across renders. */
  current: () => Workspace;
  /** Replaces the whole workspace (a restore). */
  replaceWorkspace: (next: Workspace) => void;
}

const emptyLists: SettingsLists = { autoBackups: [], snapshots: [], log: "" };

/** The application root's document, held while a snapshot replaces the database. */
const runningRoot = { hold: holdRootForReplacement, release: abandonReload };

export function AppSettingsPage({
  workspace,
  updateData,
  current,
  replaceWorkspace,
}: AppSettingsPageProps) {
  const [lists, setLists] = useState<SettingsLists>(emptyLists);
  const [message, setMessage] = useState("");
  const [health, setHealth] = useState<string>(integrityNotCheckedText);
  const [busy, setBusy] = useState(false);

  // A listing or a self-check begun before another may answer after it: it
  // tells of the folders or the database as they were, so only the newest
  // one of each shows.
  const listings = useRef(0);
  const checks = useRef(0);
  const refresh = useCallback(async () => {
    const mine = ++listings.current;
    const next = await refreshSettingsLists();
    // A list that could not be read stays as it was.
    if (next && mine === listings.current) {
      setLists((old) => ({
        autoBackups: next.autoBackups ?? old.autoBackups,
        snapshots: next.snapshots ?? old.snapshots,
        log: next.log ?? old.log,
      }));
    }
  }, []);
  const recheck = useCallback(() => {
    const mine = ++checks.current;
    const newest = () => mine === checks.current;
    return checkDatabaseIntegrity({
      setHealthText: (text) => {
        if (newest()) setHealth(text);
      },
      setStatusLine: (text) => {
        if (newest()) setMessage(text);
      },
    });
  }, []);
  // The self-check that runs as the page opens writes the status line; an
  // update's message waiting to be shown comes after it.
  const [selfChecked, setSelfChecked] = useState(false);
  useEffect(() => {
    void refresh();
    void recheck().finally(() => setSelfChecked(true));
  }, [refresh, recheck]);
  // The lists follow the folders: an automatic backup the save writes while
  // the page is open shows at once, as does every file an operation here
  // writes or finds gone.
  useEffect(() => onAutoBackupWritten(() => void refresh()), [refresh]);

  const screen: RecoveryScreen = useMemo(
    () => ({
      current,
      replace: replaceWorkspace,
      setStatus: setMessage,
      confirm: (question) => window.confirm(question),
    }),
    [current, replaceWorkspace],
  );
  const setPreference = (patch: Partial<Preferences>) =>
    updateData((old) => ({ ...old, preferences: { ...old.preferences, ...patch } }));
  // One operation at a time: a second restore must not start while one runs.
  // Whatever it did (or found missing), the lists are read again after it.
  // The restores keep their identity across renders: the lists they go to
  // render again only when their files or the busy state change.
  const run = useCallback(
    (operation: () => Promise<unknown>) => {
      setBusy(true);
      void operation()
        .finally(refresh)
        .finally(() => setBusy(false));
    },
    [refresh],
  );
  const withScreen = (operation: (screen: RecoveryScreen) => Promise<unknown>) => () =>
    run(() => operation(screen));
  const restoreSnapshot = useCallback(
    (filename: string) => run(() => restoreSnapshotWithChecks(filename, screen, runningRoot)),
    [run, screen],
  );
  const restoreBackup = useCallback(
    (filename: string) => run(() => restoreAutoBackup(filename, screen)),
    [run, screen],
  );

  return (
    <PageFrame
      eyebrow={texts.eyebrow}
      title={texts.title}
      action={
        <p className="app-settings-message" role="status">
          {message || texts.idleAction}
        </p>
      }
    >
      <div className="app-settings-grid">
        <BackupColumn
          preferences={workspace.preferences}
          setPreference={setPreference}
          autoBackups={lists.autoBackups}
          snapshots={lists.snapshots}
          busy={busy}
          onJsonSnapshot={withScreen(createAutoBackupNow)}
          onSqliteSnapshot={withScreen(createDatabaseSnapshot)}
          onExportPackage={withScreen(exportWorkspacePackage)}
          onRestorePackage={(file) => run(() => restoreWorkspacePackage(file, screen))}
          onRestoreAutoBackup={restoreBackup}
          onRestoreSnapshot={restoreSnapshot}
        />
        <DiagnosticsColumn
          health={health}
          offerNewestSnapshot={integrityNeedsRepair(health) && lists.snapshots.length > 0}
          busy={busy}
          onRecheck={() => void recheck()}
          onRestoreNewest={() => restoreSnapshot(lists.snapshots[0].filename)}
          errors={errorCentreEntries(workspace)}
          log={lists.log}
          onRefreshLog={() => void refresh()}
          setStatus={setMessage}
          updateMessagesShown={selfChecked}
        />
      </div>
    </PageFrame>
  );
}
