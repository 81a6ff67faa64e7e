#include "gateway/generate_text.h"

#include <optional>

#include "frame/json_limits.h"
#include "frame/utf8.h"
#include "gateway/api_keys.h"
#include "gateway/base_url.h"
#include "gateway/event_stream.h"
#include "gateway/http_exchange.h"
#include "gateway/provider_error.h"
#include "gateway/provider_records.h"
#include "gateway/secret_mask.h"
#include "gateway/unicode_text.h"
#include "gateway/wire_protocol.h"

namespace inkmeadow::gateway {

namespace {

constexpr char kCancelled[] = "生成任务已取消";

// Generous bounds on what a provider may send: a whole answer (and the text
// of a stream), a whole stream, the body of a failure status, and one line of
// a stream. A stream wraps each token of text or thinking in an event of a few
// hundred bytes: a reasoning model's long answer takes some 30 MB.
constexpr std::size_t kMaxAnswerBytes = 16 * 1024 * 1024;
constexpr std::size_t kMaxStreamBytes = 64 * 1024 * 1024;
constexpr std::size_t kMaxErrorBodyBytes = 1024 * 1024;
constexpr std::size_t kMaxEventLineBytes = 1024 * 1024;
// Characters of the cause shown after an error's sentence.
constexpr std::size_t kMaxCauseLength = 240;

// One request in flight, with the two failures every wait can end in.
struct Sent {
  std::unique_ptr<HttpExchange> exchange;
  ResponseHead head;
};

Sent send(HttpClient& client, const HttpRequest& request) {
  try {
    auto exchange = client.start(request);
    const ResponseHead head = exchange->wait_head();
    return {std::move(exchange), head};
  } catch (const HttpFailure& failure) {
    throw CommandError(std::string("连接模型接口失败：") + failure.what());
  } catch (const HttpCancelled&) {
    throw CommandError(kCancelled);
  }
}

bool is_success(long status) { return status >= 200 && status <= 299; }

// The provider's failure answer as the author's sentence: its first megabyte
// is read (an unreadable body counts as empty), and any piece of the key it
// echoes is hidden before the sentence cuts it.
[[noreturn]] void fail_with_provider_error(Sent& sent, const std::optional<std::string>& key) {
  std::string body;
  sent.exchange->limit_body(kMaxErrorBodyBytes);
  try {
    while (auto chunk = sent.exchange->next_chunk()) body += *chunk;
  } catch (const HttpBodyTooLarge&) {
    // The start of the body says what went wrong.
  } catch (const HttpFailure&) {
    body.clear();
  } catch (const HttpCancelled&) {
    throw CommandError(kCancelled);
  }
  body = decode_utf8_lossy(body);
  if (key) body = mask_secret(body, *key);
  throw CommandError(map_provider_error(static_cast<std::uint16_t>(sent.head.status), body));
}

// The provider's error when an answer that is no chat answer is its error
// object: some gateways answer a failure with a success status.
std::optional<std::string> error_in_answer(const std::string& body,
                                           const std::optional<std::string>& key) {
  try {
    return map_stream_error(parse_json_limited(body), key);
  } catch (const std::exception&) {
    return std::nullopt;  // not JSON, or nested too deep
  }
}

// A whole answer whose output the provider stopped short is a failure. The
// description of an answer that cannot be read may quote it (the parser quotes
// the token it was reading: all of a long answer's text, bytes that are no
// UTF-8, a key the provider echoed): its start is enough, cut once any piece
// of the key is hidden.
ChatAnswer read_whole_answer(Sent& sent, const std::optional<std::string>& key) {
  sent.exchange->limit_body(kMaxAnswerBytes);
  std::string body;
  ChatAnswer answer;
  try {
    body = sent.exchange->read_all();
    answer = read_chat_response(body);
  } catch (const HttpCancelled&) {
    throw CommandError(kCancelled);
  } catch (const std::exception& failure) {
    if (auto error = error_in_answer(body, key)) throw CommandError(std::move(*error));
    std::string cause = decode_utf8_lossy(failure.what());
    if (key) cause = mask_secret(cause, *key);
    throw CommandError("无法解析模型返回内容：" + first_code_points(cause, kMaxCauseLength));
  }
  if (auto stop = openai_stopped_short(answer.first_finish_reason)) {
    throw CommandError(std::move(*stop));
  }
  return answer;
}

void forward(const std::shared_ptr<Channel>& on_chunk, const std::string& delta) {
  if (!on_chunk) return;
  try {
    on_chunk->send(Json(delta).dump());
  } catch (...) {
    // The page may be gone; the call goes on.
  }
}

struct Streamed {
  std::string text;
  std::optional<std::uint32_t> input_tokens;
  std::optional<std::uint32_t> output_tokens;
};

Streamed read_event_stream(Sent& sent, const GenerateTextRequest& request, Protocol protocol,
                           const std::shared_ptr<Channel>& on_chunk,
                           const std::optional<std::string>& key) {
  Streamed streamed;
  EventStreamReader reader(kMaxEventLineBytes);
  sent.exchange->limit_body(kMaxStreamBytes);
  while (true) {
    std::vector<StreamEvent> events;
    // A read that ends in a fault may still complete events before it: they
    // reach the page before the fault is answered.
    std::optional<std::string> failure;
    bool ended = false;
    try {
      const std::optional<std::string> chunk = sent.exchange->next_chunk();
      ended = !chunk;
      if (ended) {
        reader.finish(events);
      } else {
        reader.feed(*chunk, events);
      }
    } catch (const HttpCancelled&) {
      throw CommandError(kCancelled);
    } catch (const std::exception& error) {
      failure = std::string("读取流式响应失败：") + error.what();
    }
    for (const StreamEvent& event : events) {
      if (auto error = map_stream_error(event.value, key)) throw CommandError(std::move(*error));
      ProviderDelta parsed;
      if (protocol == Protocol::kOpenAiCompatible) {
        parsed = openai_stream_usage(event.value);
        if (const Json* content = read_stream_delta(event)) parsed.text = content_text(*content);
      } else {
        parsed = parse_provider_response(request.protocol, event.value);
      }
      if (parsed.input_tokens) streamed.input_tokens = parsed.input_tokens;
      if (parsed.output_tokens) streamed.output_tokens = parsed.output_tokens;
      if (!parsed.text.empty()) {
        if (streamed.text.size() + parsed.text.size() > kMaxAnswerBytes) {
          throw CommandError(std::string("读取流式响应失败：") +
                             HttpBodyTooLarge(kMaxAnswerBytes).what());
        }
        streamed.text += parsed.text;
        forward(on_chunk, parsed.text);
      }
      if (auto stop = stopped_short(protocol, event.value)) throw CommandError(std::move(*stop));
    }
    if (failure) throw CommandError(*failure);
    if (ended) return streamed;
  }
}

// The OpenAI-compatible second attempt: the same request without streaming;
// nothing of it goes to the page's channel.
GenerateTextResult retry_without_stream(HttpClient& client, const HttpRequest& request,
                                        const std::optional<std::string>& key) {
  Sent sent = send(client, request);
  if (!is_success(sent.head.status)) fail_with_provider_error(sent, key);
  const ChatAnswer answer = read_whole_answer(sent, key);
  const auto text = answer.has_choice ? json_content_text(answer.first_content) : std::nullopt;
  if (!text) throw CommandError("模型连续两次没有返回可用文本，请检查模型名称或换用其他模型");
  return {trim_white_space(*text), answer.prompt_tokens, answer.completion_tokens};
}

GenerateTextResult run(const GenerateTextRequest& request, const std::shared_ptr<Channel>& on_chunk,
                       CancellationToken& token, CredentialStore& credentials,
                       std::optional<std::string>& key,
                       const std::function<void(const std::string&)>& answer_cancelled) {
  if (trim_white_space(request.model).empty()) throw CommandError("请先填写模型名称");
  // The token is registered already: the store may wait on the author (an
  // unlock prompt), and a cancel meanwhile must still stop the call.
  if (answer_cancelled) token.set_answer([answer_cancelled] { answer_cancelled(kCancelled); });
  if (request.api_key_required) key = read_api_key(credentials, request.provider_id);
  const CheckedBaseUrl base = validate_base_url(request.base_url);
  const Protocol protocol = protocol_of(request.protocol);
  std::optional<KeyOriginClaim> claim;
  if (key) claim.emplace(credentials, request.provider_id, base.origin);
  // The key is bound to the origin once the connection to it stands, just
  // before the request carrying the key leaves.
  const auto to_http = [&](bool stream) {
    const ProviderRequest built = build_provider_request(protocol, request, base.text, key, stream);
    // A request to this machine never goes through a proxy: it may carry the
    // key in the clear.
    HttpRequest http;
    http.url = confirm_request_url(built.url, base.origin);
    http.headers = built.headers;
    http.body = built.body;
    http.direct = base.origin.is_loopback();
    if (claim) http.before_send = [&claim] { claim->commit(); };
    return http;
  };
  const HttpRequest first = to_http(true);

  if (token.cancelled()) throw CommandError(kCancelled);
  HttpClient client(token);
  Sent sent = send(client, first);
  if (!is_success(sent.head.status)) fail_with_provider_error(sent, key);

  const auto retry = [&] { return retry_without_stream(client, to_http(false), key); };
  if (protocol == Protocol::kOpenAiCompatible && !is_event_stream(sent.head.content_type)) {
    const ChatAnswer answer = read_whole_answer(sent, key);
    const auto text = answer.has_choice ? json_content_text(answer.first_content) : std::nullopt;
    if (text) return {*text, answer.prompt_tokens, answer.completion_tokens};
    sent.exchange.reset();
    return retry();
  }
  Streamed streamed = read_event_stream(sent, request, protocol, on_chunk, key);
  if (!is_blank(streamed.text)) {
    return {std::move(streamed.text), streamed.input_tokens, streamed.output_tokens};
  }
  if (protocol != Protocol::kOpenAiCompatible) throw CommandError("模型没有返回可用文本");
  sent.exchange.reset();
  return retry();
}

// A provider may echo the key in its error message: it never reaches the page.
std::string without_key(const std::string& text, const std::optional<std::string>& key) {
  return key ? mask_secret(text, *key) : text;
}

}  // namespace

GenerateTextResult generate_text(const GenerateTextRequest& request,
                                 const std::shared_ptr<Channel>& on_chunk, CancellationToken& token,
                                 CredentialStore& credentials,
                                 const std::function<void(const std::string&)>& answer_cancelled) {
  std::optional<std::string> key;
  try {
    return run(request, on_chunk, token, credentials, key, answer_cancelled);
  } catch (const CommandError& error) {
    throw CommandError(without_key(error.what(), key));
  }
}

}  // namespace inkmeadow::gateway
