import { Download, RefreshCw } from "lucide-react";
import { useRef, useState } from "react";
import {
  checkForUpdates,
  installUpdate,
  type UpdateScreenState,
  type UpdateStatus,
} from "./updateScreens";
import { updateTexts } from "./updateTexts";

/**
 * The update buttons of the application settings page: "检查更新", and while
 * the last check offers an update, "开始升级到 …". Outcomes go to the page's
 * status line through `setStatus`; the update status lives here, in memory.
 * Both buttons rest while a check or an install runs, so one click starts one
 * command.
 */
export function UpdateControls({
  setStatus: setMessage,
  storeAll,
}: {
  setStatus: (text: string) => void;
  /** Stores the author's last change; rejects when it could not be stored. */
  storeAll: () => Promise<void>;
}) {
  const [status, setUpdateStatus] = useState<UpdateStatus | null>(null);
  const [busy, setBusy] = useState(false);
  const current = useRef(status);
  const running = useRef(false);
  current.current = status;
  const page: UpdateScreenState = {
    status: () => current.current,
    setStatus: (next) => {
      current.current = next;
      setUpdateStatus(next);
    },
    setMessage,
    confirm: (question) => window.confirm(question),
    storeAll,
  };
  const run = async (operation: (page: UpdateScreenState) => Promise<void>) => {
    if (running.current) return;
    running.current = true;
    setBusy(true);
    try {
      await operation(page);
    } finally {
      running.current = false;
      setBusy(false);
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
          <Download size={14} /> {updateTexts.install(status.latestVersion)}
        </button>
      ) : null}
    </div>
  );
}
