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
  /** The text an execute binds joined from staged pieces (the saved document). */
  joined?: string;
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
  /** The pieces of every stage call, in order. */
  staged: Array<Array<[number, string]>>;
  /** The text that a call's `joined` names, from the pieces staged so far. */
  joinedText(args: Record<string, unknown>): string | undefined;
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
    staged: [],
    joinedText: (args) => {
      const joined = args.joined as { parts: Array<number | string> } | undefined;
      return joined?.parts
        .map((part) =>
          typeof part === "string" ? part : (pieces.get(part) ?? `<missing ${part}>`),
        )
        .join("");
    },
  };
  const pieces = new Map<number, string>();
  const commands: BridgeCommand[] = ["load", "execute", "select", "close", "stage"];
  const handlers = Object.fromEntries(
    commands.map((cmd): [string, Handler] => [
      `plugin:sql|${cmd}`,
      async (args) => {
        if (cmd === "stage") {
          const staged = args.pieces as Array<[number, string]>;
          recorder.staged.push(staged);
          for (const [number, text] of staged) pieces.set(number, text);
          return bridge.call(cmd, args);
        }
        const call: BridgeCall = {
          cmd,
          query: String(args.query ?? ""),
          values: (args.values as unknown[]) ?? [],
        };
        const joined = recorder.joinedText(args);
        if (joined !== undefined) call.joined = joined;
        if (cmd === "execute" || cmd === "select") recorder.calls.push(call);
        await recorder.before(call);
        return bridge.call(cmd, args);
      },
    ]),
  );
  recorder.shell = installFakeShell({ ...handlers, ...others });
  return recorder;
}
