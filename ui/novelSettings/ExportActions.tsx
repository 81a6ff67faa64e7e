// The action area of the settings page: every export of the novel, and the
// merge of an edited Markdown mirror.
import { CloudCheck, FileDown, GitMerge } from "lucide-react";
import type { Novel } from "../../store/workspace/types";
import { exportPdfDirect } from "../exportModule";
import { pdfFailedMessage } from "../../io/exportMessages";
import { FileButton } from "../common/FileButton";
import { exportPlainText, fileExports, plainTextFormats, runFileExport } from "./exports";
import { settingsTexts } from "./texts";

export interface ExportActionsProps {
  novel: Novel;
  onStatus: (status: string) => void;
  onMirrorChosen: (file: File) => void;
  /** A mirror is being read or merged: no second one is taken meanwhile. */
  mirrorBusy: boolean;
}

export function ExportActions({ novel, onStatus, onMirrorChosen, mirrorBusy }: ExportActionsProps) {
  return (
    <div className="settings-actions">
      <small className="autosave-hint">
        <CloudCheck size={14} />
        {settingsTexts.autoSave}
      </small>
      {plainTextFormats.map(([format, label]) => (
        <button
          key={format}
          type="button"
          className="secondary-button small"
          onClick={() => void exportPlainText(novel, format, label).then(onStatus)}
        >
          {label}
        </button>
      ))}
      <button
        type="button"
        className="secondary-button small"
        onClick={() =>
          exportPdfDirect(novel).catch((error: unknown) => window.alert(pdfFailedMessage(error)))
        }
      >
        <FileDown size={14} /> PDF
      </button>
      {fileExports.map((fileExport) => (
        <button
          key={fileExport.label}
          type="button"
          className="secondary-button small"
          title={fileExport.title}
          onClick={() => void runFileExport(fileExport, novel).then(onStatus)}
        >
          {fileExport.label}
        </button>
      ))}
      <FileButton
        className="secondary-button small"
        accept=".zip,application/zip"
        onFile={onMirrorChosen}
        disabled={mirrorBusy}
      >
        <GitMerge size={14} /> 合并镜像
      </FileButton>
    </div>
  );
}
