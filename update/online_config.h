// Where the online update comes from: an endpoint and the public key of the
// release signatures, both fixed when the program is built (the CMake cache
// variables INKMEADOW_UPDATE_ENDPOINT and INKMEADOW_UPDATE_PUBLIC_KEY). A build
// that leaves both empty has no online update and never goes online for one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace inkmeadow::update {

struct OnlineUpdateTexts {
  std::string endpoint;
  std::string public_key;
};

struct OnlineUpdateConfig {
  std::string endpoint;    // an https URL
  std::string public_key;  // base64 of a minisign public-key file
};

// The two texts compiled into this program.
OnlineUpdateTexts compiled_online_update_texts();

// Nothing when both texts are empty (after trimming white space); the
// configuration when both are given and the endpoint is an https URL. Throws
// CommandError "公网更新配置不完整：…", "公网更新地址无效：…" or "公网更新地址必须使用
// HTTPS".
std::optional<OnlineUpdateConfig> online_update_config(const OnlineUpdateTexts& texts);

// The scheme of `url` in lower case as the HTTP client parses it. Throws
// std::runtime_error with the parser's message.
std::string url_scheme(const std::string& url);

// Whether `url` parses and its scheme is https.
bool is_https_url(const std::string& url);

}  // namespace inkmeadow::update
