import { afterEach, describe, expect, it } from "vitest";
import { Channel, invoke } from "./ipc";

afterEach(() => {
  delete window.__INKMEADOW_IPC__;
});

describe("invoke", () => {
  it("rejects with the command's error text as a plain string", async () => {
    window.__INKMEADOW_IPC__ = {
      invoke: async () => ({ err: "备份文件名不安全", sent: {} }),
      registerChannel: () => {},
      unregisterChannel: () => {},
    };
    await expect(invoke("read_auto_backup", { filename: "../a.json" })).rejects.toBe(
      "备份文件名不安全",
    );
  });

  it("answers only after every chunk the back-end sent has arrived", async () => {
    const deliverers = new Map<string, (data: unknown) => void>();
    window.__INKMEADOW_IPC__ = {
      invoke: async (_cmd, argsJson) => {
        const args = JSON.parse(argsJson) as { onChunk: string };
        const id = args.onChunk.replace("__CHANNEL__:", "");
        // The answer arrives first; the chunks trail behind it.
        setTimeout(() => {
          deliverers.get(id)?.("你");
          deliverers.get(id)?.("好");
        }, 10);
        return { ok: { content: "你好" }, sent: { [id]: 2 } };
      },
      registerChannel: (id, deliver) => deliverers.set(id, deliver),
      unregisterChannel: (id) => deliverers.delete(id),
    };
    const chunks: unknown[] = [];
    const answer = await invoke("generate_text", {
      onChunk: new Channel((chunk) => chunks.push(chunk)),
    });
    expect(answer).toEqual({ content: "你好" });
    expect(chunks).toEqual(["你", "好"]);
    expect(deliverers.size).toBe(0);
  });

  it("still answers when the page's chunk handler throws on the last chunk", async () => {
    const deliverers = new Map<string, (data: unknown) => void>();
    const thrown: unknown[] = [];
    window.__INKMEADOW_IPC__ = {
      invoke: async (_cmd, argsJson) => {
        const id = (JSON.parse(argsJson) as { onChunk: string }).onChunk.replace(
          "__CHANNEL__:",
          "",
        );
        // As the shell does, a handler's error is reported and delivery goes on.
        setTimeout(() => {
          for (const chunk of ["你", "好"]) {
            try {
              deliverers.get(id)?.(chunk);
            } catch (error) {
              thrown.push(error);
            }
          }
        }, 10);
        return { ok: { content: "你好" }, sent: { [id]: 2 } };
      },
      registerChannel: (id, deliver) => deliverers.set(id, deliver),
      unregisterChannel: (id) => deliverers.delete(id),
    };
    const answer = await invoke("generate_text", {
      onChunk: new Channel(() => {
        throw new Error("handler failed");
      }),
    });
    expect(answer).toEqual({ content: "你好" });
    expect(thrown).toHaveLength(2);
    expect(deliverers.size).toBe(0);
  });

  it("refuses outside the desktop shell", async () => {
    await expect(invoke("has_api_key", { providerId: "p" })).rejects.toBe(
      "desktop shell is not available",
    );
  });
});
