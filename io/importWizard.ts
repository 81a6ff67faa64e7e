// The import wizard's launcher. Installed once at start, before the first
// render: it watches the page and, whenever the library page shows, puts its
// "导入 / 二次创作" button in place of the library's own import control.
import { wizardTexts } from "./importMessages";
import { ImportWizardDialog, type WizardServices } from "./importWizardDialog";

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

function attachLauncher(doc: Document, dialog: ImportWizardDialog): void {
  const library = doc.querySelector(".library-page");
  if (!library || library.querySelector(`[${markers.launcher}]`)) return;
  const original = Array.from(library.querySelectorAll("label")).find((label) =>
    collapse(label.textContent).includes("导入作品"),
  );
  if (!original) return;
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
    if (file) void dialog.open(file);
  });
  original.after(button, input);
}

/** Installs the wizard; answers the function that removes it again. */
export function installImportWizard(services: WizardServices): () => void {
  const doc = document;
  const dialog = new ImportWizardDialog(services);
  attachLauncher(doc, dialog);
  const observer = new MutationObserver(() => attachLauncher(doc, dialog));
  observer.observe(doc.body, { childList: true, subtree: true });
  return () => {
    observer.disconnect();
    dialog.close();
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
