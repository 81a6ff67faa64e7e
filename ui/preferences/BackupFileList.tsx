// A list of backup files on the settings page: a row per file with its time,
// what else tells it apart, and "恢复". A folder filled by hand (or copied in)
// can hold thousands of files, beyond what retention keeps: only the rows in
// view are rendered, and the list renders again only when its files, the busy
// state or its restore change, not at each key typed elsewhere on the page.
import { History } from "lucide-react";
import { memo, useCallback } from "react";
import type { BackupFileEntry } from "../../backup/recovery";
import { WindowedList } from "../common/WindowedList";
import { formatDateTime } from "./preferenceFields";
import { appSettingsTexts as texts } from "./texts";

export interface BackupFileListProps {
  className: string;
  entries: readonly BackupFileEntry[];
  /** The row's second line, below its time. */
  details: (entry: BackupFileEntry) => string;
  busy: boolean;
  onRestore: (filename: string) => void;
}

const fileKey = (entry: BackupFileEntry) => entry.filename;

export const BackupFileList = memo(function BackupFileList({
  className,
  entries,
  details,
  busy,
  onRestore,
}: BackupFileListProps) {
  const renderRow = useCallback(
    (entry: BackupFileEntry) => (
      <>
        <span>
          <strong>{formatDateTime(entry.modifiedAt * 1000)}</strong>
          <small>{details(entry)}</small>
        </span>
        <button
          type="button"
          className="secondary-button"
          disabled={busy}
          onClick={() => onRestore(entry.filename)}
        >
          <History size={14} />
          {texts.restore}
        </button>
      </>
    ),
    [details, busy, onRestore],
  );
  return (
    <WindowedList
      as="ul"
      className={`backup-list ${className}`}
      items={entries}
      itemKey={fileKey}
      renderItem={renderRow}
      estimatedHeight={50}
      gap={6}
    />
  );
});
