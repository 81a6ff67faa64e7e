import type { MouseEvent, ReactNode } from "react";
import { BookOpen, Check, ChevronDown, Menu, Minus, Settings, Square, X } from "lucide-react";
import { isDesktopShell } from "./desktop";
import type { AppWindow } from "./window";

export interface DesktopTitleBarProps {
  title: string;
  onHome?: () => void;
  onExport?: () => void;
  onSettings?: () => void;
  /**
   * False while the stored library is still read: the bar then shows no save
   * state, no settings or export button, and its title does nothing.
   */
  ready?: boolean;
  /** False when "已保存到本地" would be untrue: the library could not be read or a save failed. */
  saved?: boolean;
  /** A short notice shown in the bar's free middle, where it covers no control. */
  notice?: ReactNode;
}

let windowModule: Promise<typeof import("./window")> | undefined;

/** Runs a window operation; outside the desktop shell it does nothing. */
function withWindow(operation: (win: AppWindow) => Promise<void>): void {
  if (!isDesktopShell()) return;
  windowModule ??= import("./window");
  // The click does not wait: a failure surfaces as an unhandled rejection.
  void windowModule.then((module) => operation(module.getCurrentWindow()));
}

/** Ends the wait for the pressed mouse to move (a move or a release). */
let stopWaitingForMove: (() => void) | undefined;

/**
 * Only the bar's own surface is a drag region, never its buttons or labels.
 * The window is moved once the pressed mouse moves, never on the press alone:
 * while the window manager moves a window it keeps the release, and the
 * page would never see the second press of a double click as one.
 */
function onBarMouseDown(event: MouseEvent<HTMLElement>): void {
  if (event.button !== 0 || event.target !== event.currentTarget) return;
  stopWaitingForMove?.();
  // Presses come in a series while they follow quickly: each second one ends
  // a double click (two quick double clicks maximise and restore).
  if (event.detail % 2 === 0) {
    withWindow((win) => win.internalToggleMaximize());
    return;
  }
  const onMove = (move: globalThis.MouseEvent) => {
    stop();
    if ((move.buttons & 1) !== 0) withWindow((win) => win.startDragging());
  };
  const stop = () => {
    window.removeEventListener("mousemove", onMove);
    window.removeEventListener("mouseup", stop);
    stopWaitingForMove = undefined;
  };
  window.addEventListener("mousemove", onMove);
  window.addEventListener("mouseup", stop);
  stopWaitingForMove = stop;
}

export function DesktopTitleBar({
  title,
  onHome,
  onExport,
  onSettings,
  ready = true,
  saved = true,
  notice,
}: DesktopTitleBarProps) {
  return (
    <header className="desktop-topbar" onMouseDown={onBarMouseDown}>
      <Menu size={15} />
      <span className="topbar-separator" />
      <button type="button" className="top-home" disabled={!ready} onClick={() => onHome?.()}>
        <BookOpen size={14} />
        <strong>{title}</strong>
        <ChevronDown size={12} />
      </button>
      {ready && saved && (
        <span className="topbar-saved">
          <Check size={13} /> 已保存到本地
        </span>
      )}
      {notice}
      {ready && (
        <>
          <button type="button" className="top-settings" onClick={() => onSettings?.()}>
            <Settings size={14} />
          </button>
          <button type="button" className="top-export" onClick={() => onExport?.()}>
            导出
          </button>
          <span className="topbar-separator" />
        </>
      )}
      <button
        type="button"
        className="top-minimize"
        data-window-control=""
        title="最小化"
        aria-label="最小化窗口"
        onClick={() => withWindow((win) => win.minimize())}
      >
        <Minus size={14} />
      </button>
      <button
        type="button"
        className="top-maximize"
        data-window-control=""
        title="最大化或还原"
        aria-label="最大化或还原窗口"
        onClick={() => withWindow((win) => win.toggleMaximize())}
      >
        <Square size={12} />
      </button>
      <button
        type="button"
        className="top-close"
        data-window-control=""
        title="关闭"
        aria-label="关闭窗口"
        onClick={() => withWindow((win) => win.close())}
      >
        <X size={14} />
      </button>
    </header>
  );
}
