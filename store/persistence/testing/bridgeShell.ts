// A stand-in desktop shell whose SQL bridge commands reach the program's real
// bridge plugin (RealSqlBridge), recording each call and letting a test hold
// back or fail chosen calls before they run; other commands go to the given
// handlers.

import type { BridgeCommand, RealSqlBridge } from "../../testing/realSqlBridge";
import { installFakeShell, type ShellCall } from "./fakeShell";

export interface BridgeCall {
  cmd: BridgeCommand;
  query: string;
  values: unknown[];
}

type Handler = (args: Record<string, unknown>) => unknown;

export interface BridgeShell {
  /** Every bridge call the page made, in order. */
  calls: BridgeCall[];
  /** Every command the page sent, bridge calls included. */
  shell: ShellCall[];
  /** Runs before each bridge call; may wait, or throw the text the call fails with. */
  before: (call: BridgeCall) => Promise<void> | void;
  /** The statements of the recorded calls, in order. */
  queries(): string[];
}

export function installBridgeShell(
  bridge: RealSqlBridge,
  others: Record<string, Handler>,
): BridgeShell {
  const recorder: BridgeShell = {
    calls: [],
    shell: [],
    before: () => undefined,
    queries: () => recorder.calls.map((call) => call.query),
  };
  const commands: BridgeCommand[] = ["load", "execute", "select", "close"];
  const handlers = Object.fromEntries(
    commands.map((cmd): [string, Handler] => [
      `plugin:sql|${cmd}`,
      async (args) => {
        const call = {
          cmd,
          query: String(args.query ?? ""),
          values: (args.values as unknown[]) ?? [],
        };
        if (cmd === "execute" || cmd === "select") recorder.calls.push(call);
        await recorder.before(call);
        return bridge.call(cmd, args);
      },
    ]),
  );
  recorder.shell = installFakeShell({ ...handlers, ...others });
  return recorder;
}
