import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

afterEach(() => {
  cleanup();
  vi.doUnmock("./sectionPages");
  vi.resetModules();
});

/** A fresh loader whose section pages module is made by `factory`. */
async function loaderWith(factory: () => Record<string, unknown>) {
  vi.resetModules();
  vi.doMock("./sectionPages", factory);
  const loader = await import("./sectionPagesLoader");
  function Probe({ needed }: { needed: boolean }) {
    const Page = loader.useSectionPages(needed);
    if (typeof Page === "function") return <Page context={{} as never} />;
    return <p>{Page ?? "没有页面"}</p>;
  }
  return { ...loader, Probe };
}

describe("the section pages, loaded apart from the library", () => {
  it("loads only when needed or asked, once, and a later screen has them from its first render", async () => {
    const made = vi.fn();
    const { Probe, loadSectionPages } = await loaderWith(() => {
      made();
      return { SectionPage: () => <p>工作台</p> };
    });
    const { rerender } = render(<Probe needed={false} />);
    await act(async () => {});
    expect(screen.getByText("没有页面")).toBeTruthy();
    expect(made).not.toHaveBeenCalled();

    rerender(<Probe needed />);
    expect(await screen.findByText("工作台")).toBeTruthy();
    await loadSectionPages();
    expect(made).toHaveBeenCalledOnce();

    cleanup();
    render(<Probe needed={false} />);
    expect(screen.getByText("工作台")).toBeTruthy();
  });

  it("has them in the first render that needs them when they were loaded ahead after the screen's first render", async () => {
    const { Probe, loadSectionPagesAhead } = await loaderWith(() => ({
      SectionPage: () => <p>工作台</p>,
      prepareWorkbench: () => {},
    }));
    // The library's screen is up before the module is in, as after the start.
    const { rerender } = render(<Probe needed={false} />);
    await act(async () => {});
    await loadSectionPagesAhead(
      () => true,
      () => null,
    );
    expect(screen.getByText("没有页面")).toBeTruthy();

    // No await: an empty stage committed first would be on the screen here.
    rerender(<Probe needed />);
    expect(screen.getByText("工作台")).toBeTruthy();
  });

  it("says why when the module cannot be loaded, and tries again on the next call", async () => {
    let fail = true;
    const { Probe, loadSectionPages } = await loaderWith(() => {
      if (fail) throw new Error("chunk missing");
      return { SectionPage: () => <p>工作台</p> };
    });
    render(<Probe needed />);
    expect(await screen.findByText(/^页面载入失败：/)).toBeTruthy();
    fail = false;
    vi.resetModules();
    await expect(loadSectionPages()).resolves.toBeTypeOf("function");
  });

  it("has the workbench prepare its first opening, on the screen the root names, once the module is in and a frame is painted", async () => {
    const prepareWorkbench = vi.fn();
    const SectionPage = () => <p>工作台</p>;
    const { loadSectionPagesAhead } = await loaderWith(() => ({ SectionPage, prepareWorkbench }));
    const onLibrary = () => true;
    const screenOpened = <main />;
    const opened = vi.fn(() => screenOpened);
    await loadSectionPagesAhead(onLibrary, opened);
    expect(prepareWorkbench).not.toHaveBeenCalled();
    await vi.waitFor(() => expect(prepareWorkbench).toHaveBeenCalledOnce());
    const [wanted, page] = prepareWorkbench.mock.calls[0];
    expect(wanted).toBe(onLibrary);
    // The screen is asked for when the workbench renders it, not before.
    expect(opened).not.toHaveBeenCalled();
    expect(page()).toBe(screenOpened);
    expect(opened).toHaveBeenCalledWith(SectionPage);
  });
});
