import { describe, expect, it } from "vitest";
import {
  EncryptedBackupFormatError,
  EncryptedBackupSizeError,
  encryptedFileBytesFor,
  formatEncryptedBackup,
  readEncryptedBackup,
} from "./encryptedBackupFile";

const bytes = (...values: number[]) => Uint8Array.from(values);
const every = Uint8Array.from({ length: 256 }, (_, i) => i);
const read = (text: string, sliceBytes?: number) =>
  readEncryptedBackup(new Blob([text]), undefined, sliceBytes);
/** Slice sizes that cut the text inside names, numbers, escapes and literals. */
const slicings = [undefined, 1, 2, 3, 7];

describe("the encrypted backup file's text", () => {
  it("is the JSON of the four members, and reads back byte for byte", async () => {
    const file = await formatEncryptedBackup({ salt: every, iv: bytes(), data: bytes(0, 9, 10) });
    const text = await file.text();
    expect(text).toBe(JSON.stringify({ version: 1, salt: [...every], iv: [], data: [0, 9, 10] }));
    for (const sliceBytes of slicings) {
      const back = await read(text, sliceBytes);
      expect([...back.salt]).toEqual([...every]);
      expect([...back.iv]).toEqual([]);
      expect([...back.data]).toEqual([0, 9, 10]);
    }
  });

  it("writes and reads data across the writer's 4 MiB pieces unchanged", async () => {
    const data = Uint8Array.from({ length: 4 * 1024 * 1024 + 3 }, (_, i) => (i * 7 + 3) % 256);
    const salt = Uint8Array.from({ length: 16 }, (_, i) => 255 - i);
    const iv = Uint8Array.from({ length: 12 }, (_, i) => i * 20);
    const text = await (await formatEncryptedBackup({ salt, iv, data })).text();
    expect(text).toBe(
      JSON.stringify({ version: 1, salt: [...salt], iv: [...iv], data: [...data] }),
    );
    const back = await read(text);
    // Compared whole, not element by element (millions of them).
    expect(Buffer.from(back.data).equals(Buffer.from(data))).toBe(true);
    expect([...back.salt]).toEqual([...salt]);
    expect([...back.iv]).toEqual([...iv]);
  }, 60_000);

  it.each([
    [
      "white space, another order, other members",
      ' {\n "data" : [ 1 ,2\t] , "x": {"a":["]}\\"",[3]]}, "iv":[ ],"salt":[255] , "version":"?" } ',
      [1, 2],
    ],
    [
      "a number JSON writes another way",
      '{"salt":[1],"iv":[2],"data":[1.0,2e0,3,-0,25E-1e]}'.replace("25E-1e", "2.5e1"),
      [1, 2, 3, 0, 25],
    ],
    ["a repeated member: the last counts", '{"salt":[1],"iv":[2],"data":[9],"data":[7]}', [7]],
    ["a name written with escapes", '{"salt":[1],"iv":[2],"\\u0064ata":[5]}', [5]],
    ["a byte-order mark", '\ufeff{"salt":[1],"iv":[2],"data":[6]}', [6]],
    ["the same names deeper down", '{"salt":[1],"iv":[2],"x":{"data":[1]},"data":[8]}', [8]],
    [
      "a member nested as deep as JSON from outside may be",
      `{"x":${"[".repeat(255)}${"]".repeat(255)},"salt":[1],"iv":[2],"data":[4]}`,
      [4],
    ],
  ])("accepts what JSON allows: %s", async (_, text, data) => {
    for (const sliceBytes of slicings) {
      expect([...(await read(text, sliceBytes)).data]).toEqual(data);
    }
  });

  it.each([
    ["not JSON", "not json", SyntaxError],
    ["nothing", "", SyntaxError],
    ["a leading zero", '{"salt":[1],"iv":[2],"data":[01]}', SyntaxError],
    ["a trailing comma", '{"salt":[1],"iv":[2],"data":[1,]}', SyntaxError],
    ["an unclosed array", '{"salt":[1],"iv":[2],"data":[1,2', SyntaxError],
    ["text after the object", '{"salt":[1],"iv":[2],"data":[1]} x', SyntaxError],
    ["a member without a colon", '{"salt" [1]}', SyntaxError],
    ["a control character in a string", '{"x":"a\tb","salt":[1],"iv":[2],"data":[1]}', SyntaxError],
    ["a bad escape", '{"x":"\\q","salt":[1],"iv":[2],"data":[1]}', SyntaxError],
    ["a bad literal", '{"x":nul,"salt":[1],"iv":[2],"data":[1]}', SyntaxError],
    ["a fraction without digits", '{"salt":[1],"iv":[2],"data":[1.]}', SyntaxError],
    ["a bracket that does not close the object", '{"salt":[1],"iv":[2],"data":[1]]', SyntaxError],
    ["a number over 255", '{"salt":[1],"iv":[2],"data":[256]}', EncryptedBackupFormatError],
    ["a negative number", '{"salt":[1],"iv":[2],"data":[-1]}', EncryptedBackupFormatError],
    ["a fraction", '{"salt":[1],"iv":[2],"data":[1.5]}', EncryptedBackupFormatError],
    ["a string of digits", '{"salt":[1],"iv":[2],"data":["1"]}', EncryptedBackupFormatError],
    ["an array inside", '{"salt":[1],"iv":[2],"data":[[1]]}', EncryptedBackupFormatError],
    ["a member that is no array", '{"salt":[1],"iv":[2],"data":"1"}', EncryptedBackupFormatError],
    ["a missing member", '{"salt":[1],"data":[1]}', EncryptedBackupFormatError],
    ["an array", "[1,2]", EncryptedBackupFormatError],
    [
      "a member nested deeper than 256 levels",
      `{"x":${"[".repeat(256)}${"]".repeat(256)},"salt":[1],"iv":[2],"data":[1]}`,
      EncryptedBackupFormatError,
    ],
  ])("refuses %s", async (_, text, kind) => {
    for (const sliceBytes of slicings) {
      await expect(read(text, sliceBytes)).rejects.toBeInstanceOf(kind);
    }
    if (kind === SyntaxError) expect(() => JSON.parse(text)).toThrow(SyntaxError);
    else expect(() => JSON.parse(text)).not.toThrow();
  });
});

describe("the bounds of an encrypted backup file", () => {
  // A workspace of at most 100 bytes: its file is at most that many numbers.
  const limits = { plaintextBytes: 100, fileBytes: encryptedFileBytesFor(100) };
  const file = async (dataBytes: number, byte = 255) =>
    formatEncryptedBackup({
      salt: new Uint8Array(16).fill(byte),
      iv: new Uint8Array(12).fill(byte),
      data: new Uint8Array(dataBytes).fill(byte),
    });

  it("reads the largest file the writer makes for the largest workspace", async () => {
    const largest = await file(100 + 16);
    expect(largest.size).toBeLessThanOrEqual(limits.fileBytes);
    expect((await readEncryptedBackup(largest, limits)).data).toHaveLength(116);
  });

  it.each([
    [0, true],
    [1, false],
  ])(
    "a file %i byte(s) past the bound, padded with white space, is read: %s",
    async (past, read) => {
      const small = await file(1);
      const pad = " ".repeat(limits.fileBytes - small.size + past);
      const padded = new Blob([small.slice(0, -1), pad, "}"]);
      expect(padded.size).toBe(limits.fileBytes + past);
      const reading = readEncryptedBackup(padded, limits);
      if (read) expect((await reading).data).toEqual(new Uint8Array(1).fill(255));
      else await expect(reading).rejects.toBeInstanceOf(EncryptedBackupSizeError);
    },
  );

  it("refuses a larger file or array for its size, never as a wrong passphrase", async () => {
    const tooLong = await file(101 + 16, 1);
    await expect(readEncryptedBackup(tooLong, limits)).rejects.toThrow(
      new EncryptedBackupSizeError("加密备份文件超过 1 MB（其中工作区最多 1 MB），无法读取。"),
    );
    const padded = new Blob([(await file(1)).slice(0, -1), " ".repeat(limits.fileBytes), "}"]);
    await expect(readEncryptedBackup(padded, limits)).rejects.toBeInstanceOf(
      EncryptedBackupSizeError,
    );
  });
});
