// @vitest-environment jsdom
// The read for the wizard across a real message port: the worker's job on one
// end (run in-process here), the page's side on the other, every argument and
// answer copied by structured clone as between threads.
import { Blob as NodeBlob } from "node:buffer";
import { afterEach, describe, expect, it } from "vitest";
import { readImport } from "./importDraft";
import { richDocumentMessages } from "./importMessages";
import { readImportOffPage, type ReaderPort } from "./importOffPage";
import { inPieces, pieceCharacters, serveImport, type ImportFileMessage } from "./importWorkerJob";
import { pageWorkInPage } from "./pageWorkInPage";
import { entityDocxBytes } from "./testing/hostileFiles.mjs";
import { fileOf, iconvBytes, pngBytes, zipBytes } from "./testing/realFiles";
import { WorkerChannel, type ChannelMessage } from "./workerChannel";

const ports: MessagePort[] = [];

/**
 * The message with the file as a Blob of Node's own: the port copies Node's
 * Blobs as a thread's port copies the platform's, but not jsdom's.
 */
async function withNodeBlobs(message: ChannelMessage): Promise<ChannelMessage> {
  if (message.kind !== "call" || message.method !== "read") return message;
  const { name, data } = message.args[0] as ImportFileMessage;
  return { ...message, args: [{ name, data: new NodeBlob([await data.arrayBuffer()]) }] };
}

/** A reader on the far end of a message channel, as the worker thread runs it. */
function readerPort(): ReaderPort & { terminated: boolean } {
  const { port1, port2 } = new MessageChannel();
  let sent = Promise.resolve();
  ports.push(port1, port2);
  const reader = new WorkerChannel((message) => port2.postMessage(message));
  port2.onmessage = (event: MessageEvent<ChannelMessage>) => reader.receive(event.data);
  serveImport(reader);
  const port = {
    terminated: false,
    onmessage: null as ReaderPort["onmessage"],
    onerror: null as ReaderPort["onerror"],
    postMessage: (message: ChannelMessage) => {
      sent = sent.then(async () => port1.postMessage(await withNodeBlobs(message)));
    },
    terminate() {
      port.terminated = true;
      port1.close();
      port2.close();
    },
  };
  port1.onmessage = (event: MessageEvent<ChannelMessage>) => port.onmessage?.(event);
  return port;
}

afterEach(() => {
  for (const port of ports.splice(0)) port.close();
});

/** Longer than one piece of the draft, so that it comes over in several. */
const novelText = [
  "书名：雾港来信",
  "作者：林深",
  "第一章 风起",
  "李云飞说道：“雨要来了。”",
  "第二章 夜谈",
  "夜里，李云问：“明天出海吗？”",
  ...Array.from({ length: 40 }, (_, index) => `第${index + 3}章 潮声\n${"浪".repeat(8_000)}`),
].join("\n");

const epub = () =>
  fileOf(
    zipBytes(
      {
        mimetype: "application/epub+zip",
        "META-INF/container.xml":
          '<?xml version="1.0"?><container xmlns="urn:oasis:names:tc:opendocument:xmlns:container" version="1.0"><rootfiles><rootfile full-path="OPS/book.opf"/></rootfiles></container>',
        "OPS/book.opf":
          '<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf"><metadata xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>雾港</dc:title></metadata>' +
          '<manifest><item id="a" href="a.xhtml"/><item id="b" href="b.xhtml"/></manifest><spine><itemref idref="a"/><itemref idref="b"/></spine></package>',
        "OPS/a.xhtml":
          '<html><body><h1>第一章 灯</h1><p onclick="x()">雾。<img src="p.png"/><img src="p.png"/></p><script>alert(1)</script></body></html>',
        "OPS/b.xhtml": "<html><body><h1>第二章 空</h1></body></html>",
        "OPS/p.png": pngBytes(),
      },
      ["mimetype"],
    ),
    "雾港.epub",
  );

describe("readImportOffPage", () => {
  it("reads a GB18030 text as the in-page read does, draft and names", async () => {
    const file = () => fileOf(iconvBytes(novelText, "GB18030"), "雾港.txt");
    const port = readerPort();
    const read = await readImportOffPage(file(), new AbortController().signal, port);
    const inPage = await readImport(file(), pageWorkInPage());
    expect(read.names).toEqual(inPage.names);
    expect(read.names).toContain("李云飞");
    const shape = (chapters: typeof read.draft.chapters) =>
      chapters.map(({ number, title, html, include }) => ({ number, title, html, include }));
    expect(read.draft.chapters).toHaveLength(42);
    expect(shape(read.draft.chapters)).toEqual(shape(inPage.draft.chapters));
    expect(read.draft.sourceNovel.chapters.map((chapter) => chapter.id)).toEqual(
      read.draft.chapters.map((row) => row.sourceChapterId),
    );
    expect(read.draft).toMatchObject({
      title: "雾港来信",
      author: "林深",
      encoding: "GB18030/GBK",
    });
    expect(port.terminated).toBe(true);
  });

  it("has the page clean an EPUB's pages, asking back for each picture they show", async () => {
    const read = await readImportOffPage(epub(), new AbortController().signal, readerPort());
    const [first, second] = read.draft.chapters;
    expect([first.title, second.title]).toEqual(["灯", "空"]);
    expect(first.html).toMatch(
      /^<p>雾。<img src="data:image\/png;base64,[^"]+"><img src="data:image\/png;base64,[^"]+"><\/p>$/,
    );
    expect(second.include).toBe(false);
    expect(read.draft.imageCount).toBe(2);
  });

  it("names untitled EPUB pages by their place in the book across the pieces the page cleans", async () => {
    const pages = ["a", "b", "c"];
    const file = fileOf(
      zipBytes(
        {
          mimetype: "application/epub+zip",
          "META-INF/container.xml":
            '<?xml version="1.0"?><container xmlns="urn:oasis:names:tc:opendocument:xmlns:container" version="1.0"><rootfiles><rootfile full-path="book.opf"/></rootfiles></container>',
          "book.opf":
            '<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf"><metadata/><manifest>' +
            pages.map((id) => `<item id="${id}" href="${id}.xhtml"/>`).join("") +
            "</manifest><spine>" +
            pages.map((id) => `<itemref idref="${id}"/>`).join("") +
            "</spine></package>",
          ...Object.fromEntries(
            pages.map((id) => [
              `${id}.xhtml`,
              `<html><body><p>${"雾".repeat(pieceCharacters / 2)}</p></body></html>`,
            ]),
          ),
        },
        ["mimetype"],
      ),
      "无题.epub",
    );
    const read = await readImportOffPage(file, new AbortController().signal, readerPort());
    expect(read.draft.chapters.map((chapter) => chapter.title)).toEqual([
      "第1章",
      "第2章",
      "第3章",
    ]);
  });

  it("passes a refusal of the reader on with its text", async () => {
    await expect(
      readImportOffPage(
        fileOf(entityDocxBytes(), "炸弹.docx"),
        new AbortController().signal,
        readerPort(),
      ),
    ).rejects.toThrow(richDocumentMessages.entityDeclarations("word/document.xml"));
  });

  it("ends the reader at once when the read is given up", async () => {
    const port = readerPort();
    const giveUp = new AbortController();
    const reading = readImportOffPage(epub(), giveUp.signal, port);
    giveUp.abort();
    await expect(reading).rejects.toThrow(/abort/i);
    expect(port.terminated).toBe(true);
  });

  it("fails with a clear text when the reader's thread fails", async () => {
    const port = readerPort();
    port.postMessage = () => port.onerror?.(new ErrorEvent("error", { message: "boom" }));
    await expect(readImportOffPage(epub(), new AbortController().signal, port)).rejects.toThrow(
      "读取文件的后台线程出错：boom",
    );
    expect(port.terminated).toBe(true);
  });
});

describe("inPieces", () => {
  const third = Math.floor(pieceCharacters / 3);
  it.each([
    [[], []],
    [
      [third, third, third, third],
      [[third, third, third], [third]],
    ],
    [
      [pieceCharacters * 2, 1],
      [[pieceCharacters * 2], [1]],
    ],
    [
      [1, pieceCharacters, 1],
      [[1], [pieceCharacters], [1]],
    ],
  ])("cuts %j into %j", (sizes, pieces) => {
    expect(inPieces(sizes, (size) => size)).toEqual(pieces);
  });
});
