import { act, cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { strToU8, zipSync } from "fflate";
import { chapter, novel } from "../../store/workspace/testing/fixtures";
import { buildMarkdownMirrorBlob } from "../../io/markdownMirror";
import { zipTexts } from "../../io/testing/exportFixtures";
import { renderNovelPage } from "../testing/novelPageHarness";
import { coverCropRegion, maxCoverBytes } from "./cover";
import { NovelSettingsPage } from "./NovelSettingsPage";
import { pngDeclaring } from "../../io/testing/pictures";

// The exports run through the page's slices; a busy machine may take a while.
const patient = { timeout: 10_000 };

const alert = vi.fn();
beforeEach(() => {
  window.alert = alert;
});
afterEach(() => {
  cleanup();
  alert.mockReset();
  vi.useRealTimers();
});

function mount(onSave: () => Promise<void> = async () => undefined, changes = {}) {
  return renderNovelPage(
    novel("n", { title: "雾港", targetWords: 200000, ...changes }),
    (props) => <NovelSettingsPage {...props} onSave={onSave} />,
  );
}

describe("cover picture", () => {
  it.each([
    [1200, 1200, { x: 150, y: 0, width: 900, height: 1200 }],
    [600, 1200, { x: 0, y: 200, width: 600, height: 800 }],
    [900, 1200, { x: 0, y: 0, width: 900, height: 1200 }],
  ])("crops %d x %d to its centred 3:4 region", (width, height, region) => {
    expect(coverCropRegion(width, height)).toEqual(region);
  });

  it("refuses a file over 8 MiB and takes one of exactly 8 MiB to be read", async () => {
    mount();
    const input = document.querySelector('.cover-manager input[type="file"]') as HTMLInputElement;
    const choose = (size: number) =>
      fireEvent.change(input, {
        target: { files: [new File([new Uint8Array(size)], "cover.png", { type: "image/png" })] },
      });
    choose(maxCoverBytes + 1);
    expect(alert).toHaveBeenCalledWith("封面图片不能超过 8 MB。");
    alert.mockReset();
    choose(maxCoverBytes);
    // No image decoder here: the file is read and refused as a picture, not for its size.
    await waitFor(() => expect(alert).toHaveBeenCalled());
    expect(alert.mock.calls[0][0]).toMatch(/^封面图片无法读取：/);
  });

  it("refuses a picture that declares more than 100 M pixels before decoding it", async () => {
    mount();
    const input = document.querySelector('.cover-manager input[type="file"]') as HTMLInputElement;
    for (const [width, height, alerted] of [
      [10_001, 10_000, "封面图片不能超过 1 亿像素。"],
      // No image decoder here: read on, and refused as a picture.
      [10_000, 10_000, expect.stringMatching(/^封面图片无法读取：/)],
    ] as const) {
      const file = new File([pngDeclaring(width, height)], "cover.png", { type: "image/png" });
      fireEvent.change(input, { target: { files: [file] } });
      await waitFor(() => expect(alert).toHaveBeenCalled());
      expect(alert.mock.calls).toEqual([[alerted]]);
      alert.mockReset();
    }
  });
});

describe("NovelSettingsPage", () => {
  it("stores the target as the number entered, 0 for text that is none", () => {
    const page = mount();
    const target = screen.getByLabelText("全书目标字数") as HTMLInputElement;
    fireEvent.change(target, { target: { value: "abc" } });
    expect(page.novel().targetWords).toBe(0);
    expect(target.value).toBe("abc");
    fireEvent.change(target, { target: { value: "350000" } });
    expect(page.novel().targetWords).toBe(350000);
    fireEvent.change(screen.getByLabelText("题材"), { target: { value: "悬疑" } });
    expect(page.novel().genre).toBe("悬疑");
  });

  it("shows saving, then saved for 1.8 s, and an error until the next attempt", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    let fail = false;
    mount(async () => {
      if (fail) throw new Error("disk full");
    });
    const state = () => document.querySelector(".settings-save [role=status]")?.textContent;
    expect(state()).toBe("修改会自动保存，也可以在这里立即确认保存。");
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "保存作品设置" })));
    expect(state()).toBe("作品设置已保存");
    await act(async () => vi.advanceTimersByTime(1800));
    expect(state()).toBe("修改会自动保存，也可以在这里立即确认保存。");
    fail = true;
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "保存作品设置" })));
    expect(state()).toBe("保存失败，请重试");
    await act(async () => vi.advanceTimersByTime(5000));
    expect(state()).toBe("保存失败，请重试");
  });

  it("says where an export went, and what failed when one fails", async () => {
    URL.createObjectURL = vi.fn(() => "blob:x");
    URL.revokeObjectURL = vi.fn();
    mount(undefined, { chapters: [] });
    const status = () => document.querySelector(".page-status")?.textContent;
    fireEvent.click(screen.getByRole("button", { name: "TXT" }));
    await waitFor(() => expect(status()).toMatch(/^TXT 已导出为“.*\.txt”，保存在下载文件夹。$/));
    // A book without chapters has no EPUB; the reason is shown, not dropped.
    fireEvent.click(screen.getByRole("button", { name: "EPUB" }));
    await waitFor(() =>
      expect(status()).toBe("EPUB 导出失败：这部作品还没有章节，无法生成 EPUB：请先添加至少一章。"),
    );
  });

  it("names the file the desktop shell saved, and a file it could not save", async () => {
    // The shell saves a second file of the same name beside the first.
    const saved = new Set<string>();
    let made = 0;
    URL.createObjectURL = vi.fn(() => `blob:app://localhost/${++made}`);
    URL.revokeObjectURL = vi.fn();
    let full = false;
    vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (
      this: HTMLAnchorElement,
    ) {
      const uri = this.href;
      const dot = this.download.lastIndexOf(".");
      let name = this.download;
      for (let n = 1; saved.has(name); n += 1)
        name = `${this.download.slice(0, dot)} (${n})${this.download.slice(dot)}`;
      saved.add(name);
      queueMicrotask(() =>
        window.dispatchEvent(
          full
            ? new CustomEvent("inkmeadow:download-failed", { detail: { uri, error: "磁盘已满" } })
            : new CustomEvent("inkmeadow:download-saved", {
                detail: { uri, path: `/home/作者/下载/${name}` },
              }),
        ),
      );
    });
    window.__INKMEADOW_IPC__ = {
      invoke: async () => ({ err: "no commands here", sent: {} }),
      registerChannel: () => undefined,
      unregisterChannel: () => undefined,
    };
    try {
      mount(undefined, { title: "潮声𠀀录🌊" });
      const status = () => document.querySelector(".page-status")?.textContent;
      for (const name of ["潮声𠀀录🌊.txt", "潮声𠀀录🌊 (1).txt"]) {
        fireEvent.click(screen.getByRole("button", { name: "TXT" }));
        await waitFor(
          () => expect(status()).toBe(`TXT 已导出为“${name}”，保存在下载文件夹。`),
          patient,
        );
      }
      fireEvent.click(screen.getByRole("button", { name: "工程包" }));
      await waitFor(
        () => expect(status()).toBe("工程包 已导出为“潮声𠀀录🌊-工程包.zip”，保存在下载文件夹。"),
        patient,
      );
      fireEvent.click(screen.getByRole("button", { name: "工程包" }));
      await waitFor(
        () =>
          expect(status()).toBe("工程包 已导出为“潮声𠀀录🌊-工程包 (1).zip”，保存在下载文件夹。"),
        patient,
      );
      full = true;
      fireEvent.click(screen.getByRole("button", { name: "Markdown" }));
      await waitFor(
        () => expect(status()).toBe("Markdown 导出失败：文件未能保存：磁盘已满"),
        patient,
      );
    } finally {
      delete window.__INKMEADOW_IPC__;
    }
  });
});

describe("merging an edited Markdown mirror", () => {
  const confirm = vi.fn(() => true);
  beforeEach(() => {
    window.confirm = confirm;
  });
  afterEach(() => confirm.mockClear());

  it("merges one mirror at a time: a second file chosen while the first is read is refused", async () => {
    const page = mount(undefined, {
      chapters: [chapter("c1", 1, { title: "灯塔", content: "<p>雾从海上来。</p>" })],
    });
    const files = await zipTexts(await buildMarkdownMirrorBlob(page.novel()));
    files["章节/0001-灯塔.md"] = files["章节/0001-灯塔.md"].replace("雾从海上来。", "雾散了。");
    const zip = zipSync(Object.fromEntries(Object.entries(files).map(([k, v]) => [k, strToU8(v)])));
    const input = document.querySelector(
      '.settings-actions input[type="file"]',
    ) as HTMLInputElement;
    const choose = () =>
      fireEvent.change(input, { target: { files: [new File([zip], "mirror.zip")] } });
    choose();
    choose();
    await waitFor(
      () => expect(alert).toHaveBeenCalledWith("已安全合并 1 个章节，可从版本历史恢复。"),
      patient,
    );
    // Whatever the second choice would have done has had its time.
    await act(() => new Promise((resolve) => setTimeout(resolve, 200)));
    expect(confirm).toHaveBeenCalledTimes(1);
    expect(alert).toHaveBeenCalledTimes(1);
    const [merged] = page.novel().chapters;
    expect(merged.content).toBe("<p>雾散了。</p>");
    expect(merged.versions.map((version) => version.content)).toEqual(["<p>雾从海上来。</p>"]);
    // Once the merge is over, the next file is read again.
    choose();
    await waitFor(() => expect(alert).toHaveBeenCalledTimes(2), patient);
    expect(alert).toHaveBeenLastCalledWith("镜像中的章节与当前作品一致，没有需要合并的变化。");
  });

  it("merges one mirror at a time across leaving the page and coming back", async () => {
    const book = {
      chapters: [chapter("c1", 1, { title: "灯塔", content: "<p>雾从海上来。</p>" })],
    };
    const files = await zipTexts(await buildMarkdownMirrorBlob(novel("n", book)));
    files["章节/0001-灯塔.md"] = files["章节/0001-灯塔.md"].replace("雾从海上来。", "雾散了。");
    const zip = zipSync(Object.fromEntries(Object.entries(files).map(([k, v]) => [k, strToU8(v)])));
    const choose = () =>
      fireEvent.change(document.querySelector('.settings-actions input[type="file"]')!, {
        target: { files: [new File([zip], "mirror.zip")] },
      });
    const first = mount(undefined, book);
    choose();
    // The page left and opened again (on the same novel) while the first file is read.
    first.unmount();
    const again = mount(undefined, book);
    choose();
    await waitFor(() => expect(alert).toHaveBeenCalled(), patient);
    await act(() => new Promise((resolve) => setTimeout(resolve, 200)));
    expect(confirm).toHaveBeenCalledTimes(1);
    expect(again.novel().chapters[0].versions).toHaveLength(0);
    // Once the first merge is over, the page reopened reads a file again.
    choose();
    await waitFor(() => expect(confirm).toHaveBeenCalledTimes(2), patient);
  });

  it("merges nothing and says why when the chapters were renumbered since the mirror", async () => {
    const page = mount(undefined, {
      chapters: [
        chapter("c1", 1, { title: "灯塔", content: "<p>雾从海上来。</p>" }),
        chapter("c2", 2, { title: "潮汐", content: "<p>潮水退去。</p>" }),
      ],
    });
    const written = page.novel();
    const files = await zipTexts(await buildMarkdownMirrorBlob(written));
    const zip = zipSync(Object.fromEntries(Object.entries(files).map(([k, v]) => [k, strToU8(v)])));
    // A chapter put in front of both after the mirror was written.
    const before = chapter("c0", 1, { title: "序", content: "<p>序章。</p>" });
    const [first, second] = written.chapters;
    const renumbered = [before, { ...first, number: 2 }, { ...second, number: 3 }];
    cleanup();
    const now = mount(undefined, { chapters: renumbered });
    const input = document.querySelector(
      '.settings-actions input[type="file"]',
    ) as HTMLInputElement;
    fireEvent.change(input, { target: { files: [new File([zip], "mirror.zip")] } });
    await waitFor(() => expect(alert).toHaveBeenCalled(), patient);
    expect(alert.mock.calls).toEqual([
      [
        "没有合并任何章节：镜像导出后章节已重新编号，2 个章节文件可能属于相邻章节。请重新导出镜像后再修改。\n\n第1章《灯塔》\n第2章《潮汐》",
      ],
    ]);
    expect(confirm).not.toHaveBeenCalled();
    expect(now.novel().chapters).toEqual(renumbered);
  });
});
