import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { workspaceStorageKey } from "../../store/workspace/constants";
import type { Workspace } from "../../store/workspace/types";
import { LibraryPage } from "../library/LibraryPage";
import { libraryPageProps } from "../library/testing/libraryProps";
import { installImportWizard } from "./importWizard";
import { storeWizardServices, type WizardServices } from "../../io/importServices";
import { readImport } from "../../io/importDraft";
import { pageWorkInPage } from "../../io/pageWorkInPage";
import { fileOf, iconvBytes, zipBytes } from "../../io/testing/realFiles";

function library() {
  return <LibraryPage {...libraryPageProps()} />;
}

let uninstall: () => void = () => {};
const reload = vi.fn();

/** No application root runs beside the library page here: nothing to hold. */
const noRoot = { hold: async () => {}, release: () => {} };

/** The wizard's reads run in-process here (there is no worker thread in the test's page). */
const readInPage: WizardServices["readImportFile"] = (file, signal) =>
  readImport(file, pageWorkInPage(signal));

function install(services: Partial<WizardServices> = {}) {
  uninstall = installImportWizard({
    ...storeWizardServices(noRoot),
    readImportFile: readInPage,
    reload,
    ...services,
  });
}

beforeEach(() => {
  localStorage.clear();
  reload.mockReset();
});

afterEach(() => {
  uninstall();
  cleanup();
});

const launchers = () => document.querySelectorAll(".qv1ia-import-button");
const dialog = () => screen.getByRole("dialog", { name: "小说导入与二次创作" });
const button = (name: string) => within(dialog()).getByRole("button", { name });
const status = () => dialog().querySelector(".qv1ia-status")!.textContent;

async function choose(file: File) {
  const input = document.querySelector<HTMLInputElement>("[data-qv1ia-file-input]")!;
  Object.defineProperty(input, "files", { value: [file], configurable: true });
  fireEvent.change(input);
  await waitFor(() => expect(dialog().querySelector(".qv1ia-loading")).toBeNull(), {
    timeout: 15_000,
  });
}

describe("the launcher", () => {
  it("takes the place of the library's own import control, once per showing of the library", async () => {
    install();
    const first = render(library());
    await waitFor(() => expect(launchers()).toHaveLength(1));
    const original = document.querySelector<HTMLElement>("[data-qv1ia-original-import]")!;
    expect(original.textContent).toContain("导入作品");
    expect(original.hidden).toBe(true);
    expect(launchers()[0].textContent).toBe("导入 / 二次创作");
    expect(launchers()[0].querySelector("svg")).not.toBeNull();
    expect(launchers()[0].previousElementSibling).toBe(original);

    first.unmount();
    const second = render(library());
    await waitFor(() => expect(launchers()).toHaveLength(1));
    second.rerender(library());
    await Promise.resolve();
    expect(launchers()).toHaveLength(1);

    uninstall();
    expect(launchers()).toHaveLength(0);
    expect(document.querySelector<HTMLElement>(".library-tools label.file-button")!.hidden).toBe(
      false,
    );
  });
  it("opens no dialog for a file picked just before it was removed", async () => {
    install();
    render(library());
    await waitFor(() => expect(launchers()).toHaveLength(1));
    const input = document.querySelector<HTMLInputElement>("[data-qv1ia-file-input]")!;
    Object.defineProperty(input, "files", {
      value: [fileOf("正文", "书.txt")],
      configurable: true,
    });
    fireEvent.change(input);
    uninstall();
    // The dialog's module loads after the pick.
    await import("./importWizardDialog");
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});

describe("the dialog", () => {
  it.each(["取消", "关闭"])(
    "gives up the read of the file when %s is pressed while it is read",
    async (label) => {
      let given: AbortSignal | null = null;
      install({
        readImportFile: (_file, signal) => {
          given = signal;
          return new Promise(() => {});
        },
      });
      render(library());
      await waitFor(() => expect(launchers()).toHaveLength(1));
      const input = document.querySelector<HTMLInputElement>("[data-qv1ia-file-input]")!;
      Object.defineProperty(input, "files", {
        value: [fileOf("正文", "书.txt")],
        configurable: true,
      });
      fireEvent.change(input);
      await waitFor(() => expect(dialog().querySelector(".qv1ia-loading")).not.toBeNull());
      expect(given!.aborted).toBe(false);
      fireEvent.click(button(label));
      expect(screen.queryByRole("dialog")).toBeNull();
      expect(given!.aborted).toBe(true);
    },
  );

  it("closes on Escape, but not on the input method's Escape", async () => {
    install();
    render(library());
    await waitFor(() => expect(launchers()).toHaveLength(1));
    await choose(fileOf("第一章 甲\n正文", "a.txt"));
    const title = within(dialog()).getByRole("textbox", { name: "作品名称" });
    for (const imeKey of [{ isComposing: true }, { keyCode: 229 }])
      fireEvent.keyDown(title, { key: "Escape", ...imeKey });
    expect(dialog()).toBeTruthy();
    fireEvent.keyDown(title, { key: "Escape" });
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("shows why a file cannot be read, and closes without writing", async () => {
    install();
    render(library());
    await waitFor(() => expect(launchers()).toHaveLength(1));
    await choose(fileOf("%PDF", "book.pdf"));
    expect(within(dialog()).getByText("导入解析失败")).toBeTruthy();
    expect(
      within(dialog()).getByText("仅支持 TXT、Markdown、DOCX、EPUB 和 Inkmeadow 工程 ZIP"),
    ).toBeTruthy();
    fireEvent.click(within(dialog()).getAllByRole("button", { name: "关闭" }).at(-1)!);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(localStorage.getItem(workspaceStorageKey)).toBeNull();
  });

  it("says in plain words that a cut-off DOCX is damaged", async () => {
    install();
    render(library());
    await waitFor(() => expect(launchers()).toHaveLength(1));
    const docx = zipBytes({
      "word/document.xml": `<w:document>${"<w:p/>".repeat(400)}</w:document>`,
    });
    await choose(new File([docx.slice(0, docx.length >> 1)], "书.docx"));
    expect(within(dialog()).getByText("导入解析失败")).toBeTruthy();
    expect(dialog().querySelector(".qv1ia-issues")!.textContent).toBe(
      "文件不是可读取的 ZIP 压缩包（文件已损坏）。",
    );
  });

  it("keeps each volume's chapters together when every volume numbers its chapters from 1", async () => {
    install();
    render(library());
    await waitFor(() => expect(launchers()).toHaveLength(1));
    const text = "第一卷\n第1章 风起\n甲\n第2章 夜谈\n乙\n第二卷\n第1章 出海\n丙\n第2章 归来\n丁";
    await choose(fileOf(text, "两卷.txt"));
    fireEvent.click(button("下一步"));
    fireEvent.click(button("下一步"));
    fireEvent.click(button("上一步"));
    expect(
      (within(dialog()).getAllByRole("textbox", { name: "章节标题" }) as HTMLInputElement[]).map(
        (input) => input.value,
      ),
    ).toEqual(["风起", "夜谈", "出海", "归来"]);
  });

  it("walks a GB18030 novel through the four steps and writes it once confirmed", async () => {
    install();
    render(library());
    await waitFor(() => expect(launchers()).toHaveLength(1));
    const text =
      "书名：雾港来信\n作者：林深\n第一章 风起\n李云说道：“<b>走</b>。”\n第二章 夜谈\n李云飞和李云。\n第三章 归来\n归来了。";
    await choose(fileOf(iconvBytes(text, "GB18030"), "雾港.txt"));

    // Step 1: the summary, escaped as text.
    expect(within(dialog()).getByText("GB18030/GBK")).toBeTruthy();
    expect(within(dialog()).getByText("TXT")).toBeTruthy();
    expect(dialog().querySelector("b")).toBeNull();
    expect(dialog().textContent).toContain("李云说道：“<b>走</b>。”");
    const title = within(dialog()).getByRole("textbox", { name: "作品名称" }) as HTMLInputElement;
    expect(title.value).toBe("雾港来信");
    fireEvent.input(title, { target: { value: "  " } });
    fireEvent.click(button("下一步"));
    expect(status()).toBe("作品名称不能为空。");
    fireEvent.input(within(dialog()).getByRole("textbox", { name: "作品名称" }), {
      target: { value: "雾港新编" },
    });
    fireEvent.click(button("下一步"));

    // Step 2: renumbering moves a chapter; unticking every chapter is refused.
    expect(dialog().querySelector(".qv1ia-count")!.textContent).toBe("3 / 3 章已选择");
    const checks = within(dialog()).getAllByRole("checkbox") as HTMLInputElement[];
    for (const check of checks) fireEvent.click(check);
    expect(dialog().querySelector(".qv1ia-count")!.textContent).toBe("0 / 3 章已选择");
    fireEvent.click(button("下一步"));
    expect(status()).toBe("至少需要选择一个章节。");
    for (const check of within(dialog()).getAllByRole("checkbox")) fireEvent.click(check);
    const numbers = within(dialog()).getAllByRole("spinbutton", { name: "序号" });
    fireEvent.input(numbers[2], { target: { value: "0" } });
    fireEvent.click(button("下一步"));
    fireEvent.click(button("上一步"));
    expect(
      (within(dialog()).getAllByRole("textbox", { name: "章节标题" }) as HTMLInputElement[]).map(
        (input) => input.value,
      ),
    ).toEqual(["风起", "归来", "夜谈"]);
    fireEvent.click(button("下一步"));

    // Step 3: the candidates, disabled; one enabled and renamed.
    const sources = (
      within(dialog()).getAllByRole("textbox", { name: "原名称" }) as HTMLInputElement[]
    ).map((input) => input.value);
    expect(sources).toContain("李云");
    const row = within(dialog())
      .getAllByRole("textbox", { name: "原名称" })
      .find((input) => (input as HTMLInputElement).value === "李云")!
      .closest("tr")!;
    // Counted a slice at a time: on a busy machine the first slice may not reach it.
    expect(await within(row).findByText("3 处")).toBeTruthy();
    fireEvent.input(within(row).getByRole("textbox", { name: "新名称" }), {
      target: { value: "周衡" },
    });
    fireEvent.click(within(row).getByRole("checkbox"));
    expect(button("添加人物关系").hasAttribute("disabled")).toBe(true);
    fireEvent.click(button("下一步"));

    // Step 4: direct import.
    fireEvent.click(within(dialog()).getByRole("radio", { name: /直接导入/ }));
    expect(within(dialog()).getByText("配置检查通过。确认后才会一次性写入工作区。")).toBeTruthy();
    fireEvent.click(button("确认写入"));
    // The write loads the output's module and stores the workspace: slow on a busy machine.
    await waitFor(() => expect(status()).toBe("已写入 1 部作品，正在重新载入书库…"), {
      timeout: 15_000,
    });
    await waitFor(() => expect(reload).toHaveBeenCalledTimes(1), { timeout: 15_000 });
    const stored = JSON.parse(localStorage.getItem(workspaceStorageKey)!) as Workspace;
    const imported = stored.novels.at(-1)!;
    expect(imported.title).toBe("雾港新编");
    expect(stored.activeNovelId).toBe(imported.id);
    expect(imported.chapters.map((chapter) => [chapter.number, chapter.title])).toEqual([
      [1, "风起"],
      [2, "归来"],
      [3, "夜谈"],
    ]);
    // Only 李云 is mapped, so it is replaced inside 李云飞 too.
    expect(imported.chapters[2].content).toBe("<p>周衡飞和周衡。</p>");
    expect(imported.characters.map((character) => character.name)).toContain("周衡");
  });

  it("opens the mapping step of a long book at once and fills in its counts, the newest ones winning", async () => {
    install();
    render(library());
    await waitFor(() => expect(launchers()).toHaveLength(1));
    const names = ["沈砚", "林晚汐", "周衡", "韩越", "顾川", "苏禾"];
    const filler = "雨夜灯塔潮声旧信码头北岸风雾".repeat(60);
    const chapters = Array.from({ length: 1500 }, (_, index) => {
      const name = names[index % names.length];
      return `第${index + 1}章 潮声\n${name}说道：“走吧。”${filler}\n林晚汐点头。`;
    });
    await choose(fileOf(chapters.join("\n"), "长卷.txt"));
    fireEvent.click(button("下一步"));
    fireEvent.click(button("下一步"));

    // The step is on screen while its counts are still being made, and the
    // page gets its turns meanwhile.
    const hitCells = () => Array.from(dialog().querySelectorAll(".qv1ia-mappings .qv1ia-hits"));
    expect(hitCells().length).toBeGreaterThan(0);
    expect(hitCells().every((cell) => cell.textContent === "统计中…")).toBe(true);
    await new Promise((turn) => setTimeout(turn, 0));
    expect(hitCells().every((cell) => cell.textContent === "统计中…")).toBe(true);

    // A mapping enabled while they are counted: the counts shown are the newest.
    const row = (source: string) =>
      within(dialog())
        .getAllByRole("textbox", { name: "原名称" })
        .find((input) => (input as HTMLInputElement).value === source)!
        .closest("tr")!;
    fireEvent.click(within(row("林晚汐")).getByRole("checkbox"));
    await waitFor(
      () => expect(hitCells().every((cell) => cell.textContent !== "统计中…")).toBe(true),
      { timeout: 30_000 },
    );
    expect(within(row("林晚汐")).getByRole("checkbox")).toHaveProperty("checked", true);
    // 250 speakers and 1,500 nods.
    expect(row("林晚汐").querySelector(".qv1ia-hits")!.textContent).toBe("1750 处");
    expect(row("沈砚").querySelector(".qv1ia-hits")!.textContent).toBe("250 处");
    expect(row("林晚汐").querySelector(".qv1ia-hits")!.getAttribute("title")).toContain("潮声：");

    // Back and forth: the counts are known and show at once.
    fireEvent.click(button("下一步"));
    fireEvent.click(button("上一步"));
    expect(row("林晚汐").querySelector(".qv1ia-hits")!.textContent).toBe("1750 处");
  }, 60_000);

  it("offers 添加人物关系 once two added mappings are given their new names", async () => {
    install();
    render(library());
    await waitFor(() => expect(launchers()).toHaveLength(1));
    await choose(fileOf("第一章 甲\n沈砚见了顾川。", "a.txt"));
    fireEvent.click(button("下一步"));
    fireEvent.click(button("下一步"));
    fireEvent.click(button("添加映射"));
    fireEvent.click(button("添加映射"));
    const rows = Array.from(dialog().querySelectorAll(".qv1ia-mappings tbody tr"));
    expect(button("添加人物关系").hasAttribute("disabled")).toBe(true);
    [
      ["沈砚", "周衡"],
      ["顾川", "韩越"],
    ].forEach(([source, target], index) => {
      fireEvent.input(within(rows[index] as HTMLElement).getByRole("textbox", { name: "原名称" }), {
        target: { value: source },
      });
      fireEvent.input(within(rows[index] as HTMLElement).getByRole("textbox", { name: "新名称" }), {
        target: { value: target },
      });
    });
    expect(button("添加人物关系").hasAttribute("disabled")).toBe(false);
    expect(dialog().querySelector(".qv1ia-relationships .qv1ia-empty")!.textContent).toBe(
      "尚未添加人物关系。",
    );
    fireEvent.click(button("添加人物关系"));
    const people = within(dialog()).getAllByRole("combobox", { name: "起点人物" });
    expect(people).toHaveLength(1);
    expect((people[0] as HTMLSelectElement).selectedOptions[0].textContent).toBe("周衡");

    // A new name cleared again takes the offer back.
    fireEvent.input(
      within(dialog().querySelectorAll(".qv1ia-mappings tbody tr")[1] as HTMLElement).getByRole(
        "textbox",
        { name: "新名称" },
      ),
      { target: { value: " " } },
    );
    expect(button("添加人物关系").hasAttribute("disabled")).toBe(true);
  });

  it("shows the people of the relationship rows by the new names as they are typed", async () => {
    install();
    render(library());
    await waitFor(() => expect(launchers()).toHaveLength(1));
    await choose(fileOf("第一章 甲\n沈砚见了顾川。", "a.txt"));
    fireEvent.click(button("下一步"));
    fireEvent.click(button("下一步"));
    for (let index = 0; index < 3; index += 1) fireEvent.click(button("添加映射"));
    const mappingRow = (index: number) =>
      dialog().querySelectorAll(".qv1ia-mappings tbody tr")[index] as HTMLElement;
    const typeTarget = (index: number, value: string) =>
      fireEvent.input(within(mappingRow(index)).getByRole("textbox", { name: "新名称" }), {
        target: { value },
      });
    ["沈砚", "顾川", "林晚"].forEach((source, index) =>
      fireEvent.input(within(mappingRow(index)).getByRole("textbox", { name: "原名称" }), {
        target: { value: source },
      }),
    );
    typeTarget(0, "周衡");
    typeTarget(1, "韩越");
    fireEvent.click(button("添加人物关系"));
    const choices = (name: string) =>
      within(dialog())
        .getAllByRole("combobox", { name })
        .map((select) => [
          (select as HTMLSelectElement).selectedOptions[0]?.textContent,
          Array.from((select as HTMLSelectElement).options, (option) => option.textContent),
        ]);
    expect(choices("起点人物")).toEqual([["周衡", ["周衡", "韩越"]]]);

    // Renamed, named for the first time, and cleared: each shows at once.
    typeTarget(0, "周恒");
    typeTarget(2, "苏晚");
    expect(choices("起点人物")).toEqual([["周恒", ["周恒", "韩越", "苏晚"]]]);
    expect(choices("终点人物")).toEqual([["韩越", ["周恒", "韩越", "苏晚"]]]);
    typeTarget(1, "");
    expect(choices("终点人物")).toEqual([["", ["", "周恒", "苏晚"]]]);
  });

  it("counts a name's hits as it is typed, and again when it is corrected", async () => {
    install();
    render(library());
    await waitFor(() => expect(launchers()).toHaveLength(1));
    await choose(fileOf("第一章 甲\n沈砚见了顾川，沈砚笑了。", "a.txt"));
    fireEvent.click(button("下一步"));
    fireEvent.click(button("下一步"));
    fireEvent.click(button("添加映射"));
    const row = dialog().querySelector(".qv1ia-mappings tbody tr") as HTMLElement;
    const source = within(row).getByRole("textbox", { name: "原名称" });
    const hits = () => row.querySelector(".qv1ia-hits")!.textContent;
    await waitFor(() => expect(hits()).toBe("0 处"));
    fireEvent.input(source, { target: { value: "沈砚" } });
    await waitFor(() => expect(hits()).toBe("2 处"));
    expect(row.querySelector(".qv1ia-hits")!.getAttribute("title")).toContain("甲：沈砚见了顾川");
    fireEvent.input(source, { target: { value: "顾川" } });
    await waitFor(() => expect(hits()).toBe("1 处"));
    // An alias counts with its source.
    fireEvent.input(within(row).getByRole("textbox", { name: "别名" }), {
      target: { value: "沈砚" },
    });
    await waitFor(() => expect(hits()).toBe("3 处"));
    expect(row.isConnected).toBe(true);
  });

  it("keeps 确认写入 disabled while the check lists issues, and shows a failed write", async () => {
    install({ writeImport: () => Promise.reject(new Error("磁盘已满")) });
    render(library());
    await waitFor(() => expect(launchers()).toHaveLength(1));
    await choose(fileOf("第一章 甲\n正文", "a.txt"));
    fireEvent.click(button("下一步"));
    fireEvent.click(button("下一步"));
    fireEvent.click(button("添加映射"));
    fireEvent.click(button("下一步"));
    expect(within(dialog()).getByText("启用的映射必须填写原名称和新名称。")).toBeTruthy();
    expect(button("确认写入").hasAttribute("disabled")).toBe(true);
    fireEvent.click(button("上一步"));
    fireEvent.click(within(dialog()).getByRole("button", { name: "删除" }));
    fireEvent.click(button("下一步"));
    fireEvent.click(button("确认写入"));
    await waitFor(() => expect(status()).toBe("写入失败：磁盘已满"), { timeout: 15_000 });
    expect(button("确认写入").hasAttribute("disabled")).toBe(false);
    expect(reload).not.toHaveBeenCalled();
  });
});
