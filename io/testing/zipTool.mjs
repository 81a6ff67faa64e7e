// Archives packed by the zip tool itself, for the readers' tests: what a real
// archiver writes, not what our own writer would.
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";

/**
 * A ZIP archive of the given files, in the given order; `stored` names are
 * written without compression (an EPUB's mimetype), the rest deflated at
 * `level` (zip's own default when none is given); with a `password`, every
 * entry is encrypted with it.
 */
export function zipWithTool(files, { stored = [], level, password } = {}) {
  const folder = mkdtempSync(join(tmpdir(), "inkmeadow-zip-"));
  try {
    for (const [name, data] of Object.entries(files)) {
      mkdirSync(dirname(join(folder, name)), { recursive: true });
      writeFileSync(join(folder, name), data);
    }
    const archive = join(folder, "out.zip");
    const names = Object.keys(files);
    const storedNames = names.filter((name) => stored.includes(name));
    const deflated = names.filter((name) => !stored.includes(name));
    const passwordFlag = password === undefined ? [] : ["-P", password];
    if (storedNames.length > 0)
      execFileSync("zip", ["-X", "-0", ...passwordFlag, "-q", archive, ...storedNames], {
        cwd: folder,
      });
    const levelFlag = level === undefined ? [] : [`-${level}`];
    if (deflated.length > 0)
      execFileSync("zip", ["-X", ...levelFlag, ...passwordFlag, "-q", archive, ...deflated], {
        cwd: folder,
      });
    return new Uint8Array(readFileSync(archive));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
