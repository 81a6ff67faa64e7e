// A stand-in for the desktop shell's IPC object: records every command sent,
// streams the given chunks on the call's channel and answers like the shell.

import type { DesktopIpc } from "../../frame/desktop";

export interface SentCommand {
  cmd: string;
  args: Record<string, unknown>;
}

export function installFakeShell(answer: { chunks?: string[]; ok?: unknown; err?: string }) {
  const sent: SentCommand[] = [];
  const channels = new Map<string, (data: unknown) => void>();
  const ipc: DesktopIpc = {
    async invoke(cmd, argsJson) {
      const record = JSON.parse(argsJson) as Record<string, unknown>;
      sent.push({ cmd, args: record });
      const channelId = String(record.onChunk ?? "").replace("__CHANNEL__:", "");
      const deliver = channels.get(channelId);
      for (const chunk of answer.chunks ?? []) deliver?.(chunk);
      const counts = { [channelId]: answer.chunks?.length ?? 0 };
      return answer.err !== undefined
        ? { err: answer.err, sent: counts }
        : { ok: answer.ok, sent: counts };
    },
    registerChannel(id, deliver) {
      channels.set(id, deliver);
    },
    unregisterChannel(id) {
      channels.delete(id);
    },
  };
  window.__INKMEADOW_IPC__ = ipc;
  return { sent, openChannels: channels };
}

export function removeFakeShell() {
  delete window.__INKMEADOW_IPC__;
}
