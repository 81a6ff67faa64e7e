import { describe, expect, it } from "vitest";
import {
  EncryptedBackupFormatError,
  formatEncryptedBackup,
  parseEncryptedBackup,
} from "./encryptedBackupFile";

const bytes = (...values: number[]) => Uint8Array.from(values);
const every = Uint8Array.from({ length: 256 }, (_, i) => i);

describe("the encrypted backup file's text", () => {
  it("is the JSON of the four members, and reads back byte for byte", async () => {
    const text = await formatEncryptedBackup({ salt: every, iv: bytes(), data: bytes(0, 9, 10) });
    expect(text).toBe(JSON.stringify({ version: 1, salt: [...every], iv: [], data: [0, 9, 10] }));
    const read = await parseEncryptedBackup(text);
    expect([...read.salt]).toEqual([...every]);
    expect([...read.iv]).toEqual([]);
    expect([...read.data]).toEqual([0, 9, 10]);
  });

  it.each([
    [
      "white space, another order, other members",
      ' {\n "data" : [ 1 ,2\t] , "x": {"a":["]}\\"",[3]]}, "iv":[ ],"salt":[255] , "version":"?" } ',
      [1, 2],
    ],
    ["a number JSON writes another way", '{"salt":[1],"iv":[2],"data":[1.0,2e0,3]}', [1, 2, 3]],
    ["a repeated member: the last counts", '{"salt":[1],"iv":[2],"data":[9],"data":[7]}', [7]],
  ])("accepts what JSON allows: %s", async (_, text, data) => {
    expect([...(await parseEncryptedBackup(text)).data]).toEqual(data);
  });

  it.each([
    ["not JSON", "not json", SyntaxError],
    ["a leading zero", '{"salt":[1],"iv":[2],"data":[01]}', SyntaxError],
    ["a trailing comma", '{"salt":[1],"iv":[2],"data":[1,]}', SyntaxError],
    ["an unclosed array", '{"salt":[1],"iv":[2],"data":[1,2', SyntaxError],
    ["text after the object", '{"salt":[1],"iv":[2],"data":[1]} x', SyntaxError],
    ["a member without a colon", '{"salt" [1]}', SyntaxError],
    ["a number over 255", '{"salt":[1],"iv":[2],"data":[256]}', EncryptedBackupFormatError],
    ["a negative number", '{"salt":[1],"iv":[2],"data":[-1]}', EncryptedBackupFormatError],
    ["a fraction", '{"salt":[1],"iv":[2],"data":[1.5]}', EncryptedBackupFormatError],
    ["a string of digits", '{"salt":[1],"iv":[2],"data":["1"]}', EncryptedBackupFormatError],
    ["a missing member", '{"salt":[1],"data":[1]}', EncryptedBackupFormatError],
    ["an array", "[1,2]", EncryptedBackupFormatError],
  ])("refuses %s", async (_, text, kind) => {
    await expect(parseEncryptedBackup(text)).rejects.toBeInstanceOf(kind);
    if (kind === SyntaxError) expect(() => JSON.parse(text)).toThrow(SyntaxError);
  });
});
