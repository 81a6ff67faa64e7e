import { cleanup, fireEvent, render } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { DesktopTitleBar } from "./DesktopTitleBar";
import { getCurrentWindow } from "./window";

// The real window module, watched: outside the desktop shell the buttons must
// not even reach for the window.
vi.mock("./window", async (importOriginal) => {
  const actual = await importOriginal<typeof import("./window")>();
  return { ...actual, getCurrentWindow: vi.fn(actual.getCurrentWindow) };
});

interface Call {
  cmd: string;
  args: unknown;
}

function installFakeShell(): Call[] {
  const calls: Call[] = [];
  window.__INKMEADOW_IPC__ = {
    invoke: async (cmd, argsJson) => {
      calls.push({ cmd, args: JSON.parse(argsJson) });
      return { ok: null };
    },
    registerChannel: () => {},
    unregisterChannel: () => {},
  };
  return calls;
}

/** Lets the lazily loaded window module run the operation. */
async function settle(): Promise<void> {
  await import("./window");
  for (let i = 0; i < 5; i += 1) await new Promise((done) => setTimeout(done, 0));
}

afterEach(() => {
  cleanup();
  delete window.__INKMEADOW_IPC__;
  vi.mocked(getCurrentWindow).mockClear();
});

describe("DesktopTitleBar", () => {
  it("renders the title, the save label and the labelled window buttons", () => {
    const { container, getByLabelText } = render(<DesktopTitleBar title="墨甸" />);
    expect(container.querySelector(".desktop-topbar .top-home")?.textContent).toBe("墨甸");
    expect(container.textContent).toContain(" 已保存到本地");
    expect(getByLabelText("最小化窗口").getAttribute("title")).toBe("最小化");
    expect(getByLabelText("最大化或还原窗口").getAttribute("title")).toBe("最大化或还原");
    expect(getByLabelText("关闭窗口").getAttribute("title")).toBe("关闭");
  });

  it.each([
    ["ready and saved", {}, true, [".top-settings", ".top-export"], false],
    [
      "after a failed read or save",
      { saved: false },
      false,
      [".top-settings", ".top-export"],
      false,
    ],
    ["while the library is read", { ready: false }, false, [], true],
  ])(
    "shows the save label and the library's buttons only when true: %s",
    (_, props, saved, actions, disabled) => {
      const onHome = vi.fn();
      const { container, getByLabelText } = render(
        <DesktopTitleBar title="墨甸" onHome={onHome} {...props} />,
      );
      expect(container.textContent?.includes("已保存到本地")).toBe(saved);
      expect(
        [".top-settings", ".top-export"].filter((name) => container.querySelector(name)),
      ).toEqual(actions);
      fireEvent.click(container.querySelector(".top-home")!);
      expect(onHome).toHaveBeenCalledTimes(disabled ? 0 : 1);
      // The window's own buttons work whatever the library's state.
      expect(getByLabelText("关闭窗口")).toBeTruthy();
    },
  );

  it("calls the actions it was given and ignores the missing ones", () => {
    const onHome = vi.fn();
    const onSettings = vi.fn();
    const { container } = render(
      <DesktopTitleBar title="书" onHome={onHome} onSettings={onSettings} />,
    );
    fireEvent.click(container.querySelector(".top-home")!);
    fireEvent.click(container.querySelector(".top-settings")!);
    fireEvent.click(container.querySelector(".top-export")!);
    expect(onHome).toHaveBeenCalledTimes(1);
    expect(onSettings).toHaveBeenCalledTimes(1);
  });

  it("does nothing with the window buttons or the bar outside the desktop shell", async () => {
    const { container, getByLabelText } = render(<DesktopTitleBar title="墨甸" />);
    for (const label of ["最小化窗口", "最大化或还原窗口", "关闭窗口"]) {
      fireEvent.click(getByLabelText(label));
    }
    fireEvent.mouseDown(container.querySelector(".desktop-topbar")!, { button: 0, detail: 1 });
    await settle();
    expect(getCurrentWindow).not.toHaveBeenCalled();
  });

  it.each([
    ["最小化窗口", "plugin:window|minimize"],
    ["最大化或还原窗口", "plugin:window|toggle_maximize"],
    ["关闭窗口", "plugin:window|close"],
  ])("%s sends %s in the desktop shell", async (label, cmd) => {
    const calls = installFakeShell();
    const { getByLabelText } = render(<DesktopTitleBar title="墨甸" />);
    fireEvent.click(getByLabelText(label));
    await settle();
    expect(calls.map((call) => call.cmd)).toEqual([cmd]);
    expect(getCurrentWindow).toHaveBeenCalledOnce();
  });

  it("drags from the bar's own surface only, once the pressed mouse moves, and maximises on a double press", async () => {
    const calls = installFakeShell();
    const { container } = render(<DesktopTitleBar title="墨甸" />);
    const bar = container.querySelector(".desktop-topbar")!;
    // A click: the press is released where it was.
    fireEvent.mouseDown(bar, { button: 0, detail: 1 });
    fireEvent.mouseUp(bar, { button: 0 });
    fireEvent.mouseMove(bar, { buttons: 0 });
    fireEvent.mouseDown(bar, { button: 0, detail: 2 });
    fireEvent.mouseDown(bar, { button: 0, detail: 1 });
    fireEvent.mouseMove(bar, { buttons: 1 });
    fireEvent.mouseMove(bar, { buttons: 1 });
    // The third press of a quick series presses anew, the fourth ends a
    // second double click.
    fireEvent.mouseDown(bar, { button: 0, detail: 3 });
    fireEvent.mouseUp(bar, { button: 0 });
    fireEvent.mouseDown(bar, { button: 0, detail: 4 });
    fireEvent.mouseDown(bar, { button: 2, detail: 1 });
    fireEvent.mouseMove(bar, { buttons: 2 });
    for (const child of [".top-home strong", ".top-home"]) {
      fireEvent.mouseDown(container.querySelector(child)!, { button: 0, detail: 1 });
      fireEvent.mouseMove(bar, { buttons: 1 });
      fireEvent.mouseDown(container.querySelector(child)!, { button: 0, detail: 2 });
    }
    await settle();
    expect(calls.map((call) => call.cmd)).toEqual([
      "plugin:window|internal_toggle_maximize",
      "plugin:window|start_dragging",
      "plugin:window|internal_toggle_maximize",
    ]);
  });
});
