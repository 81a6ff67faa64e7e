import { afterEach, describe, expect, it, vi } from "vitest";
import {
  downloadPlainTextExport,
  downloadText,
  formatClockTime,
  formatDate,
  formatDateTime,
} from "./textHelpers";

describe("formatClockTime", () => {
  it("writes hour and minute with two digits each", () => {
    const local = new Date(2026, 0, 2, 9, 5, 30);
    expect(formatClockTime(local.toISOString())).toBe("09:05");
    expect(formatClockTime(new Date(2026, 0, 2, 23, 59).toISOString())).toBe("23:59");
    expect(formatClockTime(new Date(2026, 0, 2, 0, 7).toISOString())).toBe("00:07");
  });

  it("gives nothing for a text that is no time", () => {
    expect(formatClockTime("not a time")).toBe("");
  });
});

describe("formatDate", () => {
  it.each([
    ["a one-digit month and day", new Date(2026, 0, 5, 8, 0, 0)],
    ["two-digit month and day", new Date(2026, 11, 13, 23, 59, 59)],
    ["the first moment of a year", new Date(2027, 0, 1, 0, 0, 0)],
    ["a leap day", new Date(2028, 1, 29, 12, 0, 0)],
  ])("writes what toLocaleDateString writes in zh-CN: %s", (_name, local) => {
    expect(formatDate(local.toISOString())).toBe(local.toLocaleDateString("zh-CN"));
  });

  it("gives nothing for a text that is no time", () => {
    expect(formatDate("昨天")).toBe("");
    expect(formatDate("")).toBe("");
  });
});

describe("formatDateTime", () => {
  it("writes what toLocaleString writes in zh-CN, and keeps a text that is no time", () => {
    for (const local of [new Date(2026, 0, 5, 8, 0, 0), new Date(2026, 11, 13, 19, 40, 25)]) {
      expect(formatDateTime(local.toISOString())).toBe(local.toLocaleString("zh-CN"));
    }
    expect(formatDateTime("昨天")).toBe("昨天");
  });
});

describe("downloads", () => {
  afterEach(() => vi.restoreAllMocks());

  function captureDownload() {
    const blobs: Blob[] = [];
    const revoked: string[] = [];
    vi.spyOn(URL, "createObjectURL").mockImplementation((blob) => {
      blobs.push(blob as Blob);
      return `blob:test/${blobs.length}`;
    });
    vi.spyOn(URL, "revokeObjectURL").mockImplementation((url) => void revoked.push(url));
    const clicks: Array<{ download: string; href: string; revokedBefore: number }> = [];
    vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (
      this: HTMLAnchorElement,
    ) {
      clicks.push({ download: this.download, href: this.href, revokedBefore: revoked.length });
    });
    return { blobs, revoked, clicks };
  }

  it("downloadText clicks one link and revokes its URL only once the download has started", async () => {
    vi.useFakeTimers();
    const seen = captureDownload();
    downloadText("笔记.txt", "你好");
    expect(seen.clicks).toEqual([{ download: "笔记.txt", href: "blob:test/1", revokedBefore: 0 }]);
    vi.advanceTimersByTime(1000);
    expect(seen.revoked).toEqual([]);
    vi.advanceTimersByTime(500);
    expect(seen.revoked).toEqual(["blob:test/1"]);
    vi.useRealTimers();
    expect(seen.blobs[0].type).toBe("text/plain;charset=utf-8");
    expect(await seen.blobs[0].text()).toBe("你好");
  });

  it("downloadPlainTextExport saves the Markdown export", async () => {
    const seen = captureDownload();
    await downloadPlainTextExport(
      {
        title: "雾港",
        author: "",
        chapters: [{ number: 1, title: "来信", content: "<p>正文</p>" }],
      },
      "md",
    );
    expect(seen.clicks[0].download).toBe("雾港.md");
    expect(seen.blobs[0].type).toBe("text/markdown;charset=utf-8");
    expect(await seen.blobs[0].text()).toBe("# 雾港\n\n作者：未署名\n\n## 第1章 来信\n\n正文");
  });
});
