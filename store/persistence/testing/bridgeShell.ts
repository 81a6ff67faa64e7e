// A stand-in desktop shell whose SQL bridge commands reach the program's real
// bridge plugin (RealSqlBridge), recording each call and letting a test hold
// back or fail chosen calls before they run; other commands go to the given
// handlers.

import {
  bridgeCommands,
  type BridgeCommand,
  type RealSqlBridge,
} from "../../testing/realSqlBridge";
import { installFakeShell, type ShellCall } from "./fakeShell";

export interface BridgeCall {
  cmd: BridgeCommand;
  query: string;
  values: unknown[];
  /** The document a store_document call stores, joined from the pieces staged so far. */
  document?: string;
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
}

/** The pieces of a stage call: given as they are, or as lengths of its raw text. */
function stagedPieces(args: Record<string, unknown>): Array<[number, string]> {
  if (Array.isArray(args.pieces)) return args.pieces as Array<[number, string]>;
  const text = String(args.rawText);
  let at = 0;
  return (args.lengths as Array<[number, number]>).map(([number, length]) => {
    at += length;
    return [number, text.slice(at - length, at)];
  });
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
  };
  const pieces = new Map<number, string>();
  const joined = (parts: Array<number | string>) =>
    parts
      .map((part) => (typeof part === "string" ? part : (pieces.get(part) ?? `<missing ${part}>`)))
      .join("");
  const handlers = Object.fromEntries(
    bridgeCommands.map((cmd): [string, Handler] => [
      `plugin:sql|${cmd}`,
      async (args) => {
        if (cmd === "stage") {
          const staged = stagedPieces(args);
          recorder.staged.push(staged);
          for (const [number, text] of staged) pieces.set(number, text);
          return bridge.call(cmd, args);
        }
        const call: BridgeCall = {
          cmd,
          query: String(args.query ?? ""),
          values: (args.values as unknown[]) ?? [],
        };
        if (cmd === "store_document") {
          call.document = joined(args.parts as Array<number | string>);
        }
        if (cmd === "execute" || cmd === "select" || cmd === "store_document") {
          recorder.calls.push(call);
        }
        await recorder.before(call);
        return bridge.call(cmd, args);
      },
    ]),
  );
  recorder.shell = installFakeShell({ ...handlers, ...others });
  return recorder;
}
