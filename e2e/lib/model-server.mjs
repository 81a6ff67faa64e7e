// A real OpenAI-compatible chat-completions server on 127.0.0.1 that streams
// its answer as server-sent events, standing in for a model provider.
import { createServer } from "node:http";

const defaultText =
  "雾港的汽笛在黄昏里响了三声。林照把那封旧信压在掌心，沿着潮湿的石阶一路走向灯塔，海风把纸角吹得簌簌作响。她知道，今晚必须弄清楚写信人是谁，否则码头上的每一个人都会被卷进这场迟到了十年的风暴。";

/**
 * A provider record of the stored document that calls `server` (free, no key),
 * for a library written before the program starts; `useLocalProvider` in
 * e2e/lib/pages.mjs sets one up through the settings page instead.
 */
export function localProviderRecord(server, { id, model }) {
  return {
    id,
    name: "本机测试模型",
    baseUrl: server.baseUrl,
    model,
    temperature: 0.75,
    maxTokens: 4096,
    requiresApiKey: false,
    inputPricePerMillion: 0,
    outputPricePerMillion: 0,
    protocol: "openai",
  };
}

/**
 * Starts the server. `answer(requestBody)` decides the reply (default: a fixed
 * Chinese paragraph):
 * - a text: streamed (or sent whole when the request does not stream);
 * - { status, body }: a failure status with that body (an object is sent as JSON);
 * - { text, breakAfter }: streams the first `breakAfter` pieces of the text and
 *   then drops the connection without ending the stream;
 * - { text, chunkDelayMs }: streams the text with its own pause between pieces;
 * - { text, after }: answers with the text once the promise `after` has settled;
 * - { hang: true }: no answer at all; the connection stays open until the
 *   client gives up or the server closes.
 * `pieceLength` is the characters of one streamed event (12, as a model sends
 * tokens; tens of thousands for a megabyte answer from a fast server).
 * Returns { baseUrl, requests, close }; each request records when it arrived
 * (receivedAt) and when its answer ended (finishedAt), in milliseconds.
 */
export async function startModelServer({ answer, chunkDelayMs = 20, pieceLength = 12 } = {}) {
  const requests = [];
  const held = new Set();
  const server = createServer((request, response) => {
    let body = "";
    request.on("data", (chunk) => (body += chunk));
    request.on("end", async () => {
      const parsed = body ? JSON.parse(body) : {};
      const record = { url: request.url, headers: request.headers, body: parsed };
      record.receivedAt = Date.now();
      response.on("close", () => (record.finishedAt = Date.now()));
      requests.push(record);
      if (request.method !== "POST" || !request.url.endsWith("/chat/completions")) {
        response.writeHead(404, { "Content-Type": "application/json" });
        response.end(JSON.stringify({ error: { message: "not found" } }));
        return;
      }
      const reply = answer?.(parsed) ?? defaultText;
      if (typeof reply === "object" && reply.hang) {
        held.add(response);
        response.on("close", () => held.delete(response));
        return;
      }
      if (typeof reply === "object" && reply.status) {
        const json = typeof reply.body !== "string";
        response.writeHead(reply.status, {
          "Content-Type": json ? "application/json" : "text/plain; charset=utf-8",
        });
        response.end(json ? JSON.stringify(reply.body) : reply.body);
        return;
      }
      if (typeof reply === "object" && reply.after) await reply.after;
      const text = typeof reply === "string" ? reply : reply.text;
      const breakAfter = typeof reply === "object" ? reply.breakAfter : undefined;
      const pause = (typeof reply === "object" && reply.chunkDelayMs) || chunkDelayMs;
      if (!parsed.stream) {
        if (breakAfter !== undefined) {
          response.socket.destroy();
          return;
        }
        response.writeHead(200, { "Content-Type": "application/json" });
        response.end(
          JSON.stringify({
            choices: [{ message: { role: "assistant", content: text } }],
            usage: { prompt_tokens: 100, completion_tokens: text.length },
          }),
        );
        return;
      }
      response.writeHead(200, { "Content-Type": "text/event-stream", "Cache-Control": "no-cache" });
      const pieces = Array.from(
        text.matchAll(new RegExp(`[\\s\\S]{1,${pieceLength}}`, "gu")),
        (match) => match[0],
      );
      for (const [index, piece] of pieces.entries()) {
        // The client went away: the rest of the stream is for no one.
        if (response.destroyed) return;
        if (index === breakAfter) {
          response.socket.destroy();
          return;
        }
        response.write(`data: ${JSON.stringify({ choices: [{ delta: { content: piece } }] })}\n\n`);
        await new Promise((done) => setTimeout(done, pause));
      }
      response.write(
        `data: ${JSON.stringify({ choices: [], usage: { prompt_tokens: 100, completion_tokens: text.length } })}\n\n`,
      );
      response.end("data: [DONE]\n\n");
    });
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  const { port } = server.address();
  return {
    baseUrl: `http://127.0.0.1:${port}/v1`,
    requests,
    close: () =>
      new Promise((done) => {
        for (const response of held) response.destroy();
        server.closeAllConnections?.();
        server.close(done);
      }),
  };
}
