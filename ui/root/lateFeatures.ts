// Import and export live in their own subsystem and are loaded only when the
// author asks for them. Their modules are found by the name of the function
// they provide, so this page keeps working while a module is still missing.
import type { Novel } from "../../store/workspace/types";

type Loader = () => Promise<unknown>;

const ioModules: Record<string, Loader> = import.meta.glob([
  "../../io/*.ts",
  "!../../io/*.test.ts",
]);

async function findExport<T>(
  name: string,
  modules: Record<string, Loader>,
): Promise<T | undefined> {
  for (const load of Object.values(modules)) {
    const module = (await load()) as Record<string, unknown>;
    if (typeof module[name] === "function") return module[name] as T;
  }
  return undefined;
}

export class FeatureUnavailableError extends Error {}

async function requireExport<T>(name: string, what: string): Promise<T> {
  const found = await findExport<T>(name, ioModules);
  if (!found) throw new FeatureUnavailableError(`${what}尚未实现`);
  return found;
}

/** The title bar's PDF export of the open novel. */
export async function exportNovelPdf(novel: Novel): Promise<void> {
  const exportPdfDirect = await requireExport<(novel: Novel) => Promise<void>>(
    "exportPdfDirect",
    "PDF 导出",
  );
  await exportPdfDirect(novel);
}

/** The library's quick import of one file into a new novel. */
export async function importNovelFile(file: File): Promise<Novel> {
  const importFileToLibrary = await requireExport<(file: File) => Promise<Novel>>(
    "importFileToLibrary",
    "作品导入",
  );
  return importFileToLibrary(file);
}
