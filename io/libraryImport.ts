// The library's quick import of one file into a new novel. Importing is not
// built yet: the library says so when the author picks a file.
import type { Novel } from "../store/workspace/types";

export async function importFileToLibrary(_file: File): Promise<Novel> {
  throw new Error("作品导入尚未实现");
}
