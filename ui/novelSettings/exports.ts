// The exports the settings page offers, each answering the line its status
// shows. The export modules load on first use.
import { downloadedMessage } from "../../io/exportMessages";
import { exportOnce } from "../../io/exportOnce";
import type { Novel } from "../../store/workspace/types";
import { errorText } from "../../store/errorText";
import { downloadPlainTextExport } from "../textHelpers";
import { settingsTexts } from "./texts";

export interface FileExport {
  label: string;
  /** Writes the file and answers the name it was saved under. */
  write: (novel: Novel) => Promise<string>;
  title?: string;
}

export const fileExports: FileExport[] = [
  {
    label: "DOCX",
    write: async (novel) => (await import("../../io/bookFileExports")).exportDocx(novel),
  },
  {
    label: "EPUB",
    write: async (novel) => (await import("../../io/bookFileExports")).exportEpub(novel),
  },
  {
    label: "工程包",
    write: async (novel) => (await import("../../io/packages")).exportProjectZip(novel),
  },
  {
    label: "Markdown 镜像",
    write: async (novel) => (await import("../../io/markdownMirror")).exportMarkdownMirror(novel),
    title: settingsTexts.mirrorTooltip,
  },
];

export const plainTextFormats = [
  ["txt", "TXT"],
  ["md", "Markdown"],
] as const;

/** Downloads the TXT or Markdown text of the novel; answers the status naming the saved file. */
export async function exportPlainText(
  novel: Novel,
  format: "txt" | "md",
  label: string,
): Promise<string> {
  try {
    const name = await exportOnce(format, [novel.chapters, novel.title, novel.author], () =>
      downloadPlainTextExport(novel, format),
    );
    return downloadedMessage(label, name);
  } catch (error) {
    return settingsTexts.exportFailed(label, errorText(error));
  }
}

/** Runs one file export; a failure is answered as the status text, never dropped. */
export async function runFileExport(fileExport: FileExport, novel: Novel): Promise<string> {
  try {
    return downloadedMessage(fileExport.label, await fileExport.write(novel));
  } catch (error) {
    return settingsTexts.exportFailed(fileExport.label, errorText(error));
  }
}
