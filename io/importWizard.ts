/**
 * The import wizard attaches its launcher to the library page. The wizard is
 * not built yet, so there is nothing to attach; the remover is still returned.
 */
export function installImportWizard(): () => void {
  return () => {};
}
