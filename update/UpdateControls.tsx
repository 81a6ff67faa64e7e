import { Download, RefreshCw } from "lucide-react";
import { useEffect, useSyncExternalStore } from "react";
import { checkForUpdates, installUpdate, type UpdateScreenState } from "./updateScreens";
import {
  attachStatusLine,
  publishUpdates,
  showUpdateMessage,
  subscribeUpdates,
  updateSnapshot,
} from "./updateSession";
import { updateTexts } from "./updateTexts";

/**
 * The update buttons of the application settings page: "检查更新", and while
 * the last check offers an update, "开始升级到 …". Outcomes go to the page's
 * status line through `setStatus`; the update status lives in memory, also
 * while the page is closed (updateSession.ts). Both buttons rest while a check
 * or an install runs, so one click starts one command, and once an installer
 * has started.
 */
export function UpdateControls({
  setStatus: setMessage,
  messagesShown,
  storeAll,
}: {
  setStatus: (text: string) => void;
  /**
   * Whether the status line takes the update's messages yet; until then they
   * wait (the page's own message as it opens would otherwise replace them).
   */
  messagesShown: boolean;
  /** Stores the author's last change; rejects when it could not be stored. */
  storeAll: () => Promise<void>;
}) {
  const { status, busy } = useSyncExternalStore(subscribeUpdates, updateSnapshot);
  useEffect(
    () => (messagesShown ? attachStatusLine(setMessage) : undefined),
    [messagesShown, setMessage],
  );
  const page: UpdateScreenState = {
    status: () => updateSnapshot().status,
    setStatus: (next) => publishUpdates({ status: next }),
    setMessage: showUpdateMessage,
    confirm: (question) => window.confirm(question),
    storeAll,
  };
  const run = async (operation: (page: UpdateScreenState) => Promise<boolean | void>) => {
    if (updateSnapshot().busy) return;
    publishUpdates({ busy: true });
    let ending = false;
    try {
      ending = (await operation(page)) === true;
    } finally {
      // Once an installer has started the program is ending: nothing more may start.
      if (!ending) publishUpdates({ busy: false });
    }
  };
  return (
    <div className="update-controls">
      <button
        type="button"
        className="secondary-button"
        disabled={busy}
        onClick={() => void run(checkForUpdates)}
      >
        <RefreshCw size={14} /> {updateTexts.check}
      </button>
      {status?.available ? (
        <button
          type="button"
          className="primary-button"
          disabled={busy}
          onClick={() => void run(installUpdate)}
        >
          <Download size={14} />
          <span className="update-install-label">{updateTexts.install(status.latestVersion)}</span>
        </button>
      ) : null}
    </div>
  );
}
