// The update controls of the settings page. Online and local updates are not
// built yet: until they are, this says so instead of offering a check.
import { RefreshCw } from "lucide-react";

export const updateControlTexts = {
  check: " 检查更新",
  notBuilt: "在线更新与本地更新尚未实现：当前版本可继续正常使用，更新功能将在后续版本提供。",
} as const;

export interface UpdateControlsProps {
  /** Writes into the page's status line. */
  setStatus: (text: string) => void;
}

export function UpdateControls({ setStatus }: UpdateControlsProps) {
  return (
    <div className="update-controls">
      <button
        type="button"
        className="secondary-button"
        onClick={() => setStatus(updateControlTexts.notBuilt)}
      >
        <RefreshCw size={14} />
        {updateControlTexts.check}
      </button>
      <p className="settings-note">{updateControlTexts.notBuilt}</p>
    </div>
  );
}
