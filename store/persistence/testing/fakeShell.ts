// Puts a stand-in for the desktop shell's IPC on the page, so that `invoke`
// reaches the given command handlers; a handler's throw becomes the error text.

export interface ShellCall {
  cmd: string;
  args: Record<string, unknown>;
}

type Handler = (args: Record<string, unknown>) => unknown;

export function installFakeShell(handlers: Record<string, Handler>): ShellCall[] {
  const calls: ShellCall[] = [];
  window.__INKMEADOW_IPC__ = {
    invoke: async (cmd, argsJson, text) => {
      const args = JSON.parse(argsJson) as Record<string, unknown>;
      // As the desktop shell hands a call's raw text on (a list of texts joined).
      if (text !== undefined) args.rawText = Array.isArray(text) ? text.join("") : text;
      calls.push({ cmd, args });
      const handler = handlers[cmd];
      if (!handler) return { err: `Command ${cmd} not found`, sent: {} };
      try {
        return { ok: await handler(args), sent: {} };
      } catch (error) {
        return { err: String(error), sent: {} };
      }
    },
    registerChannel: () => undefined,
    unregisterChannel: () => undefined,
  };
  return calls;
}

export function removeFakeShell(): void {
  delete window.__INKMEADOW_IPC__;
}
