// A real model provider on 127.0.0.1 that speaks one of the three wire
// protocols (OpenAI-compatible chat completions, Anthropic messages, Gemini
// streaming), and can be told how to answer the next requests: a stream, a
// failure status, one plain JSON document, or no answer at all.
import { createServer } from "node:http";

const paths = {
  openai: (url) => url.endsWith("/chat/completions"),
  anthropic: (url) => url.endsWith("/messages"),
  gemini: (url) => /\/models\/[^/]+:streamGenerateContent\?alt=sse$/.test(url),
};

/** The server-sent events of one streamed answer in the protocol's own shape. */
function streamEvents(protocol, text) {
  const pieces = Array.from(text.matchAll(/[\s\S]{1,4}/gu), (match) => match[0]);
  if (protocol === "anthropic") {
    return [
      `event: message_start\ndata: ${JSON.stringify({ type: "message_start", message: { usage: { input_tokens: 21 } } })}\n\n`,
      ...pieces.map(
        (piece) =>
          `event: content_block_delta\ndata: ${JSON.stringify({ type: "content_block_delta", delta: { type: "text_delta", text: piece } })}\n\n`,
      ),
      `event: message_delta\ndata: ${JSON.stringify({ type: "message_delta", usage: { output_tokens: pieces.length } })}\n\n`,
      `event: message_stop\ndata: ${JSON.stringify({ type: "message_stop" })}\n\n`,
    ];
  }
  if (protocol === "gemini") {
    return pieces.map(
      (piece, index) =>
        `data: ${JSON.stringify({
          candidates: [{ content: { parts: [{ text: piece }], role: "model" } }],
          usageMetadata: { promptTokenCount: 21, candidatesTokenCount: index + 1 },
        })}\r\n\r\n`,
    );
  }
  return [
    ...pieces.map(
      (piece) => `data: ${JSON.stringify({ choices: [{ delta: { content: piece } }] })}\n\n`,
    ),
    "data: [DONE]\n\n",
  ];
}

/** A whole answer as one JSON document, as a provider sends it without streaming. */
function wholeAnswer(protocol, text) {
  if (protocol === "anthropic") {
    return { type: "message", content: [{ type: "text", text }], usage: { input_tokens: 21 } };
  }
  if (protocol === "gemini") return { candidates: [{ content: { parts: [{ text }] } }] };
  return {
    choices: [{ message: { role: "assistant", content: text } }],
    usage: { prompt_tokens: 21, completion_tokens: 4 },
  };
}

/**
 * Starts a provider for `protocol` ("openai", "anthropic" or "gemini").
 * `answer` is what it does with a request on the protocol's path, until
 * changed by `answerWith`:
 *   { stream: text, delayMs }        server-sent events carrying `text`, `delayMs` apart
 *   { stream: text, breakOff: true } the first events, then the connection is cut
 *   { json: text }                   one JSON document (content type application/json)
 *   { status, body, contentType }    a failure status with that body
 *   { hang: true }                   the head never comes; the socket is held open
 *   { stall: true }                  the head of a stream comes, then nothing; held open
 * Returns { baseUrl, requests, answerWith, close }.
 */
export async function startProviderServer({ protocol, answer = { stream: "连接成功" } } = {}) {
  const requests = [];
  const held = new Set();
  let current = answer;
  const server = createServer((request, response) => {
    let body = "";
    request.on("data", (chunk) => (body += chunk));
    request.on("end", async () => {
      let parsed = null;
      try {
        parsed = JSON.parse(body);
      } catch {
        parsed = body;
      }
      requests.push({
        method: request.method,
        url: request.url,
        headers: request.headers,
        body: parsed,
      });
      if (request.method !== "POST" || !paths[protocol](request.url)) {
        response.writeHead(404, { "Content-Type": "application/json" });
        response.end(JSON.stringify({ error: { message: `no route ${request.url}` } }));
        return;
      }
      if (current.hang || current.stall) {
        if (current.stall) {
          response.writeHead(200, { "Content-Type": "text/event-stream" });
          response.flushHeaders();
        }
        held.add(response);
        response.on("close", () => held.delete(response));
        return;
      }
      if (current.status) {
        response.writeHead(current.status, {
          "Content-Type": current.contentType ?? "application/json",
        });
        response.end(current.body ?? "");
        return;
      }
      if (current.json !== undefined) {
        response.writeHead(200, { "Content-Type": "application/json" });
        response.end(JSON.stringify(wholeAnswer(protocol, current.json)));
        return;
      }
      response.writeHead(200, { "Content-Type": "text/event-stream", "Cache-Control": "no-cache" });
      const events = streamEvents(protocol, current.stream);
      const { delayMs = 0, breakOff = false } = current;
      let gone = false;
      response.on("close", () => (gone = true));
      if (breakOff) {
        // A part of the answer, then the connection is cut before the body ends.
        response.write(events.slice(0, 2).join(""), () =>
          setTimeout(() => response.socket?.destroy(), 100),
        );
        return;
      }
      for (const event of events) {
        // A caller that went (a cancel) gets no more.
        if (gone) return;
        response.write(event);
        if (delayMs) await new Promise((done) => setTimeout(done, delayMs));
      }
      response.end();
    });
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  const { port } = server.address();
  const basePath = protocol === "openai" ? "/v1" : protocol === "anthropic" ? "/v1" : "/v1beta";
  return {
    baseUrl: `http://127.0.0.1:${port}${basePath}`,
    requests,
    answerWith: (next) => {
      current = next;
    },
    close: () => {
      for (const response of held) response.destroy();
      server.closeAllConnections();
      return new Promise((done) => server.close(done));
    },
  };
}
