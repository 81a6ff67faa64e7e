// The desktop shell marks the page's global object before any page script runs
// (see platform/ipc_bridge.cpp); a plain browser has no such mark.

export interface DesktopIpc {
  /**
   * Sends a call whose arguments are JSON text; answers the envelope {ok|err,
   * sent}. `text`, when given, travels beside the arguments as it is, neither
   * escaped nor parsed, and the command finds it under the argument `rawText`;
   * given as a list of texts, it is those texts joined (the window's thread
   * converts one a turn).
   */
  invoke(cmd: string, argsJson: string, text?: string | string[]): Promise<unknown>;
  registerChannel(id: string, deliver: (data: unknown) => void): void;
  unregisterChannel(id: string): void;
  /**
   * What the shell awaits before the window closes; answering false keeps it
   * open. Null removes it. (Test fakes of the transport may leave it out.)
   */
  setClosePreparation?(prepare: (() => Promise<boolean>) | null): void;
}

declare global {
  interface Window {
    __INKMEADOW_IPC__?: DesktopIpc;
  }
}

export function desktopIpc(): DesktopIpc | undefined {
  return typeof window === "undefined" ? undefined : window.__INKMEADOW_IPC__;
}

export function isDesktopShell(): boolean {
  return desktopIpc() !== undefined;
}
