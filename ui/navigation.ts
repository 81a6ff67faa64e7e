/**
 * Click helpers of the shell. The library's create dialog and the section router
 * are not built yet: both install their capture-phase listener, which passes
 * every click through, so the boot order already holds.
 */
function installCaptureClickListener(
  doc: Document,
  listener: (event: MouseEvent) => void,
): () => void {
  doc.addEventListener("click", listener, true);
  return () => doc.removeEventListener("click", listener, true);
}

export function installLibraryCreateInterceptor(): () => void {
  return installCaptureClickListener(document, () => {});
}

export function installAiFirstNavRouter(options: { document?: Document } = {}): () => void {
  return installCaptureClickListener(options.document ?? document, () => {});
}
