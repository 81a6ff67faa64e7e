// The sync-folder card: the folder (the workspace preference `syncDirectory`),
// a push of the whole workspace into it and a pull back from it.
import { useState } from "react";
import { CloudDownload, CloudUpload } from "lucide-react";
import { FormField } from "../FormField";
import {
  pullSyncSnapshot,
  pushSyncSnapshot,
  recoveryTexts,
  type RecoveryScreen,
} from "../../backup/recovery";
import { useCardAnswer } from "../common/useCardAnswer";

const syncSucceeded = (text: string) =>
  text.startsWith(recoveryTexts.syncPushed) || text === recoveryTexts.syncPulled;

export const syncFolderTexts = {
  card: "云盘 / 多设备同步文件夹",
  folder: "同步目录",
  note: "推送会在该文件夹写入 inkmeadow-sync-latest.json，并把上一次推送保留为 inkmeadow-sync-previous.json；路径中不得含有符号链接。",
  push: "推送当前工作区",
  pull: "从同步目录恢复",
} as const;

export interface SyncFolderCardProps {
  syncDirectory: string;
  setSyncDirectory: (directory: string) => void;
  screen: RecoveryScreen;
}

export function SyncFolderCard({ syncDirectory, setSyncDirectory, screen }: SyncFolderCardProps) {
  const [busy, setBusy] = useState(false);
  const [cardScreen, answer] = useCardAnswer(screen, syncSucceeded);
  const run = (operation: (screen: RecoveryScreen) => Promise<void>) => {
    setBusy(true);
    void operation(cardScreen).finally(() => setBusy(false));
  };
  return (
    <section className="settings-section recovery-card sync-folder-card">
      <h3>{syncFolderTexts.card}</h3>
      <FormField label={syncFolderTexts.folder} value={syncDirectory} onChange={setSyncDirectory} />
      <p className="recovery-note">{syncFolderTexts.note}</p>
      <div className="recovery-actions">
        <button
          type="button"
          className="secondary-button"
          disabled={busy}
          onClick={() => run(pushSyncSnapshot)}
        >
          <CloudUpload size={15} />
          {syncFolderTexts.push}
        </button>
        <button
          type="button"
          className="secondary-button"
          disabled={busy}
          onClick={() => run(pullSyncSnapshot)}
        >
          <CloudDownload size={15} />
          {syncFolderTexts.pull}
        </button>
      </div>
      {answer}
    </section>
  );
}
