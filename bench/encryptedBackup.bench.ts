// The encrypted backup of a library holding a 1,500-chapter x 3,000-character
// novel: the verified export (encrypt, then decrypt once to check) and the
// restore (decrypt and normalise), each with its whole time and the longest
// stretch the page was held. Floor measured in the same run: the workspace's
// JSON text. PBKDF2's 180,000 rounds are a fixed cost of each key derivation.
// The file is about 3.6 times the workspace's size: its bytes are written as
// decimal numbers. Goal: each under 10 s, the page never held for more than
// 5 s at a time.
// Run with: npx vitest bench --run bench/encryptedBackup.bench.ts
import { beforeAll, bench, describe } from "vitest";
import { buildVerifiedEncryptedBackup, decryptWorkspaceBackup } from "../backup/encryptedBackup";
import { largeWorkspace } from "./largeNovel";
import { measured } from "./pageHold";

const library = largeWorkspace();
const passphrase = "长夜无灯也要写完";
let file = new Blob();

beforeAll(async () => {
  await measured("floor: JSON text of the workspace", async () => JSON.stringify(library));
  await measured("export (encrypt and check)", async () => {
    file = (await buildVerifiedEncryptedBackup(library, passphrase)).content;
    return file;
  });
  await measured("restore (decrypt and normalise)", async () =>
    JSON.stringify(await decryptWorkspaceBackup(file, passphrase)),
  );
}, 600_000);

describe("encrypted backup of a 1,500-chapter novel", () => {
  bench(
    "restore",
    async () => {
      await decryptWorkspaceBackup(file, passphrase);
    },
    { iterations: 1, time: 0 },
  );
});
