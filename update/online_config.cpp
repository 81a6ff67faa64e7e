/*
 * Turns the two configuration texts into a checked endpoint and public key. Both texts are first
 * trimmed of Unicode white space: two empty texts mean no online update, and only one empty is an
 * error. The endpoint's scheme is read with the HTTP client's URL parser and lower-cased, and it
 * must be https.
 */
#include "update/online_config.h"

#include <memory>

#include "frame/command.h"
#include "frame/utf8.h"
#include "gateway/curl_library.h"

#ifndef INKMEADOW_UPDATE_ENDPOINT
// With the defines absent, both texts are empty and online_update_config yields no configuration.
#define INKMEADOW_UPDATE_ENDPOINT ""
#endif
#ifndef INKMEADOW_UPDATE_PUBLIC_KEY
#define INKMEADOW_UPDATE_PUBLIC_KEY ""
#endif

namespace inkmeadow::update {

namespace {

bool is_unicode_white_space(char32_t code) {
  return (code >= 0x09 && code <= 0x0D) || code == 0x20 || code == 0x85 || code == 0xA0 ||
         code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x2028 || code == 0x2029 ||
         code == 0x202F || code == 0x205F || code == 0x3000;
}

std::string trim_white_space(std::string_view text) {
  // Trimming works on code points, so multi-byte spaces such as U+3000 are removed, and the kept
  // code points are encoded back to UTF-8.
  std::u32string codes = utf8_decode_lossy(text);
  std::size_t begin = 0;
  std::size_t end = codes.size();
  while (begin < end && is_unicode_white_space(codes[begin])) ++begin;
  while (end > begin && is_unicode_white_space(codes[end - 1])) --end;
  std::string trimmed;
  for (std::size_t i = begin; i < end; ++i) append_utf8(trimmed, codes[i]);
  return trimmed;
}

struct UrlFree {
  void operator()(CURLU* url) const { gateway::curl().url_cleanup(url); }
};

}  // namespace

OnlineUpdateTexts compiled_online_update_texts() {
  return {INKMEADOW_UPDATE_ENDPOINT, INKMEADOW_UPDATE_PUBLIC_KEY};
}

std::string url_scheme(const std::string& url) {
  std::unique_ptr<CURLU, UrlFree> parsed(gateway::curl().url());
  if (!parsed) throw std::runtime_error("out of memory");
  const CURLUcode set =
      gateway::curl().url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME);
  if (set != CURLUE_OK) throw std::runtime_error(gateway::curl().url_strerror(set));
  char* scheme = nullptr;
  const CURLUcode get = gateway::curl().url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0);
  if (get != CURLUE_OK) throw std::runtime_error(gateway::curl().url_strerror(get));
  std::string text(scheme);
  // The scheme string was allocated by the library and is released through it once copied.
  gateway::curl().free(scheme);
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool is_https_url(const std::string& url) {
  gateway::curl();  // a library that cannot be loaded is not a refused address
  try {
    return url_scheme(url) == "https";
  } catch (const std::runtime_error&) {
    return false;
  }
}

std::optional<OnlineUpdateConfig> online_update_config(const OnlineUpdateTexts& texts) {
  const auto endpoint = trim_white_space(texts.endpoint);
  const auto public_key = trim_white_space(texts.public_key);
  if (endpoint.empty() && public_key.empty()) return std::nullopt;
  if (endpoint.empty() || public_key.empty()) {
    throw CommandError("公网更新配置不完整：endpoint 与 public key 必须同时提供");
  }
  gateway::curl();  // a library that cannot be loaded is not an invalid address
  std::string scheme;
  try {
    scheme = url_scheme(endpoint);
  } catch (const std::exception& error) {
    throw CommandError(std::string("公网更新地址无效：") + error.what());
  }
  if (scheme != "https") throw CommandError("公网更新地址必须使用 HTTPS");
  return OnlineUpdateConfig{endpoint, public_key};
}

}  // namespace inkmeadow::update
