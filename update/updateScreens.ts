import { isDesktopShell } from "../frame/desktop";
import { invoke } from "../frame/ipc";
import { errorText, rawErrorText } from "../store/errorText";
import { updateTexts } from "./updateTexts";

/** The answer of `check_online_update`. */
export interface OnlineUpdateStatus {
  source: "online" | "unconfigured";
  configured: boolean;
  currentVersion: string;
  latestVersion: string;
  available: boolean;
  sha256: string | null;
  size: number | null;
  notes: string | null;
}

/** The answer of `check_local_update`. */
export interface LocalUpdateStatus {
  currentVersion: string;
  latestVersion: string;
  available: boolean;
  installerPath: string;
  sha256: string | null;
}

/** What the settings page remembers of its last update check. */
export type UpdateStatus =
  OnlineUpdateStatus | (LocalUpdateStatus & { source: "local"; configured: false });

/** The page state the update operations read and write. */
export interface UpdateScreenState {
  status: () => UpdateStatus | null;
  setStatus: (status: UpdateStatus) => void;
  setMessage: (message: string) => void;
  confirm: (question: string) => boolean;
  /**
   * Stores the author's last change at once; rejects when it could not be
   * stored. The protection snapshot the install takes first must hold it.
   */
  storeAll: () => Promise<void>;
}

/**
 * Asks the update server for a newer signed release and, when no online update
 * is configured, the local update folder.
 */
export async function checkForUpdates(page: UpdateScreenState): Promise<void> {
  if (!isDesktopShell()) return;
  page.setMessage(updateTexts.checking);
  let online: OnlineUpdateStatus;
  try {
    online = await invoke<OnlineUpdateStatus>("check_online_update");
  } catch (error) {
    page.setMessage(updateTexts.checkFailed(errorText(error)));
    return;
  }
  if (online.configured) {
    page.setStatus(online);
    page.setMessage(
      online.available
        ? updateTexts.signedRelease(online.latestVersion)
        : updateTexts.upToDate(online.currentVersion),
    );
    return;
  }
  try {
    const local = await invoke<LocalUpdateStatus>("check_local_update");
    page.setStatus({ ...local, source: "local", configured: false });
    page.setMessage(
      local.available
        ? updateTexts.localRelease(local.latestVersion)
        : updateTexts.upToDate(local.currentVersion),
    );
  } catch (error) {
    page.setStatus(online);
    // Without a local manifest there is simply no update to offer; one that
    // was placed and fails its checks (a wrong SHA-256, a missing installer)
    // is a failure the author must hear of.
    const text = rawErrorText(error);
    page.setMessage(
      text.startsWith(updateTexts.noLocalManifest)
        ? updateTexts.unconfigured
        : updateTexts.checkFailed(errorText(error)),
    );
  }
}

/**
 * Installs the update the last check offered, once the author confirms.
 * Answers true when the install command answered without an error: the
 * installer has started and the program is ending.
 */
export async function installUpdate(page: UpdateScreenState): Promise<boolean> {
  const status = page.status();
  if (!status?.available) return false;
  const online = status.source === "online";
  const question = online
    ? updateTexts.confirmOnline(status.latestVersion)
    : updateTexts.confirmLocal(status.latestVersion);
  if (!page.confirm(question)) return false;
  try {
    // Stored before the protection snapshot is taken: a change not stored yet
    // would be missing from it.
    await page.storeAll();
    if (online) {
      page.setMessage(updateTexts.downloading);
      await invoke("install_online_update", { expectedVersion: status.latestVersion });
      return true;
    }
    if ("installerPath" in status && status.installerPath) {
      await invoke("open_local_update_installer", { installerPath: status.installerPath });
      return true;
    }
    return false;
  } catch (error) {
    page.setMessage(updateTexts.installFailed(errorText(error)));
    return false;
  }
}
