/*
 * Turns a provider's failed HTTP answer, or an error event inside a stream, into a Chinese message
 * for the user. map_provider_error checks for content blocking first. Otherwise it picks a message
 * by status and appends a detail taken from the body. status_text names a status from a fixed
 * table of reason phrases. map_stream_error reports only events that carry an error, masks the key
 * in the detail and wraps it as a cut-off output message.
 */
#include "gateway/provider_error.h"

#include <map>

#include "frame/command.h"
#include "frame/json_limits.h"
#include "gateway/secret_mask.h"
#include "gateway/unicode_text.h"

namespace inkmeadow::gateway {

namespace {

// Code points kept by first_code_points; a JSON error.message returned by detail_of is not cut
// here.
constexpr std::size_t kDetailLength = 240;

// Gives nullptr for codes missing from the table, e.g. 306 or 599, which status_text then shows as
// "<unknown status code>".
const char* reason_phrase(std::uint16_t status) {
  // A function-local static, so the table is built once, on the first call.
  static const std::map<std::uint16_t, const char*> phrases = {
      {100, "Continue"},
      {101, "Switching Protocols"},
      {102, "Processing"},
      {200, "OK"},
      {201, "Created"},
      {202, "Accepted"},
      {203, "Non Authoritative Information"},
      {204, "No Content"},
      {205, "Reset Content"},
      {206, "Partial Content"},
      {207, "Multi-Status"},
      {208, "Already Reported"},
      {226, "IM Used"},
      {300, "Multiple Choices"},
      {301, "Moved Permanently"},
      {302, "Found"},
      {303, "See Other"},
      {304, "Not Modified"},
      {305, "Use Proxy"},
      {307, "Temporary Redirect"},
      {308, "Permanent Redirect"},
      {400, "Bad Request"},
      {401, "Unauthorized"},
      {402, "Payment Required"},
      {403, "Forbidden"},
      {404, "Not Found"},
      {405, "Method Not Allowed"},
      {406, "Not Acceptable"},
      {407, "Proxy Authentication Required"},
      {408, "Request Timeout"},
      {409, "Conflict"},
      {410, "Gone"},
      {411, "Length Required"},
      {412, "Precondition Failed"},
      {413, "Payload Too Large"},
      {414, "URI Too Long"},
      {415, "Unsupported Media Type"},
      {416, "Range Not Satisfiable"},
      {417, "Expectation Failed"},
      {418, "I'm a teapot"},
      {421, "Misdirected Request"},
      {422, "Unprocessable Entity"},
      {423, "Locked"},
      {424, "Failed Dependency"},
      {425, "Too Early"},
      {426, "Upgrade Required"},
      {428, "Precondition Required"},
      {429, "Too Many Requests"},
      {431, "Request Header Fields Too Large"},
      {451, "Unavailable For Legal Reasons"},
      {500, "Internal Server Error"},
      {501, "Not Implemented"},
      {502, "Bad Gateway"},
      {503, "Service Unavailable"},
      {504, "Gateway Timeout"},
      {505, "HTTP Version Not Supported"},
      {506, "Variant Also Negotiates"},
      {507, "Insufficient Storage"},
      {508, "Loop Detected"},
      {510, "Not Extended"},
      {511, "Network Authentication Required"},
  };
  const auto found = phrases.find(status);
  return found == phrases.end() ? nullptr : found->second;
}

// The provider's `error.message` when the body is such a JSON document, else
// the start of the body.
std::string detail_of(const std::string& body) {
  Json parsed;
  try {
    parsed = parse_json_limited(body);
  } catch (const std::exception&) {
    return first_code_points(body, kDetailLength);  // not JSON, or nested too deep
  }
  // Each level's type is checked before it is read, so a body like {"error":"quota"} or
  // {"error":{"message":5}} falls back to the start of the body.
  if (parsed.is_object() && parsed.contains("error") && parsed["error"].is_object() &&
      parsed["error"].contains("message") && parsed["error"]["message"].is_string()) {
    return parsed["error"]["message"].get<std::string>();
  }
  return first_code_points(body, kDetailLength);
}

}  // namespace

std::string status_text(std::uint16_t status) {
  const char* phrase = reason_phrase(status);
  return std::to_string(status) + " " + (phrase ? phrase : "<unknown status code>");
}

std::string content_blocked_text() {
  return "模型供应商的内容安全服务拒绝了本次请求（451）。应用会对审稿和情报提取自动精简重试，并在"
         "仍被拦截时使用本地分析。";
}

std::string output_cut_text(const std::string& detail) {
  return "模型服务在输出途中返回错误，本次生成未完成：" + first_code_points(detail, kDetailLength);
}

std::string map_provider_error(std::uint16_t status, const std::string& body) {
  const std::string lower = ascii_lower(body);
  // A blocking signal anywhere in the body, in any letter case, wins over the status: a 400 whose
  // body mentions "Content_Blocked" is reported as blocked.
  if (status == 451 || lower.find("censorship") != std::string::npos ||
      lower.find("content_blocked") != std::string::npos) {
    return content_blocked_text();
  }
  const std::string detail = detail_of(body);
  const std::string named = status_text(status);
  // Both statuses share one message, which names the status received.
  if (status == 401 || status == 403) {
    return "模型鉴权失败（" + named + "），请检查 API 密钥、模型权限和接口地址。" + detail;
  }
  if (status == 404) return "模型或接口地址不存在（404），请核对模型名称与 Base URL。" + detail;
  if (status == 408 || status == 504) {
    return "模型响应超时（" + named + "），请稍后重试或缩短上下文。" + detail;
  }
  if (status == 429) {
    return "模型请求过于频繁或额度不足（429），请稍后重试并检查账户额度。" + detail;
  }
  // Any other 5xx, e.g. 502, lands here. 504 has already been taken above as a time-out.
  if (status >= 500 && status <= 599) {
    return "模型服务暂时不可用（" + named + "），作品数据未受影响，请稍后重试。" + detail;
  }
  // Every remaining status falls through to the generic form with its name and the detail.
  return "模型接口返回 " + named + "：" + detail;
}

std::optional<std::string> map_stream_error(const Json& event,
                                            const std::optional<std::string>& key) {
  if (!event.is_object()) return std::nullopt;
  const auto error = event.find("error");
  // A field of "error": null counts as no error, so an ordinary event that carries the field empty
  // is passed over.
  const bool has_error = error != event.end() && !error->is_null();
  // The error object of some OpenAI-compatible servers stands alone.
  const auto object = event.find("object");
  const bool is_error_object = object != event.end() && *object == "error";
  if (!has_error && !is_error_object) return std::nullopt;
  // When both are present, the "error" field is used rather than the event itself.
  const Json& source = has_error ? *error : event;
  std::string detail;
  if (source.is_object() && source.contains("message") && source["message"].is_string()) {
    detail = source["message"].get<std::string>();
  } else if (source.is_string()) {
    detail = source.get<std::string>();
  } else {
    // Other shapes, e.g. a number or an object without a string message, are reported as their
    // JSON text.
    detail = source.dump();
  }
  // The key is masked before output_cut_text cuts the detail to 240 code points, so the cut works
  // on the masked text.
  return output_cut_text(key ? mask_secret(detail, *key) : detail);
}

}  // namespace inkmeadow::gateway
