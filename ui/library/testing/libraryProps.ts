// Props of the library page for tests: every handler a spy, no novels.
import { vi } from "vitest";
import type { LibraryPageProps } from "../LibraryPage";

export function libraryPageProps(changes: Partial<LibraryPageProps> = {}): LibraryPageProps {
  return {
    novels: [],
    search: "",
    onSearch: vi.fn(),
    onOpen: vi.fn(),
    onSettings: vi.fn(),
    onAdd: vi.fn(),
    onBackup: vi.fn(),
    onRestore: vi.fn(),
    onImport: vi.fn(),
    onDuplicate: vi.fn(),
    onArchive: vi.fn(),
    onDelete: vi.fn(),
    parseBackup: vi.fn(),
    importFile: vi.fn(),
    ...changes,
  };
}
