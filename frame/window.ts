import { invoke } from "./ipc";

/** The window of the calling page, as the shell's window commands see it. */
export interface AppWindow {
  minimize(): Promise<void>;
  toggleMaximize(): Promise<void>;
  /** The double press on the drag region. */
  internalToggleMaximize(): Promise<void>;
  close(): Promise<void>;
  startDragging(): Promise<void>;
  /**
   * The theme the page shows: the window's own background (what shows before
   * the page paints) takes it now and at the next start.
   */
  setTheme(theme: "light" | "dark"): Promise<void>;
}

function windowCommand(name: string): () => Promise<void> {
  return () => invoke<void>(`plugin:window|${name}`, { label: "main" });
}

export function getCurrentWindow(): AppWindow {
  return {
    minimize: windowCommand("minimize"),
    toggleMaximize: windowCommand("toggle_maximize"),
    internalToggleMaximize: windowCommand("internal_toggle_maximize"),
    close: windowCommand("close"),
    startDragging: windowCommand("start_dragging"),
    setTheme: (theme) => invoke<void>("plugin:window|set_theme", { label: "main", value: theme }),
  };
}
