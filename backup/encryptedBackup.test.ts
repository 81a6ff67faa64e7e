import { createCipheriv, pbkdf2Sync, randomBytes } from "node:crypto";
import { describe, expect, it } from "vitest";
import { parseWorkspaceBackup } from "../store/workspace/backup";
import { chapter, novel, workspace } from "../store/workspace/testing/fixtures";
import type { Workspace } from "../store/workspace/types";
import {
  buildVerifiedEncryptedBackup,
  decryptWorkspaceBackup,
  encryptWorkspaceBackup,
  encryptedBackupFileName,
  passphraseAccepted,
  type EncryptedWorkspaceBackup,
} from "./encryptedBackup";

const library = workspace([
  novel("n1", {
    title: "雾港来信",
    chapters: [chapter("c1", 1, { content: "<p>潮声里的旧信</p>" })],
  }),
]);
const passphrase = "潮声里的旧信-2026";
/** The file's text, as it is saved. */
const encryptText = async (workspace: Workspace, key = passphrase) =>
  (await encryptWorkspaceBackup(workspace, key)).text();
const decrypt = (text: string, key = passphrase) => decryptWorkspaceBackup(new Blob([text]), key);

describe("encrypted workspace backups", () => {
  it("opens with the passphrase and gives back the normalised workspace", async () => {
    const file = await encryptText(library);
    const parsed = JSON.parse(file) as EncryptedWorkspaceBackup;
    expect(Object.keys(parsed)).toEqual(["version", "salt", "iv", "data"]);
    expect(parsed.version).toBe(1);
    expect(parsed.salt).toHaveLength(16);
    expect(parsed.iv).toHaveLength(12);
    // The ciphertext is as long as the text, and the tag follows it.
    expect(parsed.data).toHaveLength(new TextEncoder().encode(JSON.stringify(library)).length + 16);
    await expect(decrypt(file)).resolves.toEqual(
      await parseWorkspaceBackup(JSON.stringify(library)),
    );
  });

  it("uses a new salt and IV for every file", async () => {
    const first = JSON.parse(await encryptText(library));
    const second = JSON.parse(await encryptText(library));
    expect(first.salt).not.toEqual(second.salt);
    expect(first.iv).not.toEqual(second.iv);
    expect(first.data).not.toEqual(second.data);
  });

  it("refuses a wrong passphrase, one changed byte anywhere and files of another shape", async () => {
    const file = await encryptText(library);
    const changed = (member: "salt" | "iv" | "data", index: number) => {
      const parsed = JSON.parse(file) as EncryptedWorkspaceBackup;
      parsed[member][index] ^= 1;
      return JSON.stringify(parsed);
    };
    const refused = [
      [file, "潮声里的旧信-2027"],
      [changed("data", 0), passphrase],
      [changed("data", JSON.parse(file).data.length - 1), passphrase],
      [changed("salt", 5), passphrase],
      [changed("iv", 11), passphrase],
      ["not json", passphrase],
      [JSON.stringify({ version: 1, salt: [1], iv: [], data: [] }), passphrase],
      [file.replace('"data":[', '"data":[256,'), passphrase],
      [JSON.stringify({ ...JSON.parse(file), data: [1, 2, 3] }), passphrase],
    ];
    for (const [text, key] of refused) {
      await expect(decrypt(text, key)).rejects.toBeDefined();
    }
  });

  it("opens a file made by another AES-GCM implementation (Node's createCipheriv)", async () => {
    const salt = randomBytes(16);
    const iv = randomBytes(12);
    const key = pbkdf2Sync(passphrase, salt, 180_000, 32, "sha256");
    const cipher = createCipheriv("aes-256-gcm", key, iv);
    const text = JSON.stringify(library);
    const data = Buffer.concat([cipher.update(text, "utf8"), cipher.final(), cipher.getAuthTag()]);
    const file = JSON.stringify({
      version: 1,
      salt: Array.from(salt),
      iv: Array.from(iv),
      data: Array.from(data),
    });
    const restored = await decrypt(file);
    expect(restored.novels[0].title).toBe("雾港来信");
    expect(restored.novels[0].chapters[0].content).toBe("<p>潮声里的旧信</p>");
  });

  it("refuses a decrypted text that is not a workspace", async () => {
    const salt = randomBytes(16);
    const iv = randomBytes(12);
    const key = pbkdf2Sync(passphrase, salt, 180_000, 32, "sha256");
    const cipher = createCipheriv("aes-256-gcm", key, iv);
    const data = Buffer.concat([
      cipher.update('{"chapters":[]}'),
      cipher.final(),
      cipher.getAuthTag(),
    ]);
    const file = JSON.stringify({ version: 1, salt: [...salt], iv: [...iv], data: [...data] });
    await expect(decrypt(file)).rejects.toThrow("Invalid workspace backup");
  });

  it("hands out an export only once it has opened again, under the dated name", async () => {
    const exported = await buildVerifiedEncryptedBackup(
      library,
      passphrase,
      new Date("2026-03-09T23:30:00Z"),
    );
    expect(exported.fileName).toBe("墨甸加密备份-2026-03-09.inkmeadow");
    expect((await decryptWorkspaceBackup(exported.content, passphrase)).novels).toHaveLength(1);
    expect(exported.content.type).toBe("application/octet-stream");
    expect(encryptedBackupFileName(new Date("2026-12-31T16:00:00Z"))).toBe(
      "墨甸加密备份-2026-12-31.inkmeadow",
    );
  });

  it("takes passphrases of eight characters or more", () => {
    expect(passphraseAccepted("1234567")).toBe(false);
    expect(passphraseAccepted("12345678")).toBe(true);
    expect(passphraseAccepted("雾港来信潮声旧信")).toBe(true);
  });
});
