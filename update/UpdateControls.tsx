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
 * status line through `onMessage`; the update status lives here, in memory.
 */
export function UpdateControls({ onMessage }: { onMessage: (message: string) => void }) {
  const [status, setStatus] = useState<UpdateStatus | null>(null);
  const current = useRef(status);
  current.current = status;
  const page: UpdateScreenState = {
    status: () => current.current,
    setStatus: (next) => {
      current.current = next;
      setStatus(next);
    },
    setMessage: onMessage,
    confirm: (question) => window.confirm(question),
  };
  return (
    <div className="update-controls">
      <button type="button" className="secondary-button" onClick={() => void checkForUpdates(page)}>
        <RefreshCw size={14} /> {updateTexts.check}
      </button>
      {status?.available ? (
        <button type="button" className="primary-button" onClick={() => void installUpdate(page)}>
          <Download size={14} /> {updateTexts.install(status.latestVersion)}
        </button>
      ) : null}
    </div>
  );
}
