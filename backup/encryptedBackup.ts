// Password-encrypted workspace backups (".inkmeadow" files): the workspace's
// JSON text encrypted with AES-256-GCM under a key derived from the author's
// passphrase with PBKDF2-SHA-256 (180,000 iterations, a new random salt and IV
// for every file). Everything a screen needs is here: the file format, the
// passphrase rule, the texts, a verified export and the restore. The
// passphrase is only ever an argument: nothing here stores or logs it.

import { parseRestoredBackup } from "./restoredBackup";
import type { Workspace } from "../store/workspace/types";
import {
  defaultEncryptedBackupLimits,
  EncryptedBackupFormatError,
  EncryptedBackupSizeError,
  formatEncryptedBackup,
  readEncryptedBackup,
  workspaceTooLarge,
  type EncryptedBackupBytes,
  type EncryptedBackupLimits,
} from "./encryptedBackupFile";

export { EncryptedBackupSizeError, type EncryptedBackupBytes, type EncryptedBackupLimits };

/** The file: JSON of these members, in this order; byte strings as arrays of numbers. */
export interface EncryptedWorkspaceBackup {
  version: number;
  salt: number[];
  iv: number[];
  /** The ciphertext followed by the 16-byte authentication tag. */
  data: number[];
}

export const encryptedBackupExtension = ".inkmeadow";
export const encryptedBackupMediaType = "application/octet-stream";
export const pbkdf2Iterations = 180_000;
export const minPassphraseLength = 8;
const saltBytes = 16;
const ivBytes = 12;
const tagBytes = 16;

export const encryptedBackupTexts = {
  card: "加密备份与完整性保护",
  passphrase: "备份密码",
  description: "AES-256-GCM 加密，PBKDF2 180,000 次派生。密码不会保存，丢失后无法恢复。",
  exportButton: "导出加密备份",
  restoreButton: "恢复加密备份",
  exported: "加密备份已导出并完成认证标签校验。",
  restored: "加密备份认证通过并已恢复。",
  failed: "密码错误或备份完整性校验失败。",
  confirmRestore: "恢复会替换当前工作区，继续吗？",
  exportFailed: "加密备份导出失败：",
} as const;

/** Whether a passphrase may be used: at least eight characters (UTF-16 units, as typed). */
export function passphraseAccepted(passphrase: string): boolean {
  return passphrase.length >= minPassphraseLength;
}

/** "墨甸加密备份-" + the UTC date + ".inkmeadow". */
export function encryptedBackupFileName(now: Date = new Date()): string {
  return `墨甸加密备份-${now.toISOString().slice(0, 10)}${encryptedBackupExtension}`;
}

async function deriveKey(passphrase: string, salt: Uint8Array<ArrayBuffer>): Promise<CryptoKey> {
  const material = await crypto.subtle.importKey(
    "raw",
    new TextEncoder().encode(passphrase),
    "PBKDF2",
    false,
    ["deriveKey"],
  );
  return crypto.subtle.deriveKey(
    { name: "PBKDF2", salt, iterations: pbkdf2Iterations, hash: "SHA-256" },
    material,
    { name: "AES-GCM", length: 256 },
    false,
    ["encrypt", "decrypt"],
  );
}

/**
 * The file of `text` encrypted under `passphrase`. A text beyond what the
 * reader takes is refused here, with `EncryptedBackupSizeError`: a backup is
 * never written that could not be restored.
 */
async function encryptText(
  text: string,
  passphrase: string,
  limits: EncryptedBackupLimits,
): Promise<Blob> {
  const plain = new TextEncoder().encode(text);
  if (plain.length > limits.plaintextBytes) throw workspaceTooLarge(limits);
  const salt = crypto.getRandomValues(new Uint8Array(saltBytes));
  const iv = crypto.getRandomValues(new Uint8Array(ivBytes));
  const key = await deriveKey(passphrase, salt);
  const data = await crypto.subtle.encrypt(
    { name: "AES-GCM", iv, tagLength: tagBytes * 8 },
    key,
    plain,
  );
  return formatEncryptedBackup({ salt, iv, data: new Uint8Array(data) }, encryptedBackupMediaType);
}

/** The text inside an encrypted backup file's bytes; rejects on anything wrong. */
async function decryptBytes(
  { salt, iv, data }: EncryptedBackupBytes,
  passphrase: string,
): Promise<string> {
  if (salt.length !== saltBytes || iv.length !== ivBytes || data.length < tagBytes) {
    throw new EncryptedBackupFormatError();
  }
  const key = await deriveKey(passphrase, salt);
  const plain = await crypto.subtle.decrypt(
    { name: "AES-GCM", iv, tagLength: tagBytes * 8 },
    key,
    data,
  );
  return new TextDecoder("utf-8", { fatal: true }).decode(plain);
}

async function decryptText(
  file: Blob,
  passphrase: string,
  limits: EncryptedBackupLimits,
): Promise<string> {
  return decryptBytes(await readEncryptedBackup(file, limits), passphrase);
}

/** The file of an encrypted backup of `workspace`. */
export async function encryptWorkspaceBackup(
  workspace: Workspace,
  passphrase: string,
  limits: EncryptedBackupLimits = defaultEncryptedBackupLimits,
): Promise<Blob> {
  return encryptText(JSON.stringify(workspace), passphrase, limits);
}

/**
 * Reads an encrypted backup file's byte strings (a slice at a time), before
 * the passphrase is tried: `EncryptedBackupSizeError` for a file too large,
 * other errors for a file that is not such a backup.
 */
export function readEncryptedBackupFile(
  file: Blob,
  limits: EncryptedBackupLimits = defaultEncryptedBackupLimits,
): Promise<EncryptedBackupBytes> {
  return readEncryptedBackup(file, limits);
}

/** The normalised workspace inside a read backup; rejects on anything wrong. */
export async function decryptWorkspaceBytes(
  bytes: EncryptedBackupBytes,
  passphrase: string,
): Promise<Workspace> {
  return parseRestoredBackup(await decryptBytes(bytes, passphrase));
}

/**
 * Opens an encrypted backup file with `passphrase` and answers the normalised
 * workspace. Rejects on anything wrong: `EncryptedBackupSizeError` for a file
 * too large to read, which the screens name as such; anything else (not the
 * format, a wrong passphrase, a changed byte, not a workspace) the screens
 * show as one text, `encryptedBackupTexts.failed`.
 */
export async function decryptWorkspaceBackup(
  file: Blob,
  passphrase: string,
  limits: EncryptedBackupLimits = defaultEncryptedBackupLimits,
): Promise<Workspace> {
  return parseRestoredBackup(await decryptText(file, passphrase, limits));
}

/**
 * An encrypted backup that is known to open: the new file is decrypted once
 * with the same passphrase and must give back the same text before it is
 * handed out.
 */
export async function buildVerifiedEncryptedBackup(
  workspace: Workspace,
  passphrase: string,
  now: Date = new Date(),
  limits: EncryptedBackupLimits = defaultEncryptedBackupLimits,
): Promise<{ fileName: string; content: Blob }> {
  const text = JSON.stringify(workspace);
  const content = await encryptText(text, passphrase, limits);
  if ((await decryptText(content, passphrase, limits)) !== text) {
    throw new Error("the encrypted backup does not give back the workspace");
  }
  return { fileName: encryptedBackupFileName(now), content };
}
