import "./beginLoad";
import "./rememberedLook";
import { installAiFirstNavRouter, installLibraryCreateInterceptor } from "../../ui/navigation";
import { abandonReload, prepareForReload } from "../../ui/root/session";
import { installImportWizard } from "../../ui/importWizard/importWizard";
import { storeWizardServices } from "../../io/importServices";

/** Start-up validation hook; nothing to check in a normal start. */
export async function runStartupValidation(): Promise<void> {}

/** Validation report hook; nothing to report in a normal start. */
export async function runValidationReport(): Promise<void> {}

function showStartupFailure(error: unknown): void {
  const text = `Inkmeadow startup failed: ${String(error)}`;
  const root = document.getElementById("root");
  if (root) root.textContent = text;
  console.error(text);
}

installLibraryCreateInterceptor();
installAiFirstNavRouter();
// An import writes the stored document itself: the root's pending change goes
// first, and its later saves are held until the page reloads.
installImportWizard(storeWizardServices({ hold: prepareForReload, release: abandonReload }));

runStartupValidation()
  // Vite's loader adds the main stylesheet and waits for it before the module runs.
  .then(() => import("./main"))
  .then(
    () =>
      runValidationReport().catch((error: unknown) => {
        console.error(`QV-1G automatic validation report failed: ${String(error)}`);
      }),
    showStartupFailure,
  );
