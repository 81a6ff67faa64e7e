// Which base URLs a provider may have: absolute http(s) URLs without
// credentials, query or fragment, plain http only to this machine. The URL is
// parsed the way browsers parse it, and the URL finally handed to the HTTP
// client is parsed again by the client's own parser and must name the same
// scheme, host and port.
#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace inkmeadow::gateway {

// Where a request goes: scheme, host (lower case; IPv4 dotted, IPv6 bracketed
// in its shortest form) and the port, the scheme's default when none is given.
struct Origin {
  std::string scheme;
  std::string host;
  std::uint16_t port = 0;
  bool operator==(const Origin&) const = default;
  std::string text() const;  // "https://example.com:443"
  // localhost, 127.0.0.0/8 or [::1]: this machine.
  bool is_loopback() const;
};

struct CheckedBaseUrl {
  std::string text;  // as typed, without surrounding blanks and trailing slashes
  Origin origin;
};

// Answers the checked base URL or throws CommandError with the user's text.
CheckedBaseUrl validate_base_url(const std::string& base_url);

// The same check, answering nothing where validate_base_url finds no URL at
// all (an empty field, a new provider's lone "https://"); a URL that may not
// be used still throws CommandError.
std::optional<CheckedBaseUrl> read_base_url(const std::string& base_url);

// A URL as the HTTP client parsed it; the client is handed this very handle.
struct ConfirmedUrl {
  std::string text;
  std::shared_ptr<CURLU> handle;
};

// Parses `url` (a checked base URL followed by a protocol tail) with the HTTP
// client's parser and throws CommandError unless it names `origin`.
ConfirmedUrl confirm_request_url(const std::string& url, const Origin& origin);

}  // namespace inkmeadow::gateway
