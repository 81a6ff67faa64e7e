// The import wizard's launcher. Installed once at start, before the first
// render: it watches the page and, whenever the library page shows, puts its
// "导入 / 二次创作" button in place of the library's own import control. The
// dialog's code is not needed for the first frame and loads after it.
import { afterNextPaint } from "../common/afterNextPaint";
import { errorText } from "../../store/errorText";
import type { ImportWizardDialog } from "./importWizardDialog";
import { wizardTexts } from "./texts";
import type { WizardServices } from "../../io/importServices";
import "./importWizard.css";

export const importAcceptList =
  ".txt,.md,.markdown,.docx,.epub,.zip,text/plain,text/markdown,application/zip,application/epub+zip,application/vnd.openxmlformats-officedocument.wordprocessingml.document";

const markers = {
  launcher: "data-qv1ia-launcher",
  fileInput: "data-qv1ia-file-input",
  original: "data-qv1ia-original-import",
};

function collapse(text: string | null): string {
  return (text ?? "").replace(/\s+/g, "");
}

/** Opens the dialog on a picked file. */
type OpenDialog = (file: File) => void;

/** Puts the launcher on a library page that has none; answers whether it did. */
function attachLauncher(doc: Document, open: OpenDialog): boolean {
  const library = doc.querySelector(".library-page");
  if (!library || library.querySelector(`[${markers.launcher}]`)) return false;
  const original = Array.from(library.querySelectorAll("label")).find((label) =>
    collapse(label.textContent).includes("导入作品"),
  );
  if (!original) return false;
  original.hidden = true;
  original.setAttribute(markers.original, "true");

  const button = doc.createElement("button");
  button.type = "button";
  button.className = "qv1ia-import-button";
  // The library control's own icon, so the launcher looks like its neighbours.
  const icon = original.querySelector("svg")?.cloneNode(true);
  if (icon) button.append(icon);
  button.append(wizardTexts.launcher);
  button.setAttribute(markers.launcher, "true");
  const input = doc.createElement("input");
  input.type = "file";
  input.accept = importAcceptList;
  input.hidden = true;
  input.setAttribute(markers.fileInput, "true");
  button.addEventListener("click", () => input.click());
  input.addEventListener("change", () => {
    const file = input.files?.[0];
    input.value = "";
    if (file) open(file);
  });
  original.after(button, input);
  return true;
}

/**
 * Installs the wizard; answers the function that removes it again. The
 * dialog's module loads once the first frame with the launcher is out, so that
 * a pick opens the dialog in the pick's own event as before; a pick before
 * then opens it once the module is in.
 */
export function installImportWizard(services: WizardServices): () => void {
  const doc = document;
  let installed = true;
  let dialog: ImportWizardDialog | null = null;
  let loading: Promise<ImportWizardDialog> | null = null;
  // A failed load is tried again at the next pick.
  const load = () =>
    (loading ??= import("./importWizardDialog").then(
      ({ ImportWizardDialog }) => (dialog = new ImportWizardDialog(services)),
      (error: unknown) => {
        loading = null;
        throw error;
      },
    ));
  const open: OpenDialog = (file) => {
    if (dialog) {
      void dialog.open(file);
      return;
    }
    load().then(
      (loaded) => {
        if (installed) void loaded.open(file);
      },
      (error: unknown) =>
        console.error(`The import wizard could not be loaded: ${errorText(error)}`),
    );
  };
  let cancelLoad = () => {};
  const attach = () => {
    if (attachLauncher(doc, open) && !loading) {
      cancelLoad();
      cancelLoad = afterNextPaint(() => load().catch(() => {}));
    }
  };
  attach();
  const observer = new MutationObserver(attach);
  observer.observe(doc.body, { childList: true, subtree: true });
  return () => {
    installed = false;
    cancelLoad();
    observer.disconnect();
    dialog?.close();
    for (const element of Array.from(
      doc.querySelectorAll(`[${markers.launcher}], [${markers.fileInput}]`),
    ))
      element.remove();
    for (const label of Array.from(doc.querySelectorAll<HTMLElement>(`[${markers.original}]`))) {
      label.hidden = false;
      label.removeAttribute(markers.original);
    }
  };
}
