#include "gateway/base_url.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "frame/ascii.h"
#include "frame/command.h"
#include "frame/utf8.h"
#include "gateway/curl_library.h"
#include "gateway/unicode_text.h"

namespace inkmeadow::gateway {

namespace {

constexpr char kNotValid[] = "接口地址不是有效 URL";
constexpr char kCredentials[] = "接口地址不得包含用户名或密码";
constexpr char kQueryOrFragment[] = "接口地址不得包含查询参数或片段";
constexpr char kHttpsOnly[] =
    "接口地址必须使用 HTTPS；仅本机 localhost、127.0.0.1 或 ::1 可以使用 HTTP";

struct ParsedUrl {
  std::string scheme;
  bool has_host = false;
  std::string host;
  std::optional<std::uint16_t> port;
  bool has_username = false;
  bool has_password = false;
  bool has_query = false;
  bool has_fragment = false;
};

bool is_special(const std::string& scheme) {
  return scheme == "http" || scheme == "https" || scheme == "ws" || scheme == "wss" ||
         scheme == "ftp" || scheme == "file";
}

std::optional<std::uint16_t> default_port(const std::string& scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  if (scheme == "ftp") return 21;
  return std::nullopt;
}

bool is_ascii_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
int hex_value(char c) {
  if (is_ascii_digit(c)) return c - '0';
  return (c | 0x20) - 'a' + 10;
}

std::string percent_decode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && is_ascii_hex_digit(text[i + 1]) &&
        is_ascii_hex_digit(text[i + 2])) {
      out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// IPv4 number of one dotted part: decimal, 0x hexadecimal or 0 octal.
std::optional<std::uint64_t> ipv4_number(std::string_view part) {
  if (part.empty()) return std::nullopt;
  int base = 10;
  if (part.size() >= 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
    part.remove_prefix(2);
    base = 16;
  } else if (part.size() >= 2 && part[0] == '0') {
    part.remove_prefix(1);
    base = 8;
  }
  if (part.empty()) return 0;
  std::uint64_t value = 0;
  for (char c : part) {
    int digit = -1;
    if (base == 16 && is_ascii_hex_digit(c)) digit = hex_value(c);
    if (base == 10 && is_ascii_digit(c)) digit = c - '0';
    if (base == 8 && c >= '0' && c <= '7') digit = c - '0';
    if (digit < 0) return std::nullopt;
    value = value * base + digit;
    if (value > (1ULL << 40)) value = 1ULL << 40;  // far beyond any valid part
  }
  return value;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const auto at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? text.npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

bool ends_in_number(std::string_view host) {
  auto parts = split(host, '.');
  if (parts.back().empty()) {
    if (parts.size() == 1) return false;
    parts.pop_back();
  }
  const std::string_view last = parts.back();
  if (!last.empty() && std::all_of(last.begin(), last.end(), is_ascii_digit)) return true;
  if (last.size() >= 2 && last[0] == '0' && (last[1] == 'x' || last[1] == 'X')) {
    return std::all_of(last.begin() + 2, last.end(), is_ascii_hex_digit);
  }
  return false;
}

std::optional<std::string> parse_ipv4(std::string_view host) {
  auto parts = split(host, '.');
  if (parts.back().empty() && parts.size() > 1) parts.pop_back();
  if (parts.size() > 4) return std::nullopt;
  std::vector<std::uint64_t> numbers;
  for (auto part : parts) {
    const auto number = ipv4_number(part);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
    if (numbers[i] > 255) return std::nullopt;
  }
  if (numbers.back() >= (1ULL << (8 * (5 - numbers.size())))) return std::nullopt;
  std::uint64_t address = numbers.back();
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
    address += numbers[i] << (8 * (3 - i));
  }
  return std::to_string((address >> 24) & 255) + "." + std::to_string((address >> 16) & 255) + "." +
         std::to_string((address >> 8) & 255) + "." + std::to_string(address & 255);
}

std::optional<std::array<std::uint16_t, 8>> parse_ipv6(std::string_view input) {
  std::array<std::uint16_t, 8> address{};
  int piece = 0;
  std::optional<int> compress;
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return k < input.size() ? input[k] : '\0'; };
  if (at(0) == ':') {
    if (at(1) != ':') return std::nullopt;
    i = 2;
    compress = ++piece;
  }
  while (i < input.size()) {
    if (piece == 8) return std::nullopt;
    if (at(i) == ':') {
      if (compress) return std::nullopt;
      ++i;
      compress = ++piece;
      continue;
    }
    int value = 0, length = 0;
    while (length < 4 && is_ascii_hex_digit(at(i))) {
      value = value * 16 + hex_value(at(i));
      ++i;
      ++length;
    }
    if (at(i) == '.') {
      if (length == 0) return std::nullopt;
      i -= length;
      if (piece > 6) return std::nullopt;
      int numbers_seen = 0;
      while (i < input.size()) {
        int ipv4_piece = -1;
        if (numbers_seen > 0) {
          if (at(i) == '.' && numbers_seen < 4) {
            ++i;
          } else {
            return std::nullopt;
          }
        }
        if (!is_ascii_digit(at(i))) return std::nullopt;
        while (is_ascii_digit(at(i))) {
          const int number = at(i) - '0';
          if (ipv4_piece == -1) {
            ipv4_piece = number;
          } else if (ipv4_piece == 0) {
            return std::nullopt;
          } else {
            ipv4_piece = ipv4_piece * 10 + number;
          }
          if (ipv4_piece > 255) return std::nullopt;
          ++i;
        }
        address[piece] = static_cast<std::uint16_t>(address[piece] * 0x100 + ipv4_piece);
        ++numbers_seen;
        if (numbers_seen == 2 || numbers_seen == 4) ++piece;
      }
      if (numbers_seen != 4) return std::nullopt;
      break;
    }
    if (at(i) == ':') {
      ++i;
      if (i >= input.size()) return std::nullopt;
    } else if (i < input.size()) {
      return std::nullopt;
    }
    address[piece++] = static_cast<std::uint16_t>(value);
  }
  if (compress) {
    int swaps = piece - *compress;
    piece = 7;
    while (piece != 0 && swaps > 0) {
      std::swap(address[piece], address[*compress + swaps - 1]);
      --piece;
      --swaps;
    }
  } else if (piece != 8) {
    return std::nullopt;
  }
  return address;
}

std::string serialize_ipv6(const std::array<std::uint16_t, 8>& address) {
  int best_start = -1, best_length = 1;
  for (int i = 0; i < 8;) {
    if (address[i] != 0) {
      ++i;
      continue;
    }
    int j = i;
    while (j < 8 && address[j] == 0) ++j;
    if (j - i > best_length) {
      best_start = i;
      best_length = j - i;
    }
    i = j;
  }
  std::string out = "[";
  bool ignore0 = false;
  for (int i = 0; i < 8; ++i) {
    if (ignore0 && address[i] == 0) continue;
    ignore0 = false;
    if (best_start == i) {
      out += i == 0 ? "::" : ":";
      ignore0 = true;
      continue;
    }
    char piece[8];
    std::snprintf(piece, sizeof piece, "%x", address[i]);
    out += piece;
    if (i != 7) out += ":";
  }
  return out + "]";
}

bool is_forbidden_host_char(unsigned char c, bool opaque) {
  if (c <= 0x1F || c == 0x7F) return true;
  if (!opaque && c == '%') return true;
  return std::strchr(" #/:<>?@[\\]^|", c) != nullptr && c != '\0';
}

// Host of a special URL: IPv6 in brackets, IPv4 in any of its numeric forms,
// else a domain in lower case. Non-ASCII domains are kept as text.
std::optional<std::string> parse_special_host(std::string_view input) {
  if (input.empty()) return std::nullopt;
  if (input.front() == '[') {
    if (input.back() != ']' || input.size() < 2) return std::nullopt;
    const auto address = parse_ipv6(input.substr(1, input.size() - 2));
    if (!address) return std::nullopt;
    return serialize_ipv6(*address);
  }
  const std::string domain = ascii_lower(percent_decode(input));
  if (domain.empty() || !is_valid_utf8(domain)) return std::nullopt;
  for (unsigned char c : domain) {
    if (is_forbidden_host_char(c, false)) return std::nullopt;
  }
  if (ends_in_number(domain)) return parse_ipv4(domain);
  return domain;
}

std::optional<std::string> parse_opaque_host(std::string_view input) {
  if (!input.empty() && input.front() == '[') return parse_special_host(input);
  for (unsigned char c : input) {
    if (is_forbidden_host_char(c, true)) return std::nullopt;
  }
  return std::string(input);
}

// The browser URL parser, for input already free of blanks, controls and
// backslashes. Nothing when the text is not an absolute URL.
std::optional<ParsedUrl> parse_url(std::string_view input) {
  ParsedUrl url;
  const auto colon = input.find(':');
  if (colon == std::string_view::npos || colon == 0 || !is_ascii_alpha(input[0])) {
    return std::nullopt;
  }
  for (char c : input.substr(0, colon)) {
    if (!is_ascii_alpha(c) && !is_ascii_digit(c) && c != '+' && c != '-' && c != '.') {
      return std::nullopt;
    }
  }
  url.scheme = ascii_lower(input.substr(0, colon));
  std::string_view rest = input.substr(colon + 1);

  // Split off the fragment and the query first: neither may hold the host.
  if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
    url.has_fragment = true;
    rest = rest.substr(0, hash);
  }
  const bool special = is_special(url.scheme);
  std::string_view authority;
  bool has_authority = false;
  if (special && url.scheme != "file") {
    std::size_t skip = 0;
    while (skip < rest.size() && rest[skip] == '/') ++skip;
    rest.remove_prefix(skip);
    has_authority = true;
  } else if (rest.substr(0, 2) == "//") {
    rest.remove_prefix(2);
    has_authority = true;
  }
  if (has_authority) {
    const auto end = rest.find_first_of("/?");
    authority = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  }
  if (rest.find('?') != std::string_view::npos) url.has_query = true;
  if (!has_authority) return url;

  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    const std::string_view userinfo = authority.substr(0, at);
    authority.remove_prefix(at + 1);
    const auto separator = userinfo.find(':');
    url.has_username = separator != 0 && !userinfo.empty();
    url.has_password = separator != std::string_view::npos && separator + 1 < userinfo.size();
    if (authority.empty()) return std::nullopt;
  }
  // The port follows the last colon that is not inside IPv6 brackets.
  std::string_view host_text = authority;
  std::optional<std::string_view> port_text;
  const auto bracket = authority.rfind(']');
  const auto port_colon = authority.rfind(':');
  if (port_colon != std::string_view::npos &&
      (bracket == std::string_view::npos || port_colon > bracket)) {
    host_text = authority.substr(0, port_colon);
    port_text = authority.substr(port_colon + 1);
  }
  if (port_text && !port_text->empty()) {
    std::uint32_t port = 0;
    for (char c : *port_text) {
      if (!is_ascii_digit(c)) return std::nullopt;
      port = port * 10 + (c - '0');
      if (port > 65535) return std::nullopt;
    }
    if (default_port(url.scheme) != port) url.port = static_cast<std::uint16_t>(port);
  }
  if (special && url.scheme != "file") {
    const auto host = parse_special_host(host_text);
    if (!host) return std::nullopt;
    url.host = *host;
    url.has_host = true;
  } else {
    const auto host = parse_opaque_host(host_text);
    if (!host) return std::nullopt;
    url.host = *host;
    url.has_host = !host->empty();
  }
  return url;
}

std::optional<std::string> curl_part(CURLU* url, CURLUPart part, unsigned flags = 0) {
  char* value = nullptr;
  if (curl().url_get(url, part, &value, flags) != CURLUE_OK || value == nullptr) {
    return std::nullopt;
  }
  std::string text(value);
  curl().free(value);
  return text;
}

// Percent-encodes, after the authority, the bytes a browser would encode in a
// path or query (non-ASCII, blanks, controls and a few punctuation marks).
std::string encode_after_authority(const std::string& url) {
  const auto scheme_end = url.find("://");
  std::size_t start =
      url.find_first_of("/?#", scheme_end == std::string::npos ? 0 : scheme_end + 3);
  if (start == std::string::npos) return url;
  std::string out = url.substr(0, start);
  for (std::size_t i = start; i < url.size(); ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (c <= 0x20 || c >= 0x7F || std::strchr("\"<>`{}", c) != nullptr) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

std::string Origin::text() const { return scheme + "://" + host + ":" + std::to_string(port); }

bool Origin::is_loopback() const {
  // Hosts are parsed: an IPv4 host is written in dotted decimal.
  return host == "localhost" || host == "[::1]" ||
         (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
}

std::optional<CheckedBaseUrl> read_base_url(const std::string& base_url) {
  std::string text = trim_white_space(base_url);
  while (!text.empty() && text.back() == '/') text.pop_back();
  // What is sent must be what was checked: characters that parsers treat
  // differently (backslashes, controls, blanks inside) are refused outright.
  if (text.find('\\') != std::string::npos || has_control_character(text) ||
      contains_white_space(text)) {
    return std::nullopt;
  }
  const auto url = parse_url(text);
  if (!url) return std::nullopt;
  if (url->has_username || url->has_password) throw CommandError(kCredentials);
  if (url->has_query || url->has_fragment) throw CommandError(kQueryOrFragment);
  const bool loopback =
      url->host == "localhost" || url->host == "127.0.0.1" || url->host == "[::1]";
  // A URL without a host (possible only for other schemes) gets this text too.
  if (!url->has_host || (url->scheme != "https" && !(url->scheme == "http" && loopback))) {
    throw CommandError(kHttpsOnly);
  }
  Origin origin{url->scheme, url->host, url->port.value_or(*default_port(url->scheme))};
  return CheckedBaseUrl{text, origin};
}

CheckedBaseUrl validate_base_url(const std::string& base_url) {
  auto checked = read_base_url(base_url);
  if (!checked) throw CommandError(kNotValid);
  return std::move(*checked);
}

ConfirmedUrl confirm_request_url(const std::string& url, const Origin& origin) {
  const std::string encoded = encode_after_authority(url);
  std::shared_ptr<CURLU> handle(curl().url(), curl().url_cleanup);
  if (!handle || curl().url_set(handle.get(), CURLUPART_URL, encoded.c_str(), 0) != CURLUE_OK) {
    throw CommandError(kNotValid);
  }
  const auto scheme = curl_part(handle.get(), CURLUPART_SCHEME);
  const auto host = curl_part(handle.get(), CURLUPART_HOST);
  const auto port = curl_part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  const bool has_user = curl_part(handle.get(), CURLUPART_USER).has_value() ||
                        curl_part(handle.get(), CURLUPART_PASSWORD).has_value();
  const auto parsed_host = host ? parse_special_host(*host) : std::nullopt;
  if (!scheme || !parsed_host || !port || has_user || ascii_lower(*scheme) != origin.scheme ||
      *parsed_host != origin.host || *port != std::to_string(origin.port)) {
    throw CommandError(kNotValid);
  }
  return {encoded, std::move(handle)};
}

}  // namespace inkmeadow::gateway
