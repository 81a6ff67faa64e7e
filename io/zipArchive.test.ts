import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { crc32 } from "node:zlib";
import { strToU8, zipSync } from "fflate";
import { describe, expect, it } from "vitest";
import { zipBytes } from "./testing/realFiles";
import { zipWithTool } from "./testing/zipTool.mjs";
import {
  oneDeflatedEntry,
  oneEntryWithExtra,
  oneLongBlock,
  oneNameManyTimes,
  withDirectoryFields,
} from "./testing/zipRecords";
import { readZipEntry } from "./zipEntry";
import {
  defaultZipLimits,
  unflaggedEntryName,
  utf8Text,
  utf8TextParts,
  ZipArchive,
  type ZipLimits,
} from "./zipArchive";

const limits = (changes: Partial<ZipLimits>): ZipLimits => ({ ...defaultZipLimits, ...changes });

/** The archive `bytes` opened as a chosen file. */
const fromBytes = (bytes: Uint8Array, zipLimits?: ZipLimits) =>
  ZipArchive.open(new Blob([bytes as BlobPart]), zipLimits);

/** An archive packed by the zip tool from files whose names are the given raw bytes. */
function zipOfRawNames(files: Array<[name: Uint8Array, text: string]>): Uint8Array {
  const folder = mkdtempSync(join(tmpdir(), "inkmeadow-raw-names-"));
  try {
    mkdirSync(join(folder, "in"));
    for (const [name, text] of files)
      writeFileSync(Buffer.concat([Buffer.from(`${folder}/in/`), Buffer.from(name)]), text);
    // The zip tool reads the names from the folder and stores their bytes without the UTF-8 flag.
    execFileSync("zip", ["-X", "-q", "-r", "../out.zip", "."], {
      cwd: join(folder, "in"),
      env: { ...process.env, LC_ALL: "C" },
    });
    return new Uint8Array(readFileSync(join(folder, "out.zip")));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

/** An archive of `texts`, each stored under the name "a.txt". */
function oneNameStored(texts: string[]): Uint8Array {
  const names = texts.map((_, index) => `${index}.txt`);
  const bytes = zipSync(Object.fromEntries(names.map((name, i) => [name, strToU8(texts[i])])));
  for (const name of names.map((text) => strToU8(text))) {
    for (let at = 0; at + name.length <= bytes.length; at++) {
      if (name.every((byte, i) => bytes[at + i] === byte)) bytes.set(strToU8("a.txt"), at);
    }
  }
  return bytes;
}

describe("ZipArchive bounds", () => {
  const archive = () =>
    fromBytes(zipBytes({ "a.txt": "甲".repeat(40), "b.txt": "乙".repeat(40) }), small);
  const small = limits({ totalBytes: 200 });

  it("counts every read against the archive's total, so two reads that each fit can exceed it", async () => {
    const zip = await archive();
    expect(zip.text("a.txt")).toBe("甲".repeat(40));
    expect(() => zip.read("b.txt")).toThrow("压缩包解压后超过 200 字节，无法导入。");
  });

  it.each([
    ["the archive's own size", { archiveBytes: 100 }, "文件超过 100 字节，无法导入。"],
    ["the number of entries", { entries: 1 }, "压缩包中的文件超过 1 个，无法导入。"],
  ])("refuses an archive over %s before reading any entry", async (_, changes, message) => {
    const bytes = zipBytes({ "a.txt": "甲".repeat(100), "b.txt": "乙" });
    await expect(fromBytes(bytes, limits(changes))).rejects.toThrow(message);
  });

  it.each([
    ["an entry exactly as large as one entry may be", { entryBytes: 120 }, ["a.txt"]],
    ["two reads that fill the archive's total exactly", { totalBytes: 240 }, ["a.txt", "b.txt"]],
  ])("reads %s", async (_, changes, names) => {
    const zip = await fromBytes(
      zipBytes({ "a.txt": "甲".repeat(40), "b.txt": "乙".repeat(40) }),
      limits(changes),
    );
    for (const name of names) expect(zip.read(name)).toHaveLength(120);
  });

  it("refuses an entry larger than one entry may be, without inflating it", async () => {
    const zip = await fromBytes(
      zipBytes({ "a.txt": "甲".repeat(1000) }),
      limits({ entryBytes: 2 * 1024 }),
    );
    expect(zip.sizeOf("a.txt")).toBe(3000);
    expect(() => zip.read("a.txt")).toThrow("压缩包中的“a.txt”超过 2 KB，无法导入。");
  });

  it.each([
    ["one entry", { entryBytes: 2 * 1024 }, "压缩包中的“a.txt”超过 2 KB，无法导入。"],
    ["the archive's total", { totalBytes: 2 * 1024 }, "压缩包解压后超过 2 KB，无法导入。"],
  ])(
    "counts both copies of a name stored twice against %s: both are inflated",
    async (_, changes, message) => {
      // The later copy declares three bytes; the earlier one, inflated with it, 3,000.
      const zip = await fromBytes(oneNameStored(["甲".repeat(1000), "乙"]), limits(changes));
      expect(zip.names()).toEqual(["a.txt"]);
      expect(() => zip.read("a.txt")).toThrow(message);
    },
  );

  it("answers the last copy of a name stored twice, in every reader", async () => {
    const bytes = oneNameStored(["甲", "乙"]);
    expect((await fromBytes(bytes)).text("a.txt")).toBe("乙");
    const slices = await readZipEntry(new Blob([bytes as BlobPart]), "a.txt", {
      entryBytes: 1 << 20,
    });
    expect(utf8Text(Buffer.concat(slices!))).toBe("乙");
  });

  it("counts every copy of a name against the number of entries", async () => {
    await expect(
      fromBytes(oneNameStored(["甲", "乙", "丙"]), limits({ entries: 2 })),
    ).rejects.toThrow("压缩包中的文件超过 2 个，无法导入。");
  });

  // As many entries of one name as an archive may hold: keeping each name's
  // records once took time growing with the square of the copies (minutes).
  it("opens and reads an archive of the most entries allowed, all of one name", async () => {
    const copies = defaultZipLimits.entries;
    const zip = await fromBytes(oneNameManyTimes("word/document.xml", copies));
    expect(zip.names()).toEqual(["word/document.xml"]);
    expect(zip.read("word/document.xml")).toEqual(new Uint8Array(0));
    await expect(fromBytes(oneNameManyTimes("a.txt", copies + 1))).rejects.toThrow(
      `压缩包中的文件超过 ${copies} 个，无法导入。`,
    );
  }, 120_000);

  it("refuses what is no ZIP archive with a readable text", async () => {
    await expect(fromBytes(strToU8("not a zip"))).rejects.toThrow(/^文件不是可读取的 ZIP 压缩包/);
  });
});

describe("ZipArchive entry names", () => {
  it("reads names with the UTF-8 flag, and UTF-8 names without it as unzip does", async () => {
    const flagged = await fromBytes(zipSync({ "章节/0001-灯塔.md": strToU8("x") }));
    expect(flagged.names()).toEqual(["章节/0001-灯塔.md"]);
    // Debian's zip stores the bytes of UTF-8 names and sets no flag.
    const unflagged = await fromBytes(zipBytes({ "章节/0001-灯塔.md": "灯" }));
    expect(unflagged.names()).toEqual(["章节/0001-灯塔.md"]);
    expect(unflagged.text("章节/0001-灯塔.md")).toBe("灯");
  });

  it("reads a name that is not UTF-8 in code page 437", async () => {
    const cp437 = new Uint8Array([0x82, 0x74, 0xe1, 0x2e, 0x74, 0x78, 0x74]);
    const zip = await fromBytes(zipOfRawNames([[cp437, "旧"]]));
    expect(zip.names()).toEqual(["étß.txt"]);
    expect(zip.text("étß.txt")).toBe("旧");
    expect(unflaggedEntryName(new Uint8Array([0x41, 0xff, 0xb0]))).toBe("A\u00a0░");
  });
});

describe("utf8TextParts", () => {
  it("reads in parts what utf8Text reads whole, a character across every slice's end", async () => {
    const encoder = new TextEncoder();
    // One byte then three-byte characters: every megabyte ends inside one.
    const long = encoder.encode(`{${"雨".repeat(800_000)}}`);
    const cases: Array<[string, Uint8Array]> = [
      ["several megabytes", long],
      ["a byte-order mark", new Uint8Array([0xef, 0xbb, 0xbf, ...encoder.encode("旧信")])],
      ["bad bytes", new Uint8Array([0x41, 0xff, 0xe9, 0x9b])],
      ["nothing", new Uint8Array(0)],
    ];
    for (const [name, bytes] of cases) {
      const parts = await utf8TextParts([bytes]);
      expect(parts.join(""), name).toBe(utf8Text(bytes));
      // The same bytes in arrays that end inside characters.
      const arrays = [
        bytes.subarray(0, 2),
        bytes.subarray(2, 1_000_001),
        bytes.subarray(1_000_001),
      ];
      expect((await utf8TextParts(arrays)).join(""), name).toBe(utf8Text(bytes));
    }
    expect((await utf8TextParts([long])).length).toBeGreaterThan(2);
  });
});

describe("ZIP64 fields too short for the sizes they stand for", () => {
  /** An extra field of `id` holding `bytes`. */
  const field = (id: number, bytes: number[]) =>
    Uint8Array.from([id & 0xff, id >> 8, bytes.length & 0xff, bytes.length >> 8, ...bytes]);
  const eight = (value: number) => [value, 0, 0, 0, 0, 0, 0, 0];

  it.each([
    ["no room at all", field(1, []), ""],
    ["room for one of the two sizes", field(1, eight(0)), ""],
    ["a length that runs past the record's extra fields", field(1, eight(0)).subarray(0, 8), ""],
    ["room for one size, the comment after it", field(1, eight(0)), "a comment of sixteen"],
  ])(
    "refuses a record whose ZIP64 field has %s as a damaged directory",
    async (_, extra, comment) => {
      const bytes = oneEntryWithExtra("a.txt", extra, comment);
      const refusal = "文件不是可读取的 ZIP 压缩包（目录记录损坏）。";
      await expect(fromBytes(bytes)).rejects.toThrow(refusal);
      await expect(
        readZipEntry(new Blob([bytes as BlobPart]), "a.txt", { entryBytes: 1 << 20 }),
      ).rejects.toThrow(refusal);
    },
  );

  it("reads the entry when the field holds both sizes, after a field of another kind", async () => {
    const extra = Uint8Array.from([
      ...field(0x5455, [1, 2, 3, 4, 5]),
      ...field(1, [...eight(0), ...eight(0)]),
    ]);
    const zip = await fromBytes(oneEntryWithExtra("a.txt", extra));
    expect(zip.read("a.txt")).toEqual(new Uint8Array(0));
  });
});

describe("ZipArchive damaged entries", () => {
  const text = "潮声旧信，雾港灯塔。".repeat(50);
  const size = strToU8(text).length;
  const archive = zipBytes({ "stored.txt": text, "deflated.txt": text }, ["stored.txt"]);
  // The stored entry's text is the only place the text stands in the clear.
  const flipped = archive.slice();
  flipped[Buffer.from(archive).indexOf(Buffer.from(text)) + 100] ^= 1;

  it.each([
    [
      "stored.txt",
      "declares fewer bytes than it holds",
      withDirectoryFields(archive, "stored.txt", { compressedSize: size - 9, size: size - 9 }),
    ],
    [
      "deflated.txt",
      "declares a smaller size than it inflates to",
      withDirectoryFields(archive, "deflated.txt", { size: size - 9 }),
    ],
    [
      "deflated.txt",
      "declares a larger size than it inflates to",
      withDirectoryFields(archive, "deflated.txt", { size: size + 9 }),
    ],
    ["stored.txt", "holds changed bytes", flipped],
  ])("refuses %s that %s, naming it", async (name, _, bytes) => {
    const zip = await fromBytes(bytes);
    expect(() => zip.read(name)).toThrow(`压缩包中的“${name}”已损坏（校验和不符）。`);
  });

  it("reads both entries of the undamaged archive", async () => {
    const zip = await fromBytes(archive);
    expect([zip.text("stored.txt"), zip.text("deflated.txt")]).toEqual([text, text]);
  });
});

describe("encrypted entries", () => {
  const text = "潮声旧信，雾港灯塔。".repeat(50);
  const archive = zipWithTool(
    { "stored.txt": text, "deflated.txt": text },
    { stored: ["stored.txt"], password: "口令" },
  );

  it.each(["stored.txt", "deflated.txt"])(
    "says that %s is encrypted, in every reader",
    async (name) => {
      const refusal = `压缩包中的“${name}”已加密，无法读取；请先去掉密码再选择该文件。`;
      expect((await fromBytes(archive)).names()).toEqual(["stored.txt", "deflated.txt"]);
      await expect(fromBytes(archive).then((zip) => zip.read(name))).rejects.toThrow(refusal);
      await expect(
        readZipEntry(new Blob([archive as BlobPart]), name, { entryBytes: 1 << 20 }),
      ).rejects.toThrow(refusal);
    },
  );
});

describe("entries that inflate to more than they declare", () => {
  const text = "潮声旧信，雾港灯塔。".repeat(50);
  const size = strToU8(text).length;
  const declared = size - 9;
  // The checksum of the part declared: only the length inflated shows the damage.
  const cut = withDirectoryFields(zipBytes({ "a.txt": text }), "a.txt", {
    size: declared,
    crc: crc32(strToU8(text).subarray(0, declared)),
  });
  // A megabyte that inflates to 166 MB, declaring the checksum of its first 1,000 bytes.
  const bomb = oneDeflatedEntry(
    "a.txt",
    oneLongBlock(645_000),
    1000,
    crc32(new Uint8Array(1000).fill(0x61)),
  );
  const damaged = "压缩包中的“a.txt”已损坏（校验和不符）。";

  it.each([
    ["declaring fewer bytes and their checksum", cut],
    ["declaring 1,000 bytes of a 166 MB block", bomb],
  ])("are refused by both readers: %s", async (_, bytes) => {
    const zip = await fromBytes(bytes);
    expect(() => zip.read("a.txt")).toThrow(damaged);
    await expect(
      readZipEntry(new Blob([bytes as BlobPart]), "a.txt", { entryBytes: 1 << 20 }),
    ).rejects.toThrow(damaged);
  });
});
